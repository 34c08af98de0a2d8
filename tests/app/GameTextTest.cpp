// Games in and out of the window: copying the game and the position, pasting a FEN or a PGN, a
// game file at start, the move list's menu, and the keyboard shortcuts (and that the manual page
// lists them).
#include "app/MainWindow.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane::test {
namespace {

struct SilentSound : TSoundService {
    int* Played;
    explicit SilentSound(int* played)
        : Played(played)
    {
    }
    void PlaySync(const QString&) override { ++*Played; }
    void PlayAsync(const QString&) override { ++*Played; }
};
// Calls are dropped without being counted, since no test here asks about music.
struct SilentMusic : TMusicService {
    void PlayFromStart(const QString&) override { }
    void Stop() override { }
};
struct CountingHelp : THelpService {
    int* Shown;
    explicit CountingHelp(int* shown)
        : Shown(shown)
    {
    }
    void ShowHelp(const QString&) override { ++*Shown; }
};

// A finished game of 33 half-moves with things a reader of PGN must step over: a comment in
// braces, a variation in brackets after 8. Nc3 and the mark $2. It has no Result tag, so the
// result can come only from the closing 1-0 or from the mate itself.
constexpr const char* OperaGame = "[Event \"Paris\"]\n[White \"Paul Morphy\"]\n\n"
                                  "1. e4 e5 2. Nf3 d6 3. d4 Bg4 {a comment} 4. dxe5 Bxf3 "
                                  "5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 (8. Qxb7) c6 "
                                  "9. Bg5 b5 $2 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 "
                                  "13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 "
                                  "17. Rd8# 1-0";

class GameText : public ::testing::Test {
protected:
    // Declared before Form and so destroyed after it: the program folder and the settings file
    // inside it last as long as the window that was given their paths.
    QTemporaryDir Dir;
    QString Program;
    std::unique_ptr<TForm1> Form;
    // One entry for each call of ShowError, in order. Tests that expect success check that it is
    // empty.
    QStringList Errors;
    int Sounds = 0, HelpShown = 0;

    // The services go into the setup before it is moved into the form. After the move the form
    // owns them, and the fixture sees their work only through its counters.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Program = test::MakeProgramFolder(Dir);
        TForm1Setup setup;
        setup.ShowError = [this](const QString& m) { Errors << m; };
        setup.ProgramFolder = Program;
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        setup.Sound = std::make_unique<SilentSound>(&Sounds);
        setup.Music = std::make_unique<SilentMusic>();
        setup.Help = std::make_unique<CountingHelp>(&HelpShown);
        Form = std::make_unique<TForm1>(std::move(setup));
        // Replaces the last step of quitting with nothing, so that a test which presses Ctrl+Q can
        // still look at the form afterwards.
        Form->EndProgram = [] {};
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }

    // Index 0 is "Player" in both boxes. The choices must be made before SpeedButton1Click, which
    // starts the game with them; with a person on both sides no computer reply gets between the
    // moves a test plays.
    void PlayTwoPeople()
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1Click();
    }

    // Takes moves of four characters with one separator between them, hence the step of 5. For
    // "e2e4 e7e5" (9 characters) i is 0 and then 5, and the loop ends at 10; an empty string plays
    // nothing. The moves go straight to the board, not through mouse or keys. A refused move ends
    // only this helper, and the calling test runs on with the failure recorded.
    void Play(const std::string& moves)
    {
        for (size_t i = 0; i + 4 <= moves.size(); i += 5)
            ASSERT_TRUE(Board().MakeMove(Sq(moves.substr(i, 2)), Sq(moves.substr(i + 2, 2))))
                << moves.substr(i, 4);
    }

    QStringList MoveList() const
    {
        QStringList l;
        for (int i = 0; i < Form->ListBox1->count(); ++i)
            l << Form->ListBox1->item(i)->text();
        return l;
    }

    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
    void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    // Keyboard shortcuts need an active window, so this must run before the first Press. The
    // assertion leaves only this helper if the window does not become active in time.
    void ShowActive()
    {
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        // The key goes to the native window, whose handle is null until the form has been shown.
        QTest::keyClick(Form->windowHandle(), key, mods);
        // Lets work that the key press has queued run before the test looks at the result.
        QApplication::processEvents();
    }
};

