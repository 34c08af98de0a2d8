// PGN files in the game window: a collection opens the game chooser (its lines, its filter, its
// keys), a 10,000-game file opens and its chosen game is the one set up, the tags of a pasted or
// opened game come back in Copy game, and the game menu's Open and Save with the folder kept.
#include "app/GameChooser.h"
#include "app/MainWindow.h"
#include "chess/Pgn.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"
#include "tools/PgnCollection.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// Runs a real TForm1 on pasted, opened and saved PGN text and judges the outcome by the board's
// FEN, the clipboard, the recorded errors and the files on disk. The fixture builds the window in
// a temporary folder and answers its music, error and file-dialog callbacks itself, so a run needs
// no person. A modal chooser is driven from a zero-delay timer that is queued before the call that
// opens it, because that call comes back only when the chooser has closed. The table-driven suites
// share this fixture and differ only in the keys pressed or the step taken between paste and copy.
struct SilentMusic : TMusicService {
    void PlayFromStart(const QString&) override { }
    void Stop() override { }
};

// Five games: four with tags, the last without any.
constexpr const char* SmallCollection
    = "[Event \"Spring Open\"]\n[Date \"2026.03.01\"]\n[White \"Anna Alt\"]\n"
      "[Black \"Boris Bay\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n\n"
      "[Event \"Spring Open\"]\n[Date \"2026.03.02\"]\n[White \"Clara Cole\"]\n"
      "[Black \"Anna Alt\"]\n[Result \"0-1\"]\n\n1. d4 {a [note]} d5 0-1\n\n"
      "[Event \"Summer Cup\"]\n[Date \"2026.07.01\"]\n[White \"Dmitri Dorn\"]\n"
      "[Black \"Elena Eck\"]\n[Result \"1/2-1/2\"]\n\n1. c4 e5 2. g3 1/2-1/2\n\n"
      "[Event \"Summer Cup\"]\n[Date \"2026.07.02\"]\n[White \"Elena Eck\"]\n"
      "[Black \"Farid Fox\"]\n[Result \"*\"]\n\n1. Nf3 *\n\n"
      "1. b3 e5 2. Bb2 Nc6 *\n";

// The position after a game's moves, with its counters, as the window's Copy position gives it.
std::string PositionAfter(const std::string& pgn)
{
    PgnGame game;
    // Both calls return an error object on failure, so false means success. EXPECT lets the
    // function go on after a failure, and the FEN returned is then whatever the board holds.
    EXPECT_FALSE(ReadPgn(pgn, game));
    TChessGame board;
    EXPECT_FALSE(PlayPgnGame(board, game));
    return ToFenWithCounters(board);
}

// Cuts the move text of one game, counted from 0, out of SmallCollection, so that the expected
// position is worked out without the collection reader or the chooser.
std::string SmallGame(int index)
{
    const std::string all = SmallCollection;
    size_t at = 0;
    for (int i = 0; i <= index; ++i) {
        // "1. " with its blank occurs only where a game's moves start: the dates have no blank
        // after their dots. For index 1 the first pass finds "1. e4 ..." and moves on to its line
        // end, and the second finds "1. d4 {a [note]} d5 0-1" and returns that line.
        const size_t moves = all.find("1. ", at);
        const size_t end = all.find('\n', moves);
        if (i == index) return all.substr(moves, end - moves);
        at = end;
    }
    // Reached only for a negative index, since the loop returns as soon as i equals index.
    return {};
}

