// The saved games in the player's language: what the save dialog shows and asks, and why it
// refuses a title, all through translation; the file keeps its own words.
#include "SavedGamesSupport.h"
#include "support/MarkingTranslator.h"

namespace quorvane::test {
namespace {

class SavedGamesTranslated : public SavedGamesFixture {
public:
    std::vector<QString> Asked; // caption and prompt of every query
    SavedGamesTranslated()
    {
        Save.InputQuery = [this](const QString& caption, const QString& prompt,
                              const QString& initial) -> std::optional<QString> {
            Asked = { caption, prompt };
            Proposed.push_back(initial);
            if (Answers.empty()) return std::nullopt;
            const std::optional<QString> answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
    }
};

TEST_F(SavedGamesTranslated, AnUnusedSlotIsShownAndProposedInThePlayersLanguage)
{
    const TMarkingTranslator marks;
    const QStringList lines = SaveLines();
    ASSERT_EQ(lines.size(), TSavedGames::SlotCount);
    EXPECT_EQ(lines[4], QStringLiteral("<Empty>"));

    // The query asks in the player's language and proposes the slot's translated name.
    EXPECT_TRUE(SaveLine(4, QStringLiteral("Mine")));
    EXPECT_EQ(Asked,
        (std::vector<QString> {
            QStringLiteral("<Salvar>"), QStringLiteral("<Informe um nome descritivo:>") }));
    EXPECT_EQ(Proposed, std::vector<QString> { QStringLiteral("<Game5>") });
    // The file keeps the title as typed, and the saved slot shows it untranslated.
    EXPECT_TRUE(Slurp(Path).contains("Game4=Mine\n"));
    EXPECT_EQ(SaveLines()[4], QStringLiteral("Mine"));
    EXPECT_EQ(SaveLines()[5], QStringLiteral("<Empty>"));
}

struct TitleCase {
    const char* Name;
    const char* Title;
    const char* Refusal;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.Name; }

class TranslatedTitleProblem : public ::testing::TestWithParam<TitleCase> { };

TEST_P(TranslatedTitleProblem, IsToldInThePlayersLanguage)
{
    const TMarkingTranslator marks;
    const std::optional<QString> problem
        = TSavedGames::TitleProblem(QString::fromUtf8(GetParam().Title));
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, QString::fromUtf8(GetParam().Refusal));
}

INSTANTIATE_TEST_SUITE_P(Titles, TranslatedTitleProblem,
    ::testing::Values(
        TitleCase { "EqualsSign", "a=b", "<A title cannot contain an equals sign (=).>" },
        TitleCase { "LineBreak", "a\nb", "<A title must be a single line.>" },
        TitleCase { "Bracket", "[a", "<A title cannot begin with \"[\" or \";\".>" },
        TitleCase { "Blank", " a", "<A title cannot begin or end with a blank.>" }),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvane::test