TEST_F(GameText, CopiesTheGameAfterTwoMovesAndThePosition)
{
    PlayTwoPeople();
    Play("e2e4 e7e5 g1f3 b8c6");
    Form->CopyGame();
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
    // The whole text is compared, so the order of the tags, the blank line before the moves and
    // the final line break all count. The star stands for a game still in progress.
    EXPECT_EQ(Clipboard(),
        QStringLiteral("[Event \"Casual game\"]\n[Site \"?\"]\n[Date \"%1\"]\n[Round \"-\"]\n"
                       "[White \"Player\"]\n[Black \"Player\"]\n[Result \"*\"]\n\n"
                       "1. e4 e5 2. Nf3 Nc6 *\n")
            .arg(date));
    // The clocks at the end of the FEN follow from the moves: two knight moves since the last pawn
    // move give 2, and White is about to play move 3.
    Form->CopyPosition();
    EXPECT_EQ(Clipboard(),
        QStringLiteral("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3"));
    // Stepping back copies the same game, and the position shown.
    Form->SpeedButton4Click();
    Form->CopyGame();
    EXPECT_TRUE(Clipboard().contains(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    Form->CopyPosition();
    EXPECT_EQ(Clipboard(),
        QStringLiteral("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"));
}

TEST_F(GameText, TheComputersSideCarriesItsLevelAndTheResultFollowsTheRules)
{
    PlayTwoPeople();
    Play("f2f3 e7e5 g2g4 d8h4");
    // The game is over, so the computer taking Black now makes no move.
    Board().SetSearchDepth(3);
    // The depth of 3 set before this is what appears as "Normal" in the Black tag. White stays
    // with a person and keeps the plain name.
    Board().SetComputerPlaysBlack(true);
    Form->CopyGame();
    EXPECT_TRUE(Clipboard().contains(QStringLiteral("[White \"Player\"]\n"
                                                    "[Black \"Computer (Normal)\"]\n"
                                                    "[Result \"0-1\"]\n")))
        << Clipboard().toStdString();
    EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("1. f3 e5 2. g4 Qh4# 0-1\n")));
}

TEST_F(GameText, PastedFenSetsUpThePositionAndTheComputerStaysAsChosen)
{
    PlayTwoPeople();
    Play("e2e4 e7e5");
    const QString fen = QStringLiteral("4k3/8/8/8/8/8/4P3/4K3 b - - 7 30");
    // The blanks in front and the line break behind are part of the test: text copied from
    // elsewhere often carries them, and the FEN must still be recognised.
    ASSERT_FALSE(Form->LoadGameText(QStringLiteral("  ") + fen + QStringLiteral("\n")));
    EXPECT_TRUE(MoveList().isEmpty());
    EXPECT_EQ(Form->PositionFen(), fen);
    // Black is to move in the pasted position, so a computer playing Black would answer at once.
    // Both sides were chosen as people and must remain so.
    EXPECT_FALSE(Board().ComputerPlaysBlack());
    EXPECT_FALSE(Board().ComputerPlaysWhite());
    EXPECT_TRUE(Form->Panel1->isEnabled());
    Play("e8d7");
    // The record now opens with a move by Black, so the 14 blanks fill the place where the move
    // number and White's move would stand.
    EXPECT_EQ(MoveList(), QStringList { QString(14, QLatin1Char(' ')) + QStringLiteral("E8-D7") });
    Form->CopyGame();
    EXPECT_TRUE(Clipboard().contains(
        QStringLiteral("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 7 30\"]\n")));
    // Numbering goes on from the FEN's move counter of 30, and the three dots show that Black
    // moves first.
    EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("\n30... Kd7 *\n")))
        << Clipboard().toStdString();
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(GameText, PastedPgnFillsTheRecordQuietlyAndStepsThroughIt)
{
    PlayTwoPeople();
    // Starting the game may already have made a sound, so the count is cleared here to measure the
    // paste alone.
    Sounds = 0;
    SetClipboard(QString::fromLatin1(OperaGame));
    Form->PasteGame();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Sounds, 0);
    const QStringList list = MoveList();
    // 17 moves by White and 16 by Black, since the game ends with White's mate. Moves from the
    // variation would raise the count.
    ASSERT_EQ(list.size(), 33);
    EXPECT_EQ(list.first(), QStringLiteral("1. E2-E4"));
    EXPECT_EQ(list.last(), QStringLiteral("17. D1-D8"));
    EXPECT_EQ(Form->PositionFen(),
        QStringLiteral("1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5 b k - 1 17"));
    // A mated side moves no more, as after a mate played on the board, and the status line
    // says so (it said "game in process").
    EXPECT_FALSE(Form->Panel1->isEnabled());
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Checkmate!"));
    // Taking back the mate gives White the move again, so the panel that was disabled by the mate
    // must be enabled.
    Form->SpeedButton4Click();
    EXPECT_TRUE(Form->Panel1->isEnabled());
    EXPECT_EQ(Form->PositionFen(),
        QStringLiteral("1n2kb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2KR4 w k - 0 17"));
    Form->SpeedButton5Click();
    // After stepping forward the board stands behind White's 17th move: the move number stays 17
    // until Black has replied, and White is not to move.
    EXPECT_EQ(Board().CurrentMove(), 17);
    EXPECT_FALSE(Board().WhiteToMove());
    Form->CopyGame();
    EXPECT_TRUE(Clipboard().contains(QStringLiteral("[Result \"1-0\"]")));
    EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("17. Rd8# 1-0\n")));
}