// The members are public because the lambdas in TagsRows are not members of the fixture, yet they
// call Move and PlayTwoPeople and use Form.
class PgnFiles : public ::testing::Test {
public:
    // Declared before Form, so it is destroyed after it: the folder with the settings and program
    // files is still there while the window goes down.
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    QStringList Errors;
    // What AskGameFile was asked, and what it answers.
    QStringList AskedFolders;
    // Set this before SavePgnFile or OpenPgnFile. One lambda answers both, as it ignores the bool
    // that it is given.
    QString Answer;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // missing folder.
        ASSERT_TRUE(Dir.isValid());
        Create();
    }

    // May be called again within a test: the new window uses the same folder and the same
    // Quorvane.ini, which is how a restart of the program is played out.
    void Create()
    {
        TForm1Setup setup;
        setup.ShowError = [this](const QString& m) { Errors << m; };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        setup.Music = std::make_unique<SilentMusic>();
        setup.AskGameFile = [this](bool, const QString& folder) {
            AskedFolders << folder;
            return Answer;
        };
        // The old window goes first. With the assignment alone, the new one would be built while
        // the old one still existed, both on the same settings file.
        Form.reset();
        Form = std::make_unique<TForm1>(std::move(setup));
        // An empty EndProgram lets a test close the window and carry on in the same process.
        Form->EndProgram = [] {};
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }
    // ASSERT_TRUE leaves only this helper, so after a refused move the test goes on with the
    // failure recorded.
    void Move(const char* from, const char* to) { ASSERT_TRUE(Board().MakeMove(Sq(from), Sq(to))); }

    // Index 0 is a person on both sides, so no computer reply can change the game under test. The
    // boxes are set before the button that starts the game. Calling it a second time starts a new
    // game.
    void PlayTwoPeople()
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1Click();
    }

    // WriteOnly empties a file that already has this name. The QFile closes on leaving the
    // function, so the bytes are on disk before the caller opens the path.
    QString Write(const QString& name, const std::string& text)
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return path;
    }

    // Goes through the real clipboard and so replaces any text that was put there for pasting.
    QString CopiedGame()
    {
        Form->CopyGame();
        return QGuiApplication::clipboard()->text();
    }

    // Opens the file; once the chooser is up, `drive` acts on it. Returns whether a chooser came.
    bool OpenWithChooser(const QString& path, const std::function<void(TGameChooser&)>& drive)
    {
        bool came = false;
        // Queued before OpenGameFile, whose modal event loop runs it. Queued afterwards, it would
        // come too late, as the call would already be waiting for the chooser.
        QTimer::singleShot(0, [&] {
            // The cast gives null both when no modal widget is up and when it is another dialog;
            // `came` then stays false.
            auto* chooser = dynamic_cast<TGameChooser*>(QApplication::activeModalWidget());
            if (!chooser) return;
            came = true;
            drive(*chooser);
            // A chooser still up after the keys is closed, so that the test goes on.
            if (chooser->isVisible()) chooser->reject();
        });
        // The error is dereferenced only for the failure message, which is built only when there
        // is an error.
        const auto error = Form->OpenGameFile(path);
        EXPECT_FALSE(error) << error->toStdString();
        return came;
    }
};

