// The game's translations: which locales load which translations, and the fitting check that
// every text of every window, panel and dialog fits its control, in each shipped language and
// under the pseudo-translation (each text 40 % longer). A text known not to fit a window's fixed
// places under the pseudo-translation is listed with that window in the table below, the
// translators' to-do list; the test fails on any other misfit, and on a listed one that fits now
// (so the table stays true).
#include "app/AboutBox.h"
#include "app/DrawOffer.h"
#include "app/GameChooser.h"
#include "app/MainWindow.h"
#include "app/OpponentDialog.h"
#include "app/Preferences.h"
#include "app/TimeControlDialog.h"
#include "app/Translations.h"
#include "board/PromotionChooser.h"
#include "savedgames/OpenDialog.h"
#include "savedgames/SaveDialog.h"
#include "services/help/HelpViewer.h"
#include "support/ProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// The room a push button (a message box's, a query's) leaves its text inside its bevel.
int PushButtonOverflow(QPushButton* button, const QFontMetrics& fm)
{
    if (button->text().isEmpty()) return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int needed = fm.horizontalAdvance(Plain(button->text()));
    if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
    return std::max(0, needed - room.width());
}

// A group box's title, drawn where the style puts it: cut off at the box's edge.
int GroupBoxOverflow(QGroupBox* box)
{
    if (box->title().isEmpty()) return 0;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = Qt::Alignment(box->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return std::max({ 0, label.right() + 1 - box->width(), -label.left() });
}

// A line edit's placeholder, which the edit elides to the room beside its buttons.
int PlaceholderOverflow(QLineEdit* edit, const QFontMetrics& fm)
{
    if (!edit->text().isEmpty() || edit->placeholderText().isEmpty()) return 0;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    QRect room = edit->style()
                     ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                     .marginsRemoved(edit->textMargins());
    // The edit keeps two pixels free either side of its text, and its clear button its own place.
    room.adjust(2, 0, -2, 0);
    for (QWidget* side : edit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (side->isVisibleTo(edit)) room.setRight(std::min(room.right(), side->x() - 1));
    return std::max(0, fm.horizontalAdvance(edit->placeholderText()) - room.width());
}

// A spin box's text with its prefix and suffix, at its widest values, in its field beside the
// arrows.
int SpinBoxOverflow(QAbstractSpinBox* box, const QFontMetrics& fm)
{
    auto* field = box->findChild<QLineEdit*>();
    if (!field) return 0;
    QStringList texts { box->text() };
    if (auto* spin = qobject_cast<QSpinBox*>(box)) {
        for (const int value : { spin->minimum(), spin->maximum() }) {
            QString number = spin->locale().toString(value);
            if (!spin->isGroupSeparatorShown()) number.remove(spin->locale().groupSeparator());
            texts << spin->prefix() + number + spin->suffix();
        }
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(box)) {
        for (const double value : { spin->minimum(), spin->maximum() }) {
            QString number = spin->locale().toString(value, 'f', spin->decimals());
            if (!spin->isGroupSeparatorShown()) number.remove(spin->locale().groupSeparator());
            texts << spin->prefix() + number + spin->suffix();
        }
    }
    const int room = field->contentsRect().width() - 4;
    int worst = 0;
    for (const QString& text : texts)
        worst = std::max(worst, fm.horizontalAdvance(text) - room);
    return worst;
}

// A list's lines, in a list of fixed width: a line wider than the list is cut at its edge.
int ListOverflow(QListWidget* list)
{
    const int margin
        = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    int worst = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->isHidden()) continue;
        const QFontMetrics fm(item->data(Qt::FontRole).isValid() ? item->font() : list->font());
        int needed = fm.horizontalAdvance(item->text()) + margin;
        if (!item->icon().isNull()) needed += list->iconSize().width() + 4;
        worst = std::max(worst, needed - list->viewport()->width());
    }
    return worst;
}