// Why is a part of the expected message, not all of it. In the threefold case the starting
// position stands on the board at first, again after 2... Ng8 and a third time after 4... Ng8, so
// the game is over before 5. e4 and that move is refused.
struct Refused {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from the other names in its table.
    const char* Name;
    const char* Text;
    const char* Why;
};

// GoogleTest finds this function by the type of its argument. Without it, a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.Name; }

class PasteRefused : public GameText, public ::testing::WithParamInterface<Refused> { };

// A refused paste must leave the running game whole. Position, move list and record length are
// noted or known before the paste and compared after it, and exactly one message may appear.
TEST_P(PasteRefused, ChangesNothingAndSaysWhy)
{
    PlayTwoPeople();
    Play("e2e4 e7e5");
    const QString before = Form->PositionFen();
    const QStringList list = MoveList();
    SetClipboard(QString::fromLatin1(GetParam().Text));
    Form->PasteGame();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QString::fromLatin1(GetParam().Why))) << Errors[0].toStdString();
    EXPECT_EQ(Form->PositionFen(), before);
    EXPECT_EQ(MoveList(), list);
    EXPECT_EQ(Board().LastMove(), 2);
}

// clang-format off
    const Refused RefusedCases[] = {
        { "Gibberish",      "what a nice day", "\"what\"" },
        { "BadFen",         "rnbqkbnr/pppppppp/8/8 w KQkq - 0 1", "position cannot be set up" },
        { "FenWithoutKing", "8/8/8/8/8/8/8/4K3 w - - 0 1", "kings" },
        { "SideNotToMoveInCheck", "4k3/8/8/8/8/8/8/4RK2 w - - 0 1", "in check" },
        { "FenPawnOnLastRank", "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
          "This position cannot be set up: there is a white pawn on A8, and no pawn can stand on "
          "the first or the last rank." },
        { "FenPawnOnFirstRank", "4k3/8/8/8/8/8/8/4K2p w - - 0 1", "black pawn on H1" },
        { "FenTagPawnOnFirstRank", "[FEN \"4k3/8/8/8/8/8/8/p3K3 b - - 0 1\"]\n\n*",
          "Black has a pawn on a1" },
        { "IllegalMove",    "1. e4 e5 2. Qxf7", "move 2. \"Qxf7\"" },
        { "Empty",          "", "neither" },
        { "ResultAlone",    "1/2-1/2", "\"1/2-1/2\" is only a game's result" },
        { "ResultAfterAComment", "{agreed} 1/2-1/2", "is only a game's result" },
        { "BrokenFen",      "rnbqkbnr/ppppXppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
          "position cannot be set up" },
        { "ThreefoldThenAMove",
          "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4", "the board refuses it" },
    };
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameText, PasteRefused, ::testing::ValuesIn(RefusedCases),
    [](const auto& info) { return std::string(info.param.Name); });

// With KQkq and only the rooks on a8 and h1, just "Kq" survives. The square d6 is dropped when a
// knight stands on d7, as the pawn on d5 cannot have come from there. It is also dropped with a
// bishop on f8 and the white king on a3: before d7-d5 that king would already have been in check
// with Black to move.
struct Kept {
    const char* Name;
    const char* Fen;
    const char* Copied; // what Copy position gives back
};

void PrintTo(const Kept& kept, std::ostream* out) { *out << kept.Fen; }

class PastedFen : public GameText, public ::testing::WithParamInterface<Kept> { };