TEST_F(PgnFiles, ChooserListsEveryGameWithItsTagsAndNamesItsControls)
{
    const QString path = Write(QStringLiteral("five.pgn"), SmallCollection);
    // No key is pressed here, so the helper rejects the chooser at the end and no game is opened.
    EXPECT_TRUE(OpenWithChooser(path, [](TGameChooser& c) {
        const QAbstractItemModel* model = c.GameList->model();
        // The second game has "[note]" inside a comment, so a count of five also shows that a
        // bracket there does not start a new game. These are ASSERTs because the cells are read by
        // index below.
        ASSERT_EQ(model->rowCount(), 5);
        ASSERT_EQ(model->columnCount(), 5);
        QStringList headers;
        for (int col = 0; col < 5; ++col)
            headers << model->headerData(col, Qt::Horizontal).toString();
        EXPECT_EQ(headers,
            QStringList({ QStringLiteral("White"), QStringLiteral("Black"),
                QStringLiteral("Result"), QStringLiteral("Date"), QStringLiteral("Event") }));
        const auto line = [model](int row) {
            QStringList l;
            for (int col = 0; col < 5; ++col)
                l << model->index(row, col).data().toString();
            return l.join(QLatin1Char('|'));
        };
        // Rows count from 0, so this is the second game, with its cells in the order of the
        // headers.
        EXPECT_EQ(line(1), QStringLiteral("Clara Cole|Anna Alt|0-1|2026.03.02|Spring Open"));
        // The game without tags has four empty cells, and only the result column is filled, with
        // "*".
        EXPECT_EQ(line(4), QStringLiteral("||*||"));
        // The first game is chosen before any key is pressed, so Return alone can open it.
        EXPECT_EQ(c.ChosenGame(), 0);
        EXPECT_EQ(c.focusWidget(), c.FilterBox);
        EXPECT_EQ(c.FilterBox->accessibleName(), QStringLiteral("Filter"));
        EXPECT_EQ(c.GameList->accessibleName(), QStringLiteral("Games"));
        EXPECT_EQ(c.OpenButton->accessibleName(), QStringLiteral("Open"));
        EXPECT_EQ(c.CancelButton->accessibleName(), QStringLiteral("Cancel"));
    }));
}

struct ChooserRow {
    const char* Name;
    const char* Filter;
    // Sent after the filter has been typed, and to the filter box rather than the list, so the box
    // has to pass the arrows on.
    std::vector<Qt::Key> Keys;
    int Shown; // lines the filter leaves
    // Counts the games in the file from 0, not the lines left by the filter: with "elena" the
    // first line shown is game 2.
    int Opened; // the game opened, -1 for none
};

// GoogleTest finds this by its name and prints the row's name in a failure; without it the row
// would be shown as raw bytes.
void PrintTo(const ChooserRow& r, std::ostream* os) { *os << r.Name; }

// PgnFiles is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class ChooserKeys : public PgnFiles, public ::testing::WithParamInterface<ChooserRow> { };

TEST_P(ChooserKeys, OpenTheGameChosen)
{
    PlayTwoPeople();
    // One move off the start position, so a chooser that is cancelled can be told from one that
    // reset the board.
    ASSERT_TRUE(Board().MakeMove(Sq("h2"), Sq("h3")));
    const std::string before = ToFenWithCounters(Board());
    const QString path = Write(QStringLiteral("five.pgn"), SmallCollection);
    EXPECT_TRUE(OpenWithChooser(path, [](TGameChooser& c) {
        QTest::keyClicks(c.FilterBox, QString::fromUtf8(GetParam().Filter));
        EXPECT_EQ(c.ShownGames(), GetParam().Shown);
        for (Qt::Key key : GetParam().Keys)
            QTest::keyClick(c.FilterBox, key);
    }));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // With nothing opened, the FEN with its counters must be exactly the one taken before the file
    // was opened.
    if (GetParam().Opened < 0) {
        EXPECT_EQ(ToFenWithCounters(Board()), before);
    } else {
        EXPECT_EQ(ToFenWithCounters(Board()), PositionAfter(SmallGame(GetParam().Opened)));
    }
}

const ChooserRow ChooserRows[] = {
    { "ReturnOpensTheFirstGame", "", { Qt::Key_Return }, 5, 0 },
    { "ArrowsMoveFromTheFilterBox", "", { Qt::Key_Down, Qt::Key_Down, Qt::Key_Return }, 5, 2 },
    { "UpAgain", "", { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Enter }, 5, 1 },
    { "PageDownGoesToTheLast", "", { Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Return }, 5, 4 },
    { "FilterChoosesTheFirstMatch", "elena", { Qt::Key_Return }, 2, 2 },
    { "FilterIgnoresCase", "ELENA", { Qt::Key_Down, Qt::Key_Return }, 2, 3 },
    { "FilterReadsTheEvent", "summer cup", { Qt::Key_Down, Qt::Key_Up, Qt::Key_Return }, 2, 2 },
    { "FilterReadsTheResult", "0-1", { Qt::Key_Return }, 1, 1 },
    { "FilterReadsTheDate", "2026.07.02", { Qt::Key_Return }, 1, 3 },
    { "EscapeOpensNone", "", { Qt::Key_Down, Qt::Key_Escape }, 5, -1 },
    { "NothingMatchedNothingOpens", "zzz", { Qt::Key_Return, Qt::Key_Escape }, 0, -1 },
};

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(PgnFiles, ChooserKeys, ::testing::ValuesIn(ChooserRows),
    [](const auto& info) { return std::string(info.param.Name); });