// The column titles of a list with fixed columns, each elided to its column.
int HeaderOverflow(QHeaderView* header)
{
    if (!header->model() || header->orientation() != Qt::Horizontal) return 0;
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics fm = header->fontMetrics();
    int worst = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const QString title
            = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        worst
            = std::max(worst, fm.horizontalAdvance(title) + margin - header->sectionSize(section));
    }
    return worst;
}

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
    if (auto* button = qobject_cast<QPushButton*>(w)) return PushButtonOverflow(button, fm);
    if (auto* tool = qobject_cast<QToolButton*>(w)) {
        if (tool->text().isEmpty()) return 0;
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return 0;
        if (!tool->icon().isNull()) {
            // The button elides its text to the room inside its frame, less the icon and its gap
            // when the icon stands beside the text.
            QStyleOptionToolButton option;
            option.initFrom(tool);
            const int frame
                = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
            int room = tool->width() - 2 * frame;
            if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                room -= tool->iconSize().width() + 4;
            return std::max(0, fm.horizontalAdvance(Plain(tool->text())) - room);
        }
        return std::max(
            0, fm.horizontalAdvance(Plain(tool->text())) - tool->contentsRect().width());
    }
    // Any other button draws itself (the promotion chooser's pieces): its text is for screen
    // readers only.
    if (qobject_cast<QAbstractButton*>(w)) return 0;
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
    if (auto* box = qobject_cast<QGroupBox*>(w)) return GroupBoxOverflow(box);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return PlaceholderOverflow(edit, fm);
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) return SpinBoxOverflow(box, fm);
    if (auto* list = qobject_cast<QListWidget*>(w)) return ListOverflow(list);
    if (auto* header = qobject_cast<QHeaderView*>(w)) return HeaderOverflow(header);
    return 0;
}

// ---- The rules on single controls: each finds a text cut off in a narrow control, and none
// in a wide one.

struct RuleCase {
    const char* Name;
    // Makes the control in the parent, the given width wide, and returns the widget to measure.
    std::function<QWidget*(QWidget* parent, int width)> Make;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.Name; }

const QString LongText = QStringLiteral("Time per move in seconds");

QIcon SomeIcon()
{
    QPixmap picture(20, 20);
    picture.fill(Qt::darkGray);
    return QIcon(picture);
}

const RuleCase RuleCases[] {
    { "Label",
        [](QWidget* p, int width) {
            auto* w = new QLabel(LongText, p);
            w->setGeometry(0, 0, width, 22);
            return w;
        } },
    { "WrappedLabel",
        [](QWidget* p, int width) {
            auto* w = new QLabel(LongText, p);
            w->setWordWrap(true);
            w->setGeometry(0, 0, width, 22);
            return w;
        } },
    { "CheckBox",
        [](QWidget* p, int width) {
            auto* w = new QCheckBox(LongText, p);
            w->setGeometry(0, 0, width, 22);
            return w;
        } },
    { "RadioButton",
        [](QWidget* p, int width) {
            auto* w = new QRadioButton(LongText, p);
            w->setGeometry(0, 0, width, 22);
            return w;
        } },
    { "PushButton",
        [](QWidget* p, int width) {
            auto* w = new QPushButton(LongText, p);
            w->setGeometry(0, 0, width, 26);
            return w;
        } },
    { "ToolButton",
        [](QWidget* p, int width) {
            auto* w = new QToolButton(p);
            w->setText(LongText);
            w->setGeometry(0, 0, width, 26);
            return w;
        } },
    { "ToolButtonBesideItsIcon",
        [](QWidget* p, int width) {
            auto* w = new QToolButton(p);
            w->setText(LongText);
            w->setIcon(SomeIcon());
            w->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            w->setGeometry(0, 0, width, 26);
            return w;
        } },
    { "ComboBox",
        [](QWidget* p, int width) {
            auto* w = new QComboBox(p);
            w->addItems({ QStringLiteral("Short"), LongText });
            w->setGeometry(0, 0, width, 24);
            return w;
        } },
    { "GroupBoxTitle",
        [](QWidget* p, int width) {
            auto* w = new QGroupBox(LongText, p);
            w->setGeometry(0, 0, width, 60);
            return w;
        } },
    { "Placeholder",
        [](QWidget* p, int width) {
            auto* w = new QLineEdit(p);
            w->setPlaceholderText(LongText);
            w->setClearButtonEnabled(true);
            w->setGeometry(0, 0, width, 22);
            return w;
        } },
    { "SpinBoxSuffix",
        [](QWidget* p, int width) {
            auto* w = new QSpinBox(p);
            w->setRange(0, 999);
            w->setSuffix(QStringLiteral(" seconds per move"));
            w->setGeometry(0, 0, width, 24);
            return w;
        } },
    { "DoubleSpinBox",
        [](QWidget* p, int width) {
            auto* w = new QDoubleSpinBox(p);
            w->setRange(0.1, 60000);
            w->setDecimals(1);
            w->setGeometry(0, 0, width, 24);
            return w;
        } },
    { "ListLine",
        [](QWidget* p, int width) {
            auto* w = new QListWidget(p);
            w->addItems({ QStringLiteral("Empty"), LongText });
            w->setGeometry(0, 0, width, 80);
            return w;
        } },
    { "ColumnTitle",
        [](QWidget* p, int width) {
            auto* w = new QTreeWidget(p);
            w->setHeaderLabels({ LongText, QStringLiteral("Event") });
            w->header()->setStretchLastSection(true);
            w->setColumnWidth(0, width);
            w->setGeometry(0, 0, 500, 80);
            return static_cast<QWidget*>(w->header());
        } },
};