// A FEN from outside keeps the castling rights and the en passant square that can apply, pasted
// or opened as a file: the board and its copy know no others.
TEST_P(PastedFen, KeepsOnlyTheRightsAndSquareThatCanApply)
{
    PlayTwoPeople();
    SetClipboard(QString::fromLatin1(GetParam().Fen));
    Form->PasteGame();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form->PositionFen(), QString::fromLatin1(GetParam().Copied));

    // Puts the starting position back between the two ways in. Otherwise the check after
    // OpenGameFile could pass on what the paste had left on the board.
    ASSERT_FALSE(Form->LoadGameText(
        QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")));
    const QString path = Dir.filePath(QStringLiteral("position.fen"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().Fen);
    file.close();
    ASSERT_FALSE(Form->OpenGameFile(path));
    EXPECT_EQ(Form->PositionFen(), QString::fromLatin1(GetParam().Copied));
}

// clang-format off
const Kept KeptCases[] = {
    { "CastlingOfBareKings", "4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1" },
    { "CastlingOfOneRookEach", "r3k3/8/8/8/8/8/8/4K2R b KQkq - 3 20",
      "r3k3/8/8/8/8/8/8/4K2R b Kq - 3 20" },
    { "EnPassantBehindAKnight", "4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1",
      "4k3/3n4/8/3pP3/8/8/8/4K3 w - - 0 1" },
    { "EnPassantOutOfAnImpossibleCheck", "4kb2/8/8/3pP3/8/K7/8/8 w - d6 0 1",
      "4kb2/8/8/3pP3/8/K7/8/8 w - - 0 1" },
    { "EnPassantThatCanApply", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
      "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameText, PastedFen, ::testing::ValuesIn(KeptCases),
    [](const auto& info) { return std::string(info.param.Name); });

// No game is started by hand here: OpenGameFile has to take the choices from the players panel,
// put the panel away and then load the file.
TEST_F(GameText, GameFileAtStartPlaysThePanelsChoicesFirst)
{
    const QString path = Dir.filePath(QStringLiteral("study.pgn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1. d4 d5 2. c4 *\n");
    // Closing writes out the buffered text, which must be on disk before the form opens the same
    // path.
    file.close();
    Form->ComboBox1->setCurrentIndex(0); // Player
    Form->ComboBox2->setCurrentIndex(0); // Player
    ASSERT_FALSE(Form->OpenGameFile(path));
    // The form is never shown in this test, so isVisible would be false whatever the panel's
    // state. isVisibleTo tells whether the panel would appear along with the form.
    EXPECT_FALSE(Form->Panel3->isVisibleTo(Form.get()));
    EXPECT_TRUE(Form->Panel4->isEnabled());
    EXPECT_EQ(MoveList().size(), 3);
    // c3 is given although no black pawn can capture there: a double step just played always
    // leaves its square in these FENs, and only squares that could not have arisen are dropped.
    EXPECT_EQ(Form->PositionFen(),
        QStringLiteral("rnbqkbnr/ppp1pppp/8/3p4/2PP4/8/PP2PPPP/RNBQKBNR b KQkq c3 0 2"));

    const QString fenPath = Dir.filePath(QStringLiteral("ending.fen"));
    QFile fenFile(fenPath);
    ASSERT_TRUE(fenFile.open(QIODevice::WriteOnly));
    fenFile.write("8/8/8/8/8/k7/8/K6R w - - 0 60\n");
    fenFile.close();
    // The panel is already down now, so this second file replaces a game in progress.
    ASSERT_FALSE(Form->OpenGameFile(fenPath));
    EXPECT_EQ(Form->PositionFen(), QStringLiteral("8/8/8/8/8/k7/8/K6R w - - 0 60"));
}

// Covers a file that does not exist and one that opens but holds an illegal move, as the king
// cannot get from e1 to e3. The message must name the file, and for the illegal move the move too.
TEST_F(GameText, GameFileThatCannotBeTakenLeavesThePanelUp)
{
    const auto missing = Form->OpenGameFile(Dir.filePath(QStringLiteral("gone.pgn")));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->contains(QStringLiteral("gone.pgn")));
    const QString path = Dir.filePath(QStringLiteral("bad.pgn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1. e4 e5 2. Ke3 *\n");
    file.close();
    const auto bad = Form->OpenGameFile(path);
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->contains(QStringLiteral("bad.pgn")));
    EXPECT_TRUE(bad->contains(QStringLiteral("Ke3")));
    EXPECT_TRUE(Form->Panel3->isVisibleTo(Form.get()));
}

// Paths that are no game file: refused at once with the reason, the players panel still up. Before,
// a pipe nobody writes to held the window for ever and an endless device filled the memory.
struct NotAGameFileCase {
    const char* Name;
    const char* Reason;
    // A function and not a finished path, because the parameters are made before a test has its
    // temporary folder. The test calls it with that folder, and it creates whatever the case needs
    // there.
    std::function<QString(const QDir&)> Make;
};

void PrintTo(const NotAGameFileCase& c, std::ostream* os) { *os << c.Name; }

class NotAGameFile : public GameText, public ::testing::WithParamInterface<NotAGameFileCase> { };

TEST_P(NotAGameFile, IsRefusedAtOnce)
{
    alarm(20); // a read that waits or never ends stops the test here
    const QString path = GetParam().Make(QDir(Dir.path()));
    const auto error = Form->OpenGameFile(path);
    // Cancels the pending alarm. Left running, it would end the whole test process during some
    // later test.
    alarm(0);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QFileInfo(path).fileName())) << error->toStdString();
    EXPECT_TRUE(error->contains(QLatin1String(GetParam().Reason))) << error->toStdString();
    EXPECT_TRUE(Form->Panel3->isVisibleTo(Form.get()));
}

INSTANTIATE_TEST_SUITE_P(GameText, NotAGameFile,
    ::testing::Values(NotAGameFileCase { "NamedPipeNobodyWrites", "named pipe",
                          [](const QDir& d) {
                              // The pipe carries the ending of a game file, so its name alone does
                              // not give it away; the form has to look at what kind of file it is.
                              const QString path = d.filePath(QStringLiteral("game.pgn"));
                              ::mkfifo(QFile::encodeName(path).constData(), 0600);
                              return path;
                          } },
        NotAGameFileCase {
            "EndlessZeros", "device", [](const QDir&) { return QStringLiteral("/dev/zero"); } },
        NotAGameFileCase { "EndlessRandomBytes", "device",
            [](const QDir&) { return QStringLiteral("/dev/urandom"); } },
        NotAGameFileCase { "Folder", "folder",
            [](const QDir& d) {
                d.mkdir(QStringLiteral("games.pgn"));
                return d.filePath(QStringLiteral("games.pgn"));
            } },
        // Sparse files: nothing is written, and nothing may be read.
        NotAGameFileCase { "FarTooLarge", "too large",
            [](const QDir& d) {
                const QString path = d.filePath(QStringLiteral("huge.pgn"));
                QFile file(path);
                // Growing an empty file sets its length to 1 GiB without writing data, so the case
                // stays quick and takes next to no disk space.
                if (file.open(QIODevice::WriteOnly)) file.resize(qint64(1) << 30);
                return path;
            } },
        NotAGameFileCase { "JustOverTheBound", "too large",
            [](const QDir& d) {
                const QString path = d.filePath(QStringLiteral("large.pgn"));
                QFile file(path);
                // The size comes from the form's own constant, so the case moves with the bound
                // and stays one byte over it.
                if (file.open(QIODevice::WriteOnly)) file.resize(TForm1::MaxGameFileSize + 1);
                return path;
            } }),
    [](const ::testing::TestParamInfo<NotAGameFileCase>& info) {
        return std::string(info.param.Name);
    });

TEST_F(GameText, MoveListMenuCopiesAndPastes)
{
    PlayTwoPeople();
    Play("e2e4");
    // The caller owns the returned menu, so it is held in a unique_ptr for the length of the test.
    std::unique_ptr<QMenu> menu(Form->CreateMoveListMenu());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Copy game"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Copy position"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Paste"));
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // trigger runs the action as a click would, without opening the menu.
    actions[1]->trigger();
    EXPECT_EQ(
        Clipboard(), QStringLiteral("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
    actions[0]->trigger();
    EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("1. e4 *\n")));
    // With this policy Qt sends a signal when a context menu is asked for, which is how the list
    // can show a menu of its own.
    EXPECT_EQ(Form->ListBox1->contextMenuPolicy(), Qt::CustomContextMenu);
}

// Qt offers a button's own text to screen readers when no accessible name is set, so only buttons
// whose text says nothing need one.
TEST_F(GameText, GlyphButtonsAreNamedForScreenReaders)
{
    EXPECT_EQ(Form->SpeedButton4->accessibleName(), QStringLiteral("Move back"));
    EXPECT_EQ(Form->SpeedButton5->accessibleName(), QStringLiteral("Move forward"));
    EXPECT_EQ(Form->SpeedButton13->accessibleName(), QStringLiteral("New game"));
    EXPECT_EQ(Form->SpeedButton12->accessibleName(), QStringLiteral("load a saved game"));
    // A captioned button keeps its caption as its name.
    EXPECT_TRUE(Form->SpeedButton18->accessibleName().isEmpty());
}

TEST_F(GameText, ShortcutsActAsTheButtonsOnlyWithNoPanelUp)
{
    ShowActive();
    // The players panel is up: nothing acts, not even Help or a paste.
    SetClipboard(QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    Press(Qt::Key_F1, Qt::NoModifier);
    Press(Qt::Key_V);
    EXPECT_EQ(HelpShown, 0);
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));

    PlayTwoPeople();
    Play("e2e4 e7e5");
    Press(Qt::Key_Z);
    EXPECT_EQ(Board().CurrentMove(), 1);
    EXPECT_FALSE(Board().WhiteToMove());
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Board().CurrentMove(), 2);
    // Ctrl+Z and Ctrl+Y must cancel out. The step back makes sure there is a move for Ctrl+Y to
    // bring back.
    Press(Qt::Key_Z);
    Press(Qt::Key_Y);
    EXPECT_EQ(Board().CurrentMove(), 2);
    Press(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(HelpShown, 1);
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(),
        QStringLiteral("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"));
    SetClipboard(QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    Press(Qt::Key_V);
    EXPECT_EQ(Form->PositionFen(), QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    Press(Qt::Key_R);
    // Restart goes to the normal starting position, not to the FEN that was pasted just before.
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));

    // New game brings the players panel up; then Restart waits for it to go down.
    Press(Qt::Key_N);
    EXPECT_TRUE(Form->Panel3->isVisible());
    Play("e2e4");
    Press(Qt::Key_R);
    // The record still ends after 1. e4 with Black to move, so Ctrl+R did nothing while the panel
    // was up.
    EXPECT_EQ(Board().LastMove(), 1);
    EXPECT_FALSE(Board().LastWhiteToMove());
    // Shortcuts act only with no panel up, so this click has to come before the key for Quit.
    Form->SpeedButton2Click();
    // Quit takes the close button's path: the shut-down sequence runs.
    Press(Qt::Key_Q);
    EXPECT_TRUE(Form->ShutDown());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// The keys the manual page's KEYS section names: the terms of its .TP entries (".B F1",
