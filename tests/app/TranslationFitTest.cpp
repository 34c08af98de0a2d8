// The game's translations: which locales load which translations, and the fitting check that
// every text of the main window, its panels and the game menu fits its control under the
// pseudo-translation (each text 40 % longer). A text known not to fit the window's fixed places
// yet is listed in the table of expected misfits below, the translators' to-do list; the test
// fails on any other misfit, and on a listed one that fits now (so the table stays true).
#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "app/Translations.h"
#include "support/ProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace quorvane::test {
namespace {

// ---- Which locale loads what --------------------------------------------------------------

struct LocaleCase {
    const char* Name;
    int Translators; // installed: Qt's base translation and the game's
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.Name; }

class TranslationsForLocale : public ::testing::TestWithParam<LocaleCase> { };

// Each test runs in its own process under CTest, so the translators installed here stay there.
TEST_P(TranslationsForLocale, InstallTheGameAndQtTranslationsOnlyOutsideEnglish)
{
    const LocaleCase& c = GetParam();
    EXPECT_EQ(
        InstallTranslations(*QCoreApplication::instance(), QLocale(QString::fromLatin1(c.Name))),
        c.Translators);
}

INSTANTIATE_TEST_SUITE_P(Locales, TranslationsForLocale,
    ::testing::Values(LocaleCase { "C", 0 }, LocaleCase { "en_US", 0 }, LocaleCase { "en_GB", 0 },
        LocaleCase { "pt_BR", 2 }, LocaleCase { "de_DE", 2 }, LocaleCase { "de_AT", 2 },
        LocaleCase { "fr_FR", 2 }, LocaleCase { "es_ES", 2 },
        // No translation of the game, but Qt's own buttons still speak Japanese.
        LocaleCase { "ja_JP", 1 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Translations, EveryShippedLanguageIsInTheProgram)
{
    for (const char* language : { "pt_BR", "de", "fr", "es" })
        EXPECT_TRUE(
            QFile::exists(QStringLiteral(":/i18n/quorvane_%1.qm").arg(QLatin1String(language))))
            << language;
}

TEST(Translations, TheSourceTextsStayWithNoTranslation)
{
    // Under C the window shows the texts as written, mixed languages and all.
    TForm1Setup setup;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setup.ShowError = [](const QString&) {};
    setup.ProgramFolder = MakeProgramFolder(dir);
    setup.SettingsPath = dir.filePath(QStringLiteral("Quorvane.ini"));
    ASSERT_EQ(InstallTranslations(*QCoreApplication::instance(), QLocale::c()), 0);
    TForm1 form(std::move(setup));
    form.EndProgram = [] {};
    EXPECT_EQ(form.ComboBox1->itemText(1), QStringLiteral("Computer"));
    EXPECT_EQ(form.GroupBox4->title(), QStringLiteral("Exibir: "));
    EXPECT_EQ(form.SpeedButton3->text(), QStringLiteral("&Exit"));
}

TEST(Translations, AShippedFileIsOpenedInTheLanguageItIsTranslatedInto)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : { "chess.hlp", "chess_pt_BR.hlp", "chess_de.hlp", "chess_en.hlp" }) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString original = dir.filePath(QStringLiteral("chess.hlp"));
    const struct {
        const char* Locale;
        const char* Opened;
    } cases[] {
        { "C", "chess.hlp" }, { "en_US", "chess.hlp" }, // English is the original's language
        { "pt_BR", "chess_pt_BR.hlp" }, { "pt_PT", "chess.hlp" }, // no European Portuguese help
        { "de_AT", "chess_de.hlp" }, // the language's file serves all its countries
        { "fr_FR", "chess.hlp" }, // none for French in this folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslatedFile(original, QLocale(QLatin1String(c.Locale))),
            dir.filePath(QLatin1String(c.Opened)))
            << c.Locale;
}

// ---- Fitting -------------------------------------------------------------------------------

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// How much wider a control's text is than the room the control gives it (0 when it fits).
int Overflow(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return 0;
        const QRect room = label->contentsRect().adjusted(
            label->margin(), label->margin(), -label->margin(), -label->margin());
        if (label->wordWrap()) {
            const QRect needed = fm.boundingRect(
                room, int(label->alignment()) | Qt::TextWordWrap, Plain(label->text()));
            return std::max(0, needed.height() - room.height());
        }
        return std::max(0, fm.horizontalAdvance(Plain(label->text())) - room.width());
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        if (button->text().isEmpty()) return 0;
        // The room the style leaves the text beside the indicator.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(w);
        const QRect room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        return std::max(0, fm.horizontalAdvance(Plain(button->text())) - room.width());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return 0;
        if (auto* tool = qobject_cast<QToolButton*>(w);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return 0;
        else if (tool && !tool->icon().isNull())
            // The icon beside or over the text, the margins around: the button's natural width,
            // which the button elides its text to fit into.
            return std::max(0, tool->sizeHint().width() - tool->width());
        return std::max(
            0, fm.horizontalAdvance(Plain(button->text())) - button->contentsRect().width());
    }
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        int worst = 0;
        for (int i = 0; i < box->count(); ++i)
            worst = std::max(worst, fm.horizontalAdvance(box->itemText(i)) - field.width());
        return worst;
    }
    return 0;
}