// Beyond the old 4 MiB bound for a game file: 10,000 games, all listed, the filter picking out a
// hundred, and the game chosen in them set up with its moves and tags.
TEST_F(PgnFiles, TenThousandGamesAreListedAndTheChosenOneSetUp)
{
    std::vector<std::vector<SanMove>> moves;
    // Also hands back the moves of each game, so the expected position does not depend on reading
    // the PGN text again.
    const std::string text = tools::MakePgnCollection(10000, 20270105, &moves);
    // Keeps the test meaningful: should the generator write shorter games, this fails rather than
    // letting a small file pass as a large one.
    ASSERT_GT(text.size(), size_t(4 * 1024 * 1024));
    const QString path = Write(QStringLiteral("collection.pgn"), text);
    int listed = 0, filtered = 0;
    EXPECT_TRUE(OpenWithChooser(path, [&](TGameChooser& c) {
        listed = c.ShownGames();
        // Typed in lower case although the event is "Open 57", so the match ignores case on the
        // large file too.
        QTest::keyClicks(c.FilterBox, QStringLiteral("open 57"));
        filtered = c.ShownGames();
        // The filter puts the choice on its first match, so two Downs lead to the third.
        QTest::keyClick(c.FilterBox, Qt::Key_Down);
        QTest::keyClick(c.FilterBox, Qt::Key_Down);
        QTest::keyClick(c.FilterBox, Qt::Key_Return);
    }));
    EXPECT_EQ(listed, 10000);
    EXPECT_EQ(filtered, 100); // games 5600 ... 5699 of the event "Open 57"
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // The third of them, game 5602.
    FenPosition position = InitialPosition();
    // Games count from 1 and the vector from 0, so game 5602 is moves[5601]. The qualified name
    // picks the function that plays one move on a position, not the helper above that plays a
    // whole PGN.
    for (const SanMove& m : moves[5601])
        position = quorvane::PositionAfter(position, m);
    EXPECT_EQ(ToFenWithCounters(Board()), ToFen(position));
    EXPECT_TRUE(CopiedGame().contains(QStringLiteral("[Event \"Open 57\"]\n")));
    EXPECT_TRUE(CopiedGame().contains(QStringLiteral("[Round \"3\"]\n")));
}

TEST_F(PgnFiles, AGameOfTheCollectionThatCannotBeReadIsNamed)
{
    // The second game is broken on purpose: after 1. e4 e5 the king on e1 cannot reach e3 in one
    // move. The two games also stand without blank lines between tags and moves.
    const QString path = Write(
        QStringLiteral("cut.pgn"), "[White \"A\"]\n1. e4 *\n[White \"B\"]\n1. e4 e5 2. Ke3 *\n");
    bool came = false;
    // A timer of its own, because OpenWithChooser expects the file to open without an error.
    QTimer::singleShot(0, [&] {
        auto* chooser = dynamic_cast<TGameChooser*>(QApplication::activeModalWidget());
        if (!chooser) return;
        came = true;
        QTest::keyClick(chooser->FilterBox, Qt::Key_Down);
        QTest::keyClick(chooser->FilterBox, Qt::Key_Return);
    });
    const auto error = Form->OpenGameFile(path);
    EXPECT_TRUE(came);
    // Fatal, since the lines below dereference the error.
    ASSERT_TRUE(error);
    // The number in the message counts from 1: the line reached with one Down is game 2.
    EXPECT_TRUE(error->contains(QStringLiteral("cut.pgn, game 2"))) << error->toStdString();
    EXPECT_TRUE(error->contains(QStringLiteral("Ke3"))) << error->toStdString();
}