// ".BR Ctrl+Shift+Z \", \" Ctrl+Y").
QStringList ManualPageKeys()
{
    // The path is fixed when the test is built, so the source tree must still be there when it
    // runs. EXPECT is used because ASSERT cannot leave a function that returns a value; if the
    // page does not open, the list comes back empty and the caller stops on that.
    QFile page(QStringLiteral(QUORVANE_SOURCE_DIR "/packaging/quorvane.6.in"));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    QStringList keys;
    bool inKeys = false;
    for (int i = 0; i < lines.size(); ++i) {
        // Each section heading decides anew, so entries under other headings are passed over. The
        // heading must match exactly.
        if (lines[i].startsWith(QLatin1String(".SH")))
            inKeys = lines[i] == QLatin1String(".SH KEYS");
        if (!inKeys || lines[i] != QLatin1String(".TP") || i + 1 == lines.size()) continue;
        QString term = lines[i + 1];
        // Strips the font macro at the start and any quoted separators. From .BR Ctrl+Shift+Z ", "
        // Ctrl+Y two keys and some blanks remain, and the split below drops the empty pieces.
        term.remove(QRegularExpression(QStringLiteral("^\\.BR? |\"[^\"]*\"")));
        keys << term.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return keys;
}

TEST_F(GameText, TheManualPageListsEveryShortcut)
{
    const QStringList documented = ManualPageKeys();
    ASSERT_FALSE(documented.isEmpty()) << "no KEYS section in the manual page";
    const QList<QShortcut*> shortcuts = Form->findChildren<QShortcut*>();
    // Without this check the loop would pass on a window that has no shortcuts at all.
    ASSERT_FALSE(shortcuts.isEmpty());
    for (const QShortcut* shortcut : shortcuts) {
        // The portable form does not depend on the language or platform, so it can be compared
        // with the fixed spelling in the page.
        const QString key = shortcut->key().toString(QKeySequence::PortableText);
        EXPECT_TRUE(documented.contains(key))
            << key.toStdString() << " is not in the manual page's KEYS section ("
            << documented.join(QLatin1Char(' ')).toStdString() << ")";
    }
}

} // namespace
} // namespace quorvane::test