std::set<std::string> Misfits(QWidget* top)
{
    std::set<std::string> found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->objectName().isEmpty()) continue;
        if (const int over = Overflow(w); over > 0) found.insert(w->objectName().toStdString());
    }
    return found;
}

// The controls of the window's fixed places that the pseudo-translation's longer texts do not
// fit: each needs a translation short enough (or reworded) in every language.
const std::set<std::string> ExpectedMisfits {
    "CheckBox1", // options panel: "Coordenates"
    "CheckBox3", // options panel: "Sound"
    "CheckBox4", // options panel: "Music"
    "ComboBox1", // players panel: "Player", "Computer" for White
    "ComboBox2", // players panel: "Player", "Computer" for Black
    "SpeedButton2", // players panel: "&Cancel" beside its icon
};

std::unique_ptr<TForm1> MakeForm(QTemporaryDir& dir)
{
    TForm1Setup setup;
    setup.ShowError = [](const QString&) {};
    setup.AskToEnd = [](const QString&) { return true; };
    setup.ProgramFolder = MakeProgramFolder(dir);
    setup.SettingsPath = dir.filePath(QStringLiteral("Quorvane.ini"));
    auto form = std::make_unique<TForm1>(std::move(setup));
    form->EndProgram = [] {};
    form->FrmSobre.Exec = [] { return 0; };
    form->show();
    QApplication::processEvents();
    return form;
}

// The misfits of the window, then of the players panel and the options panel over it, as their
// buttons show them.
std::set<std::string> WindowMisfits(TForm1& form)
{
    std::set<std::string> found = Misfits(&form);
    form.SpeedButton13Click();
    for (const std::string& name : Misfits(form.Panel3))
        found.insert(name);
    form.SpeedButton2Click();
    form.PanelOpc->show();
    form.PanelOpc->raise();
    for (const std::string& name : Misfits(form.PanelOpc))
        found.insert(name);
    return found;
}

// The texts the status line (Label1), the match line (Label2) and the timer line (Label3) take
// during a game.
struct LineText {
    const char* Label;
    const char* Source;
};

const LineText LineTexts[] {
    { "Label1", "Capture!" },
    { "Label1", "Peão Promovido!" },
    { "Label1", "Check!" },
    { "Label1", "Not move allowed!" },
    { "Label1", "Checkmate!" },
    { "Label1", "Hindered game!" },
    { "Label1", "game in process" },
    { "Label1", "Jogo Reiniciado" },
    { "Label2", "Player1 x Player2" },
    { "Label2", "Level: Novice" },
    { "Label2", "Level: Middle" },
    { "Label2", "Level: Normal" },
    { "Label2", "Level: Difficult" },
    { "Label2", "Level: Master" },
};

// The line texts that do not fit under the pseudo-translation.
const std::set<std::string> ExpectedLineMisfits {
    "Not move allowed!", // status line
    "Player1 x Player2", // match line
};

std::set<std::string> LineMisfits(TForm1& form)
{
    std::set<std::string> found;
    for (const LineText& line : LineTexts) {
        auto* label = form.findChild<QLabel*>(QLatin1String(line.Label));
        if (!label) {
            found.insert(std::string(line.Label) + " is missing");
            continue;
        }
        const QString before = label->text();
        label->setText(QCoreApplication::translate("quorvane::TForm1", line.Source));
        if (Overflow(label) > 0) found.insert(line.Source);
        label->setText(before);
    }
    return found;
}

TEST(WindowTexts, TheSourceTextsFitEveryControl)
{
    // The check itself: the window as drawn, with its own texts, has no misfit.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::unique_ptr<TForm1> form = MakeForm(dir);
    EXPECT_EQ(WindowMisfits(*form), std::set<std::string>());
    EXPECT_EQ(LineMisfits(*form), std::set<std::string>());
    form->ChessBrd1->StopThinking();
}

class PseudoTranslatedWindow : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;

    void SetUp() override
    {
        ASSERT_TRUE(InstallTranslationFile(
            *QCoreApplication::instance(), QStringLiteral(QUORVANE_PSEUDO_QM)));
        ASSERT_TRUE(Dir.isValid());
        Form = MakeForm(Dir);
    }
    void TearDown() override
    {
        if (Form && Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }
};