class FittingRule : public ::testing::TestWithParam<RuleCase> { };

TEST_P(FittingRule, FindsTheTextCutOffOnlyWhereItIs)
{
    QWidget window;
    window.resize(600, 200);
    QWidget* narrow = GetParam().Make(&window, 40);
    window.show();
    QApplication::processEvents();
    EXPECT_GT(Overflow(narrow), 0) << "narrow";
    delete narrow;
    QWidget* wide = GetParam().Make(&window, 400);
    wide->show();
    QApplication::processEvents();
    EXPECT_EQ(Overflow(wide), 0) << "wide";
}

INSTANTIATE_TEST_SUITE_P(Controls, FittingRule, ::testing::ValuesIn(RuleCases),
    [](const auto& info) { return std::string(info.param.Name); });

// A control's name in the reports: its object name, or for one made without a name (a dialog's
// captions, a message box's buttons) its kind and place among its parent's children of that kind.
std::string NameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    const QWidget* parent = w->parentWidget();
    if (!parent) return w->metaObject()->className();
    int place = 0;
    for (const QObject* sibling : parent->children()) {
        if (sibling == w) break;
        if (sibling->metaObject() == w->metaObject()) ++place;
    }
    return NameOf(parent) + "/" + w->metaObject()->className() + "#" + std::to_string(place);
}

// The controls of a window, panel or dialog shown now whose text does not fit, but for those
// inside the widgets left out (panels measured on their own).
std::set<std::string> Misfits(QWidget* top, const std::vector<QWidget*>& leftOut = {})
{
    std::set<std::string> found;
    if (Overflow(top) > 0) found.insert(NameOf(top));
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top)) continue;
        if (std::any_of(leftOut.begin(), leftOut.end(),
                [w](QWidget* out) { return out == w || out->isAncestorOf(w); }))
            continue;
        if (Overflow(w) > 0) found.insert(NameOf(w));
    }
    return found;
}

std::unique_ptr<TForm1> MakeForm(QTemporaryDir& dir)
{
    TForm1Setup setup;
    setup.ShowError = [](const QString&) {};
    setup.ProgramFolder = MakeProgramFolder(dir);
    setup.SettingsPath = dir.filePath(QStringLiteral("Quorvane.ini"));
    auto form = std::make_unique<TForm1>(std::move(setup));
    form->EndProgram = [] {};
    form->FrmSobre.Exec = [] { return 0; };
    form->show();
    QApplication::processEvents();
    return form;
}

// One window on the screen: the game window behind it, and what is found cut off.
struct Showing {
    QTemporaryDir& Dir;
    TForm1& Form;
    std::set<std::string> Found;

    void Look(QWidget* top, const std::vector<QWidget*>& leftOut = {})
    {
        QApplication::processEvents();
        for (const std::string& name : Misfits(top, leftOut))
            Found.insert(name);
    }
    // Runs what opens a modal dialog and waits for it; looks at the dialog once it is up, then
    // closes it. Fails when none comes up.
    void LookAtModal(const std::function<void()>& open)
    {
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            poll.stop();
            seen = true;
            Look(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll.start(10);
        open();
        poll.stop();
        EXPECT_TRUE(seen) << "no dialog came up";
    }
};

// The saved-games file of the dialogs, with one game that opens and one the open dialog refuses
// (no black king), under the titles the save query proposes.
QString SavedGamesFile(QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("quorvane.sav"));
    TSavedGames games(path);
    const std::string start = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR";
    std::string noBlackKing = start;
    noBlackKing[4] = ' ';
    EXPECT_FALSE(games.Save(0, TSavedGames::ProposedTitle(0, TSavedGames::EmptySlotText()), start));
    EXPECT_FALSE(
        games.Save(1, TSavedGames::ProposedTitle(1, TSavedGames::EmptySlotText()), noBlackKing));
    return path;
}