// ---- Tags kept ------------------------------------------------------------------------------

constexpr const char* Resigned = "[Event \"Club\"]\n[Site \"Here\"]\n[Date \"2025.05.05\"]\n"
                                 "[Round \"3\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n"
                                 "[Result \"1-0\"]\n[ECO \"C20\"]\n\n1. e4 e5 1-0\n";

struct TagsRow {
    const char* Name;
    const char* Pasted;
    // Runs between the paste and the copy and acts on the running test through its fixture. A row
    // with nullptr holds an empty function, which is skipped.
    std::function<void(PgnFiles&)> After;
    std::vector<const char*> Holds; // parts of the copied game
    std::vector<const char*> Lacks;
};

void PrintTo(const TagsRow& r, std::ostream* os) { *os << r.Name; }

class TagsKept : public PgnFiles, public ::testing::WithParamInterface<TagsRow> { };

TEST_P(TagsKept, InTheCopiedGame)
{
    PlayTwoPeople();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(GetParam().Pasted));
    Form->PasteGame();
    // A refused paste stops the test here; the checks below would otherwise describe the game that
    // was there before.
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    if (GetParam().After) GetParam().After(*this);
    const QString copied = CopiedGame();
    // A part is searched as one piece, so a row that lists several tag lines in one string also
    // fixes their order and that nothing stands between them.
    for (const char* part : GetParam().Holds)
        EXPECT_TRUE(copied.contains(QString::fromUtf8(part))) << part << " in\n"
                                                              << copied.toStdString();
    for (const char* part : GetParam().Lacks)
        EXPECT_FALSE(copied.contains(QString::fromUtf8(part))) << part << " in\n"
                                                               << copied.toStdString();
}

