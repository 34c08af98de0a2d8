// The command line's help and refusals in the player's language: every line the program writes
// goes through translation.
#include "startup/CommandLine.h"
#include "support/MarkingTranslator.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

struct LineCase {
    const char* Name;
    std::vector<const char*> Arguments; // after the program's name
    int Status;
    // Compared with whole lines, so each entry must be complete, including the angle brackets
    // around translated text and anything outside them.
    std::vector<const char*> Said; // each on a line of its own in what is printed
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.Name; }

class TranslatedCommandLine : public ::testing::TestWithParam<LineCase> { };

TEST_P(TranslatedCommandLine, SaysEveryLineInThePlayersLanguage)
{
    const LineCase& c = GetParam();
    // Stands before the parse, because the expected texts are the marked ones.
    const test::TMarkingTranslator marks;
    QStringList arguments { QStringLiteral("quorvane") };
    for (const char* a : c.Arguments)
        arguments << QString::fromUtf8(a);
    const TCommandLine result = ParseCommandLine(arguments);
    // Stops the test here if there is no status, since the next line dereferences it.
    ASSERT_TRUE(result.ExitStatus.has_value());
    EXPECT_EQ(*result.ExitStatus, c.Status);
    // Output and error text are joined, so a case does not say which of the two a line came from.
    const QStringList lines = (result.Output + result.Error).split(QLatin1Char('\n'));
    for (const char* said : c.Said)
        EXPECT_TRUE(lines.contains(QString::fromUtf8(said)))
            << said << "\nin:\n"
            << (result.Output + result.Error).toStdString();
}

// In the help case the description opens its bracket on one line and closes it on the next: it is
// translated as a single text with a line break inside. Help exits with 0, a second file name with
// 2.
INSTANTIATE_TEST_SUITE_P(Lines, TranslatedCommandLine,
    ::testing::Values(LineCase { "Help", { "--help" }, 0,
                          { "<Usage: quorvane [options] [FILE]>",
                              "<Quorvane, a chess game: play the computer at one of five levels, "
                              "a friend",
                              "at the same board, or watch the computer play both sides.>",
                              "<The settings and the saved games live in ~/.config/Quorvane/.>" } },
        LineCase { "UnexpectedArgument", { "a.pgn", "b.pgn" }, 2,
            { "quorvane: <unexpected argument 'b.pgn'.>", "<Usage: quorvane [options] [FILE]>",
                "<Try 'quorvane --help' for more information.>" } }),
    [](const auto& info) { return std::string(info.param.Name); });

// The options' own lines carry their translated descriptions.
TEST(TranslatedCommandLine, TheOptionsAreDescribedInThePlayersLanguage)
{
    const test::TMarkingTranslator marks;
    const QString help
        = ParseCommandLine({ QStringLiteral("quorvane"), QStringLiteral("-h") }).Output;
    // A substring search in the whole help, unlike the line comparison above, because an option's
    // description shares its line with the option's name.
    for (const char* text : { "<Show this help.>", "<Show the version of the game.>",
             "<A game (.pgn) or a position (.fen) to open at start.>" })
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text << "\nin:\n"
                                                            << help.toStdString();
}

} // namespace