void ShowMainWindow(Showing& s) { s.Look(&s.Form, { s.Form.Panel3, s.Form.PanelOpc }); }

void ShowPlayersPanel(Showing& s)
{
    s.Form.SpeedButton13Click();
    s.Look(s.Form.Panel3);
}

void ShowOptionsPanel(Showing& s)
{
    s.Form.SpeedButton13Click();
    s.Form.SpeedButton2Click();
    s.Form.PanelOpc->show();
    s.Form.PanelOpc->raise();
    s.Look(s.Form.PanelOpc);
}

// The texts the status line (Label1) and the match line (Label2) take during a game, each
// reported by its source text.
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

void ShowLineTexts(Showing& s)
{
    for (const LineText& line : LineTexts) {
        auto* label = s.Form.findChild<QLabel*>(QLatin1String(line.Label));
        if (!label) {
            s.Found.insert(std::string(line.Label) + " is missing");
            continue;
        }
        const QString before = label->text();
        label->setText(QCoreApplication::translate("quorvane::TForm1", line.Source));
        if (Overflow(label) > 0) s.Found.insert(line.Source);
        label->setText(before);
    }
}

// The game menu, reported by its entries' texts.
void ShowGameMenu(Showing& s)
{
    std::unique_ptr<QMenu> menu(s.Form.CreateGameMenu());
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QFontMetrics fm = menu->fontMetrics();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (fm.horizontalAdvance(Plain(action->text())) >= menu->actionGeometry(action).width())
            s.Found.insert(action->text().toStdString());
    }
    menu->hide();
}

// The save and open dialogs are made as the program makes them, without a parent.
void ShowSaveDialog(Showing& s)
{
    TFrmSalvar dialog(s.Form.ChessBrd1, nullptr, SavedGamesFile(s.Dir));
    dialog.show();
    s.Look(&dialog);
}

// The query the Save button puts for the game's title.
void ShowSaveQuery(Showing& s)
{
    TFrmSalvar dialog(s.Form.ChessBrd1, nullptr, SavedGamesFile(s.Dir));
    dialog.show();
    dialog.ListBox1->setCurrentRow(2);
    s.LookAtModal([&] { dialog.SpeedButton1Click(); });
}

// With the first game chosen: its position on the preview, Open and Delete enabled.
void ShowOpenDialog(Showing& s)
{
    TFrmAbrir dialog(s.Form.ChessBrd1, s.Form.ListBox1, nullptr, SavedGamesFile(s.Dir));
    dialog.show();
    dialog.ListBox1->setCurrentRow(0);
    dialog.ListBox1Click();
    s.Look(&dialog);
}

// The error message a game that cannot be opened gives: the message box every error of the game
// shows.
void ShowErrorMessage(Showing& s)
{
    TFrmAbrir dialog(s.Form.ChessBrd1, s.Form.ListBox1, nullptr, SavedGamesFile(s.Dir));
    dialog.show();
    // Choosing the line shows the error; the click after it does not repeat it.
    s.LookAtModal([&] {
        dialog.ListBox1->setCurrentRow(1);
        dialog.ListBox1Click();
    });
}

// The question "Ask before ending a game" puts when New game is pressed during a game.
void ShowEndQuestion(Showing& s)
{
    s.Form.SetAskBeforeEnding(true);
    s.Form.ComboBox1->setCurrentIndex(0);
    s.Form.ComboBox2->setCurrentIndex(0);
    s.Form.SpeedButton1Click();
    ASSERT_TRUE(s.Form.ChessBrd1->MakeMove(Square::E2, Square::E4));
    s.LookAtModal([&] { EXPECT_FALSE(s.Form.MayEndGame()); });
}

void ShowAboutBox(Showing& s)
{
    TFrmSobre box;
    box.OpenUrl = [](const QUrl&) { return true; };
    box.show();
    s.Look(&box);
}

void ShowPreferences(Showing& s)
{
    TPreferencesDialog dialog(&s.Form);
    dialog.show();
    s.Look(&dialog);
}

void ShowTimeControl(Showing& s)
{
    TTimeControlDialog dialog(&s.Form);
    dialog.show();
    s.Look(&dialog);
}