// Pasted 1. e4 e5 is not over on the board, so its 1-0 can come only from the text, and one
// further move turns it into "*". Qh4# gives 0-1 in both the tag and the move text. Names tell the
// source of a game: "Player" for one played here or set up from a position, "?" for pasted moves
// without tags.
const TagsRow TagsRows[] = {
    { "PastedGameKeepsItsTagsAndItsResignation", Resigned, nullptr,
        { "[Event \"Club\"]\n[Site \"Here\"]\n[Date \"2025.05.05\"]\n[Round \"3\"]\n"
          "[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n[ECO \"C20\"]\n",
            "\n1. e4 e5 1-0\n" },
        { "Player", "Casual game" } },
    { "SteppedBackTheRecordStillHoldsTheGame", Resigned,
        [](PgnFiles& t) { t.Form->SpeedButton4Click(); }, { "[Result \"1-0\"]", "1. e4 e5 1-0\n" },
        {} },
    { "MovesPlayedOnKeepTheTagsTheResultFollowsTheGame", Resigned,
        [](PgnFiles& t) { t.Move("g1", "f3"); },
        { "[White \"Ann\"]", "[ECO \"C20\"]", "[Result \"*\"]", "1. e4 e5 2. Nf3 *\n" },
        { "1-0" } },
    { "MateAfterTheLoadedGameIsTheGamesResult",
        "[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"*\"]\n\n1. f3 e5 2. g4 *\n",
        [](PgnFiles& t) { t.Move("d8", "h4"); },
        { "[White \"Ann\"]", "[Result \"0-1\"]", "2. g4 Qh4# 0-1\n" }, {} },
    { "ResignationAfterMovesPlayedOn", Resigned,
        [](PgnFiles& t) {
            // The move first takes the pasted 1-0 away; the resignation then has to put its own
            // 0-1 in both places.
            t.Move("g1", "f3");
            t.Form->EndGameBy(QStringLiteral("0-1"), QStringLiteral("White resigns"));
        },
        { "[White \"Ann\"]", "[Result \"0-1\"]", "2. Nf3 0-1\n" }, {} },
    { "ANewGameDropsTheTags", Resigned, [](PgnFiles& t) { t.PlayTwoPeople(); },
        { "[Event \"Casual game\"]", "[White \"Player\"]", "[Result \"*\"]" }, { "Ann", "C20" } },
    { "OpeningASavedGameDropsTheTags", Resigned,
        [](PgnFiles& t) {
            // Exec is replaced so that the dialog comes back at once as accepted, without being
            // shown.
            t.Form->FrmAbrir.Exec = [] { return int(QDialog::Accepted); };
            t.Form->SpeedButton12Click();
        },
        { "[White \"Player\"]" }, { "Ann" } },
    { "ACancelledOpenDialogKeepsThem", Resigned,
        [](PgnFiles& t) {
            // The same click with the dialog rejected must leave everything, the pasted result
            // included.
            t.Form->FrmAbrir.Exec = [] { return int(QDialog::Rejected); };
            t.Form->SpeedButton12Click();
        },
        { "[White \"Ann\"]", "1. e4 e5 1-0\n" }, {} },
    { "RestartDropsTheTags", Resigned, [](PgnFiles& t) { t.Form->SpeedButton14Click(); },
        { "[White \"Player\"]" }, { "Ann" } },
    { "APastedPositionIsAGamePlayedHere", "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", nullptr,
        { "[Event \"Casual game\"]", "[White \"Player\"]",
            "[FEN \"8/8/8/4k3/8/8/4P3/4K3 w - - 0 1\"]" },
        {} },
    { "MovesWithoutTagsAreOfPlayersUnknown", "1. e4 e5 *", nullptr,
        { "[Event \"?\"]", "[White \"?\"]", "[Black \"?\"]", "1. e4 e5 *" }, { "Player" } },
};

// A new fixture is built for each row, so the window and folder are fresh. Only the clipboard,
// which belongs to the application, carries over.
INSTANTIATE_TEST_SUITE_P(PgnFiles, TagsKept, ::testing::ValuesIn(TagsRows),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PgnFiles, OpenedSingleGameFileKeepsItsTagsWithoutAChooser)
{
    PlayTwoPeople();
    const QString path = Write(QStringLiteral("one.pgn"), Resigned);
    bool chooser = false;
    // Looks for a modal widget of whatever kind, not just the chooser.
    QTimer::singleShot(0, [&] { chooser = QApplication::activeModalWidget() != nullptr; });
    EXPECT_FALSE(Form->OpenGameFile(path));
    // With no modal loop the timer has not fired yet. This runs it while the local it writes to
    // still exists.
    QApplication::processEvents();
    EXPECT_FALSE(chooser);
    EXPECT_TRUE(CopiedGame().startsWith(QStringLiteral("[Event \"Club\"]\n[Site \"Here\"]")));
    EXPECT_TRUE(CopiedGame().endsWith(QStringLiteral("1. e4 e5 1-0\n")));
}

// ---- Open and Save from the game menu -------------------------------------------------------