TEST_F(PseudoTranslatedWindow, TheTextsAreTheLongerOnes)
{
    // Without this the fitting tests below would measure the source texts.
    EXPECT_NE(Form->SpeedButton3->text(), QStringLiteral("&Exit"));
    EXPECT_GT(Form->SpeedButton3->text().size(), QStringLiteral("&Exit").size());
    EXPECT_NE(QCoreApplication::translate("quorvane::TForm1", "Checkmate!"),
        QStringLiteral("Checkmate!"));
}

// The texts the code itself sets come translated too, whatever class sets them: each class's texts
// are looked up under the name the translation files give them.
TEST_F(PseudoTranslatedWindow, TextsSetByTheCodeComeTranslated)
{
    std::unique_ptr<QMenu> menu(Form->CreateGameMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_NE(menu->actions().first()->text(), QStringLiteral("&Take back"));
    TPreferencesDialog preferences(Form.get());
    EXPECT_NE(preferences.AskBeforeEnding->text(), QStringLiteral("Ask before ending a game"));
    EXPECT_NE(preferences.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_FALSE(Form->ChessBrd1->AccessibleName().startsWith(QStringLiteral("Chess board")))
        << Form->ChessBrd1->AccessibleName().toStdString();
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox2->setCurrentIndex(0);
    Form->SpeedButton1Click();
    EXPECT_NE(Form->Label1->text(), QStringLiteral("game in process"));
}

TEST_F(PseudoTranslatedWindow, EveryTextFitsItsControlOrIsAKnownMisfit)
{
    const std::set<std::string> found = WindowMisfits(*Form);
    for (const std::string& name : found)
        EXPECT_TRUE(ExpectedMisfits.count(name)) << name << " is cut off";
    for (const std::string& name : ExpectedMisfits)
        EXPECT_TRUE(found.count(name)) << name << " fits now: take it off the list";
}

TEST_F(PseudoTranslatedWindow, EveryLineTextFitsItsLineOrIsAKnownMisfit)
{
    EXPECT_EQ(LineMisfits(*Form), ExpectedLineMisfits);
}

// Each shipped translation, with Qt's own for its standard buttons: every text of the window, its
// panels, lines and menu fits (a text too long is reworded in the translation, the window's places
// stay).
class TranslatedWindow : public ::testing::TestWithParam<const char*> {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;

    void SetUp() override
    {
        const QLocale locale(QString::fromLatin1(GetParam()));
        ASSERT_GE(InstallTranslations(*QCoreApplication::instance(), locale), 1);
        QLocale::setDefault(locale);
        ASSERT_TRUE(Dir.isValid());
        Form = MakeForm(Dir);
    }
    void TearDown() override
    {
        if (Form && Form->ChessBrd1) Form->ChessBrd1->StopThinking();
        QLocale::setDefault(QLocale::c());
    }
};

TEST_P(TranslatedWindow, EveryTextFitsItsControl)
{
    EXPECT_EQ(WindowMisfits(*Form), std::set<std::string>());
    EXPECT_EQ(LineMisfits(*Form), std::set<std::string>());
}

TEST_P(TranslatedWindow, TheGameMenuIsWideEnoughForItsEntries)
{
    std::unique_ptr<QMenu> menu(Form->CreateGameMenu());
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QFontMetrics fm = menu->fontMetrics();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_LT(fm.horizontalAdvance(Plain(action->text())), menu->actionGeometry(action).width())
            << action->text().toStdString();
    }
    menu->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow,
    ::testing::Values("pt_BR", "de_DE", "fr_FR", "es_ES"),
    [](const auto& info) { return std::string(info.param); });

TEST_F(PseudoTranslatedWindow, TheGameRecordNamesThePlayersInEnglish)
{
    // A PGN file is read by other programs: its tags stay in English whatever the window speaks.
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox2->setCurrentIndex(1);
    Form->ComboBox4->setCurrentIndex(0);
    Form->SpeedButton1Click();
    const QString pgn = Form->GamePgn();
    EXPECT_TRUE(pgn.contains(QStringLiteral("[White \"Player\"]"))) << pgn.toStdString();
    EXPECT_TRUE(pgn.contains(QStringLiteral("[Black \"Computer (Novice)\"]"))) << pgn.toStdString();
    EXPECT_TRUE(pgn.contains(QStringLiteral("[Event \"Casual game\"]"))) << pgn.toStdString();
}

TEST_F(PseudoTranslatedWindow, TheGameMenuIsWideEnoughForItsEntries)
{
    std::unique_ptr<QMenu> menu(Form->CreateGameMenu());
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QFontMetrics fm = menu->fontMetrics();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_LT(fm.horizontalAdvance(Plain(action->text())), menu->actionGeometry(action).width())
            << action->text().toStdString();
    }
    menu->hide();
}

} // namespace
} // namespace quorvane::test