// With an engine in the list (its name is the engine's own, not the game's text).
void ShowOpponent(Showing& s)
{
    TOpponentDialog dialog(&s.Form, false);
    dialog.AddEngine(QStringLiteral("Fruit 2.1"), QStringLiteral("/usr/games/fruit"));
    dialog.show();
    s.Look(&dialog);
}

// The draw offer between two people at the board, either way round.
void ShowDrawOffer(Showing& s)
{
    for (const char* question :
        { "White offers a draw. Does Black accept?", "Black offers a draw. Does White accept?" }) {
        TDrawOfferDialog dialog(QCoreApplication::translate("quorvane::TForm1", question), &s.Form);
        dialog.show();
        s.Look(&dialog);
    }
}

// A collection of a few games (the players' names are the file's, not the game's texts).
void ShowGameChooser(Showing& s)
{
    std::vector<PgnIndexEntry> games(3);
    games[0].White = "Anderssen, Adolf";
    games[0].Black = "Kieseritzky, Lionel";
    games[0].Result = "1-0";
    games[0].Date = "1851.06.21";
    games[0].Event = "London";
    games[1].White = "Morphy, Paul";
    games[1].Black = "Duke Karl / Count Isouard";
    games[1].Result = "1-0";
    games[1].Date = "1858.??.??";
    games[1].Event = "Paris";
    games[2].Result = "*";
    TGameChooser chooser(games, QStringLiteral("games.pgn"), &s.Form);
    chooser.show();
    s.Look(&chooser);
}

void ShowPromotionChooser(Showing& s)
{
    TPromotionLook look;
    for (QPixmap& piece : look.Pieces) {
        piece = QPixmap(look.Cell, look.Cell);
        piece.fill(Qt::transparent);
    }
    TPromotionChooser chooser(&s.Form, look);
    chooser.Open(s.Form.mapToGlobal(QPoint(40, 40)), true);
    s.Look(&chooser);
    chooser.Dismiss();
}

// The help window: its document is the game's, its title the window's.
void ShowHelpWindow(Showing& s)
{
    const QString path = s.Dir.filePath(QStringLiteral("chess.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1>Quorvane</h1></body></html>");
    file.close();
    THelpWindow help(&s.Form);
    help.ShowHelp(path);
    ASSERT_TRUE(help.Browser());
    s.Look(help.Browser());
}

// Every window, panel and dialog a player meets, and the controls of each that the
// pseudo-translation's longer texts do not fit: these sit in the design's fixed places, so each
// needs a translation short enough (or reworded) in every language. Layouts that grow must fit.
struct FittingWindow {
    const char* Name;
    void (*Show)(Showing&);
    std::set<std::string> PseudoMisfits;
};

void PrintTo(const FittingWindow& w, std::ostream* os) { *os << w.Name; }

const FittingWindow FittingWindows[] {
    { "MainWindow", ShowMainWindow, {} },
    { "PlayersPanel", ShowPlayersPanel,
        {
            "ComboBox1", // "Player", "Computer" for White
            "ComboBox2", // "Player", "Computer" for Black
            "SpeedButton2", // "&Cancel" beside its icon
        } },
    { "OptionsPanel", ShowOptionsPanel,
        {
            "CheckBox1", // "Coordenates"
            "CheckBox3", // "Sound"
            "CheckBox4", // "Music"
        } },
    { "StatusLines", ShowLineTexts,
        {
            "Not move allowed!", // status line
            "Player1 x Player2", // match line
        } },
    { "GameMenu", ShowGameMenu, {} },
    { "SaveDialog", ShowSaveDialog, {} },
    { "SaveQuery", ShowSaveQuery, {} },
    { "OpenDialog", ShowOpenDialog, {} },
    { "ErrorMessage", ShowErrorMessage, {} },
    { "EndQuestion", ShowEndQuestion, {} },
    { "AboutBox", ShowAboutBox, {} },
    { "Preferences", ShowPreferences,
        {
            "StandardNotation", // "Standard notation in the move list"
        } },
    { "TimeControl", ShowTimeControl,
        {
            "OtherTime", // "Other:"
            "TimeControl/QLabel#2", // "min" after the minutes
            "TimeControl/QLabel#4", // "+" before the increment
            "TimeControl/QLabel#6", // the note under the fields, on its two lines
        } },
    { "ComputerOpponent", ShowOpponent,
        {
            "Browse", // "Other program..."
            "OpponentDialog/QLabel#2", // "Time per move (seconds):"
        } },
    { "DrawOffer", ShowDrawOffer,
        {
            "AcceptButton", // "&Accept the draw"
        } },
    { "GameChooser", ShowGameChooser, {} },
    { "PromotionChooser", ShowPromotionChooser, {} },
    { "HelpWindow", ShowHelpWindow, {} },
};

std::string WindowName(const ::testing::TestParamInfo<FittingWindow>& info)
{
    return info.param.Name;
}

// Shows the window over a new game window and returns what does not fit.
std::set<std::string> MisfitsOf(const FittingWindow& window)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const std::unique_ptr<TForm1> form = MakeForm(dir);
    Showing showing { dir, *form, {} };
    // A dialog that comes up where no one waits for it would hold the test: it is closed, and
    // said so.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog stayed up: " << dialog->windowTitle().toStdString();
            dialog->reject();
        }
    });
    watchdog.start(10000);
    window.Show(showing);
    if (form->ChessBrd1) form->ChessBrd1->StopThinking();
    return showing.Found;
}