TEST_F(PgnFiles, SaveWritesTheCopiedGameAndTheFolderIsRemembered)
{
    PlayTwoPeople();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(Resigned));
    Form->PasteGame();
    // The folder is made beforehand, so the save has only to create the file.
    QDir(Dir.path()).mkdir(QStringLiteral("games"));
    const QString folder = Dir.filePath(QStringLiteral("games"));
    Answer = folder + QStringLiteral("/club"); // no extension: ".pgn" is added
    Form->SavePgnFile();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // No folder is remembered yet, so the first question starts in the home folder. The whole list
    // is compared, which also shows that it was asked just once.
    EXPECT_EQ(AskedFolders, QStringList({ QDir::homePath() }));
    QFile saved(folder + QStringLiteral("/club.pgn"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), CopiedGame());
    // What is remembered is the folder of the file, without its name.
    EXPECT_EQ(Form->PgnFolder(), folder);

    // Opening asks in the same folder; the game saved comes back with its tags and result.
    PlayTwoPeople();
    // The new game has dropped the tags, so "Ann" below can come only from the file.
    Answer = folder + QStringLiteral("/club.pgn");
    Form->OpenPgnFile();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(AskedFolders.last(), folder);
    EXPECT_TRUE(CopiedGame().contains(QStringLiteral("[White \"Ann\"]")));
    EXPECT_TRUE(CopiedGame().endsWith(QStringLiteral("1. e4 e5 1-0\n")));

    // The folder outlives the window, in the settings (key PastaPgn).
    Form->close();
    QFile ini(Dir.filePath(QStringLiteral("Quorvane.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // PastaPgn has to be the last line of the file; a setting written after it would fail this
    // check.
    EXPECT_TRUE(
        QString::fromUtf8(ini.readAll()).endsWith(QStringLiteral("PastaPgn=%1\n").arg(folder)));
    // The new window can know the folder only from the settings file, as nothing else passes from
    // the closed one.
    Create();
    EXPECT_EQ(Form->PgnFolder(), folder);
    Answer.clear(); // the dialog cancelled: nothing happens
    Form->OpenPgnFile();
    EXPECT_EQ(AskedFolders.last(), folder);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PgnFiles, AFailedSaveIsToldByNameAndKeepsTheOldFile)
{
    PlayTwoPeople();
    const QString notAFolder = Write(QStringLiteral("plain.txt"), "a file, not a folder\n");
    // A path below an ordinary file cannot be created by any user, so this failure does not depend
    // on permissions.
    const auto error = Form->SaveGameFile(notAFolder + QStringLiteral("/game.pgn"));
    ASSERT_TRUE(error);
    // Only the start is compared, as the reason after the colon may differ between systems. The
    // name is given without its folder.
    EXPECT_TRUE(error->startsWith(QStringLiteral("Cannot save game.pgn: ")))
        << error->toStdString();

    // A folder by the name asked for stays what it was.
    QDir(Dir.path()).mkdir(QStringLiteral("taken.pgn"));
    EXPECT_TRUE(Form->SaveGameFile(Dir.filePath(QStringLiteral("taken.pgn"))));
    EXPECT_TRUE(QFileInfo(Dir.filePath(QStringLiteral("taken.pgn"))).isDir());

    // A disk that fills up halfway through the game (the process may write no file beyond 64
    // bytes): the old file stays whole and no half-written file is left beside it.
    const QString old = Write(QStringLiteral("old.pgn"), "[Event \"Old\"]\n\n1. d4 *\n");
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The old limit is kept here to be put back.
    rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. The hard one stays as it was, since a process without
    // privileges could not raise it again. 64 bytes are too few for this game: its Event, White,
    // Black and Result lines alone take 22 + 17 + 17 + 13 = 69.
    const rlimit full { 64, limit.rlim_max };
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    // The limit holds for the whole process, so it covers only this call and is lifted before any
    // check that could leave the test early.
    const auto fullDisk = Form->SaveGameFile(old);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ASSERT_TRUE(fullDisk);
    EXPECT_TRUE(fullDisk->startsWith(QStringLiteral("Cannot save old.pgn: ")))
        << fullDisk->toStdString();
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("[Event \"Old\"]\n\n1. d4 *\n"));
    // The trailing star also finds a temporary file whose name starts with the old one's.
    EXPECT_EQ(QDir(Dir.path()).entryList({ QStringLiteral("old.pgn*") }, QDir::Files),
        QStringList({ QStringLiteral("old.pgn") }));
}

} // namespace
} // namespace quorvane::test