// The check itself: every window as drawn, with its own texts, has no misfit.
class SourceTexts : public ::testing::TestWithParam<FittingWindow> { };

TEST_P(SourceTexts, FitEveryControl) { EXPECT_EQ(MisfitsOf(GetParam()), std::set<std::string>()); }

INSTANTIATE_TEST_SUITE_P(Windows, SourceTexts, ::testing::ValuesIn(FittingWindows), WindowName);

// The pseudo-translation: a text known not to fit its fixed place is on the window's list; the
// test fails on any other misfit, and on a listed one that fits now (so the list stays true).
class PseudoTranslation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallTranslationFile(
            *QCoreApplication::instance(), QStringLiteral(QUORVANE_PSEUDO_QM)));
    }
};

class PseudoTranslatedWindow : public PseudoTranslation {
protected:
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;

    void SetUp() override
    {
        PseudoTranslation::SetUp();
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

TEST_F(PseudoTranslatedWindow, TheHelpWindowsTitleComesTranslated)
{
    const QString path = Dir.filePath(QStringLiteral("chess.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    THelpWindow help(Form.get());
    help.ShowHelp(path);
    ASSERT_TRUE(help.Browser());
    EXPECT_NE(help.Browser()->windowTitle(), QStringLiteral("Quorvane Help"));
    EXPECT_FALSE(help.Browser()->windowTitle().isEmpty());
}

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

class PseudoTranslatedWindows : public PseudoTranslation,
                                public ::testing::WithParamInterface<FittingWindow> { };

TEST_P(PseudoTranslatedWindows, EveryTextFitsItsControlOrIsAKnownMisfit)
{
    const FittingWindow& window = GetParam();
    const std::set<std::string> found = MisfitsOf(window);
    for (const std::string& name : found)
        EXPECT_TRUE(window.PseudoMisfits.count(name)) << name << " is cut off";
    for (const std::string& name : window.PseudoMisfits)
        EXPECT_TRUE(found.count(name)) << name << " fits now: take it off the list";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PseudoTranslatedWindows, ::testing::ValuesIn(FittingWindows), WindowName);

// Each shipped translation, with Qt's own for its standard buttons: every text of every window
// fits (a text too long is reworded in the translation, the window's places stay).
struct LanguageWindow {
    const char* Locale;
    FittingWindow Window;
};

void PrintTo(const LanguageWindow& c, std::ostream* os) { *os << c.Locale << " " << c.Window.Name; }

std::vector<LanguageWindow> LanguageWindows()
{
    std::vector<LanguageWindow> all;
    for (const char* locale : { "pt_BR", "de_DE", "fr_FR", "es_ES" })
        for (const FittingWindow& window : FittingWindows)
            all.push_back({ locale, window });
    return all;
}

class TranslatedWindow : public ::testing::TestWithParam<LanguageWindow> {
protected:
    void SetUp() override
    {
        const QLocale locale(QString::fromLatin1(GetParam().Locale));
        ASSERT_GE(InstallTranslations(*QCoreApplication::instance(), locale), 1);
        QLocale::setDefault(locale);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(TranslatedWindow, EveryTextFitsItsControl)
{
    EXPECT_EQ(MisfitsOf(GetParam().Window), std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::ValuesIn(LanguageWindows()),
    [](const auto& info) { return std::string(info.param.Locale) + "_" + info.param.Window.Name; });

} // namespace
} // namespace quorvane::test
