// Ending a game from the game menu: resigning by each side against the computer and between two
// people, a draw offered to the computer (weighed by its own search) and to the other person, a
// draw claimed after fifty moves without a capture or a pawn move, when each entry can act, and
// the end of a game told to screen readers with its result.
#include "app/DrawOffer.h"
#include "app/MainWindow.h"
#include "support/AccessibilityRecorder.h"
#include "support/BoardTestSupport.h"
#include "support/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Drives a real main window through games that end by resignation, by an agreed or claimed draw,
// or on the board itself, and checks the status line, the move list, the PGN text and what screen
// readers are told. The fixture builds the window on a temporary program folder; Start chooses the
// players and the position, Play puts moves on the board, and Trigger acts through a newly built
// menu. ExpectEnded and ExpectGoesOn then judge the outcome. Recorders are made after the opening
// moves, because the tests compare their whole list of changes and earlier ones would spoil it.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quorvane::test {
namespace {

// The ampersand marks the mnemonic and is part of the text that QAction::text() gives back.
// Entries are found by comparing this text whole, so a moved ampersand makes a lookup fail just as
// a changed word does.
const QString Resign = QStringLiteral("&Resign");
const QString OfferDraw = QStringLiteral("Offer a &draw");
const QString ClaimDraw = QStringLiteral("C&laim a draw");

// The first two name the person's colour, so the computer has the other side: PersonBlack means
// that the computer plays White. Start turns these values into the board's two computer flags.
enum class Players { PersonWhite, PersonBlack, TwoPeople, TwoComputers };

class GameEnding : public ::testing::Test {
protected:
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window's program folder and settings file lie in here.
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form;
    // The draw questions asked through the hook, in order. It stays empty when AskWithHook is
    // false, as the hook is then not set.
    QStringList DrawQuestions;
    // Read at the moment the hook is called, not when the window is built, so a test may set it at
    // any time before it offers the draw.
    bool DrawAnswer = false;
    // Looked at once, in MakeForm. A fixture that wants the real dialog must clear it before
    // GameEnding::SetUp runs; later it changes nothing for the window already built.
    bool AskWithHook = true;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        MakeForm();
    }
    // Replaces the window held in Form by a new one on the same folder. Besides SetUp, the test
    // that closes the window calls it, because TearDown reads through Form.
    void MakeForm()
    {
        TForm1Setup setup;
        setup.ShowError = [](const QString&) {};
        // Left unset, the hook gives way to the window's own dialog, which the DrawOfferDialog
        // tests rely on.
        if (AskWithHook)
            setup.AskForDraw = [this](const QString& q) {
                DrawQuestions << q;
                return DrawAnswer;
            };
        setup.ProgramFolder = test::MakeProgramFolder(Dir);
        // The settings file lies in the temporary folder, so a test neither reads nor changes the
        // settings of a program in use on the same machine.
        setup.SettingsPath = Dir.filePath(QStringLiteral("Quorvane.ini"));
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
    }
    void TearDown() override
    {
        // A search may still be running when a test ends, so it is stopped before the fixture's
        // members are destroyed.
        if (Form->ChessBrd1) Form->ChessBrd1->StopThinking();
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }

    // Play with these players at a level (0 ... 4), then the position the FEN gives, if any.
    // The computer is kept from moving by itself: the tests play its moves.
    void Start(Players players, int level = 0, const char* fen = nullptr)
    {
        // For PersonBlack this gives computerWhite true and computerBlack false; for TwoPeople
        // both are false, and for TwoComputers both are true.
        const bool computerWhite
            = players == Players::PersonBlack || players == Players::TwoComputers;
        const bool computerBlack
            = players == Players::PersonWhite || players == Players::TwoComputers;
        // Both player boxes go back to their first entry before a computer is chosen, so the
        // result does not hang on what they held before.
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->ComboBox4->setCurrentIndex(level);
        if (players != Players::TwoPeople) Form->ComboBox2->setCurrentIndex(1); // some computer
        Form->SpeedButton1Click();
        // The second box was set to a computer whichever side it should play, so the true sides
        // are set here, after the button has begun the game.
        SetComputer(computerWhite, computerBlack);
        // Levels count from 0 and depths from 1: level 0 searches to depth 1, level 4 to depth 5.
        Board().SetSearchDepth(level + 1);
        Board().SetAnimateMoves(false); // no slides: the moves come at once
        if (fen) {
            // Pasted with nobody to answer, then the players set again.
            SetComputer(false, false);
            // LoadGameText returns an optional that is empty on success, hence ASSERT_FALSE. The
            // FEN is streamed so that a failure tells which position was refused.
            ASSERT_FALSE(Form->LoadGameText(QString::fromLatin1(fen)).has_value()) << fen;
            SetComputer(computerWhite, computerBlack);
        }
    }
    // Both flags change between BeginLoading and EndLoading, and the search is stopped last.
    // Stopping it earlier would leave alone a search that the new players might set off, and the
    // computer could then move in the middle of a test.
    void SetComputer(bool white, bool black)
    {
        Board().BeginLoading();
        Board().SetComputerPlaysWhite(white);
        Board().SetComputerPlaysBlack(black);
        Board().EndLoading();
        Board().StopThinking();
    }
    // Moves "e2e4 e7e5 ..." played on the board whoever plays them.
    void Play(const std::string& moves)
    {
        // A move takes four characters and a space, hence the step of 5. For "e2e4 e7e5", nine
        // characters long, i is 0 and then 5, giving e2 to e4 and e7 to e5, and 10 ends the loop.
        // An empty string plays nothing, and one space at the end does no harm.
        for (size_t i = 0; i + 4 <= moves.size(); i += 5) {
            ASSERT_TRUE(Board().ExecuteMove(Sq(moves.substr(i, 2)), Sq(moves.substr(i + 2, 2))))
                << moves.substr(i, 4);
        }
    }

    // The caller owns the menu. Its entries are enabled or greyed as the game stood when it was
    // built, so a menu kept from before a move tells nothing about the game after it; the helpers
    // below build one for each question.
    std::unique_ptr<QMenu> Menu() { return std::unique_ptr<QMenu>(Form->CreateGameMenu()); }
    // A missing entry records a failure besides returning false. Without that,
    // EXPECT_FALSE(Enabled(...)) would pass for an entry that had been renamed or removed.
    bool Enabled(const QString& text)
    {
        auto menu = Menu();
        for (QAction* a : menu->actions())
            if (a->text() == text) return a->isEnabled();
        ADD_FAILURE() << "no entry " << text.toStdString();
        return false;
    }
    // Insists that the entry is enabled before it triggers it, so a test cannot act through an
    // entry that a person could not choose. It returns void because ASSERT_TRUE and FAIL leave by
    // a plain return. The menu lives until trigger() comes back, even when that runs a modal
    // dialog.
    void Trigger(const QString& text)
    {
        auto menu = Menu();
        for (QAction* a : menu->actions())
            if (a->text() == text) {
                ASSERT_TRUE(a->isEnabled()) << text.toStdString();
                a->trigger();
                return;
            }
        FAIL() << "no entry " << text.toStdString();
    }
    // Lets the computer's answer to a draw offer arrive (bounded: a slow build takes longer).
    void AwaitDrawAnswer()
    {
        QElapsedTimer t;
        t.start();
        // qWait handles events for 5 ms at a time, which lets an answer from the search reach the
        // window. When no offer is being weighed the loop ends at once, and after 60 seconds the
        // assertion below turns the wait into a failure.
        while (Form->WeighingDrawOffer() && t.elapsed() < 60000)
            QTest::qWait(5);
        ASSERT_FALSE(Form->WeighingDrawOffer());
        // Events posted just as the weighing ended are handled here, before the caller looks at
        // the window.
        QApplication::processEvents();
    }
    // Counts from 1 at the end of the list: with five lines, fromEnd 1 is item(4) and fromEnd 2 is
    // item(3). It must lie between 1 and the number of lines, since item() gives null outside the
    // list.
    QString LastListLine(int fromEnd = 1)
    {
        return Form->ListBox1->item(Form->ListBox1->count() - fromEnd)->text();
    }
    // The status line and the move list show the text whole.
    void ExpectShownWhole(const QString& text)
    {
        // Measures the text in the label's own font against the label's width. Comparing text()
        // alone would not notice words that are cut off on the screen.
        EXPECT_LE(QFontMetrics(Form->Label1->font()).horizontalAdvance(text), Form->Label1->width())
            << text.toStdString();
        // The viewport is the part of the list inside its frame and scroll bars; four pixels of it
        // are kept free.
        EXPECT_LE(QFontMetrics(Form->ListBox1->font()).horizontalAdvance(text),
            Form->ListBox1->viewport()->width() - 4)
            << text.toStdString();
    }
    // Expects the result in three places: as the window's own record, as words in the status line
    // and the list, and as the marker that closes the PGN text. The board must be disabled with no
    // search left running.
    void ExpectEnded(const QString& result, const QString& how)
    {
        ExpectShownWhole(how);
        EXPECT_EQ(Form->EndedResult(), result);
        EXPECT_EQ(Form->Label1->text(), how);
        // The words stand in the last line but one of the list, so one more line must follow them.
        EXPECT_EQ(LastListLine(2), how);
        EXPECT_FALSE(Form->Panel1->isEnabled());
        EXPECT_TRUE(Form->GamePgn().trimmed().endsWith(result)) << Form->GamePgn().toStdString();
        EXPECT_FALSE(Board().Thinking());
        // A game that has ended can be neither resigned, nor offered, nor claimed again. Enabled
        // builds a new menu each time, so this sees the state after the end.
        for (const QString& entry : { Resign, OfferDraw, ClaimDraw })
            EXPECT_FALSE(Enabled(entry)) << entry.toStdString();
    }
    // The counterpart of ExpectEnded: no result is kept, the board takes moves, and the PGN text
    // closes with "*", the standard's marker for an unfinished game. The status line is left to
    // the callers, because its words differ between them.
    void ExpectGoesOn()
    {
        EXPECT_TRUE(Form->EndedResult().isEmpty());
        EXPECT_TRUE(Form->Panel1->isEnabled());
        EXPECT_TRUE(Form->GamePgn().trimmed().endsWith(QStringLiteral("*")));
    }
};

// ---- Resign ---------------------------------------------------------------------------------

struct ResignRow {
    // Also serves as the last part of the test's name, so it must be unique in its suite and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char* Name;
    Players Who;
    std::string Moves; // played before the resignation
    QString Result;
    std::pair<QString, QString> How; // shown, and told to screen readers
};

// GoogleTest finds a printer through the namespace of the argument's type, so this one has to
// stand beside its struct, while the one for QString stands outside any namespace. Failures then
// name the row instead of dumping its bytes.
void PrintTo(const ResignRow& r, std::ostream* os) { *os << r.Name; }

class Resigning : public GameEnding, public ::testing::WithParamInterface<ResignRow> { };

TEST_P(Resigning, EndsTheGameWithTheOpponentsWin)
{
    const ResignRow& r = GetParam();
    Start(r.Who);
    Play(r.Moves);
    // Made after the moves, so that the changes of the status line they caused are not in its
    // list. The comparison at the end then proves that the resignation was told exactly once.
    TAccessibilityRecorder recorder;
    Trigger(Resign);
    ExpectEnded(r.Result, r.How.first);
    // Told once, with the result.
    EXPECT_EQ(recorder.NameChanges(Form->Label1), std::vector<QString> { r.How.second });
}

// The first string is what the window shows, the second what screen readers hear. The side that
// resigns loses, so White's resignation goes with 0-1.
const std::pair<QString, QString> WhiteResigns
    = { QStringLiteral("White resigns: 0-1"), QStringLiteral("White resigns. Black wins.") };
const std::pair<QString, QString> BlackResigns
    = { QStringLiteral("Black resigns: 1-0"), QStringLiteral("Black resigns. White wins.") };

// Against the computer it is the person who resigns, whoever is to move; between two people it is
// the side to move. After "e2e4" alone Black is to move: with PersonWhite the game still ends 0-1
// for White's resignation, with TwoPeople it ends 1-0 for Black's.
INSTANTIATE_TEST_SUITE_P(EachSideAndMode, Resigning,
    ::testing::Values(ResignRow { "PersonAsWhiteOnItsTurn", Players::PersonWhite, "e2e4 e7e5",
                          QStringLiteral("0-1"), WhiteResigns },
        ResignRow { "PersonAsWhiteWhileTheComputerIsToMove", Players::PersonWhite, "e2e4",
            QStringLiteral("0-1"), WhiteResigns },
        ResignRow { "PersonAsBlackOnItsTurn", Players::PersonBlack, "e2e4", QStringLiteral("1-0"),
            BlackResigns },
        ResignRow { "PersonAsBlackBeforeTheComputersFirstMove", Players::PersonBlack, "",
            QStringLiteral("1-0"), BlackResigns },
        ResignRow { "TwoPeopleWhiteToMove", Players::TwoPeople, "e2e4 e7e5", QStringLiteral("0-1"),
            WhiteResigns },
        ResignRow { "TwoPeopleBlackToMove", Players::TwoPeople, "e2e4", QStringLiteral("1-0"),
            BlackResigns }),
    [](const auto& info) { return std::string(info.param.Name); });

// Start leaves every search stopped, so this test starts one by hand. What matters in ExpectEnded
// here is that the board is no longer thinking once the resignation is through.
TEST_F(GameEnding, AResignationStopsTheComputersSearch)
{
    Start(Players::PersonWhite, 4);
    Play("e2e4");
    Board().StartThinking(); // the computer (Black) thinks at its deepest level
    Trigger(Resign);
    ExpectEnded(QStringLiteral("0-1"), WhiteResigns.first);
}

// ---- Offer a draw to the computer -----------------------------------------------------------

struct ComputerOfferRow {
    const char* Name;
    Players Who;
    // An index from 0 to 4, which Start also turns into the search depth.
    int Level;
    const char* Fen; // the person to move
    // Whether the computer takes the draw; this chooses the expected words and whether the game
    // must be over.
    bool Accepted;
};

void PrintTo(const ComputerOfferRow& r, std::ostream* os) { *os << r.Name; }

class OfferToTheComputer : public GameEnding,
                           public ::testing::WithParamInterface<ComputerOfferRow> { };

// Follows one offer through its two stages: the entry is greyed while the computer weighs it, then
// the answer either ends the game or leaves it running with the entry open again.
TEST_P(OfferToTheComputer, IsTakenWithinAThirdOfAPawnOfEqualOrWorseForIt)
{
    const ComputerOfferRow& r = GetParam();
    Start(r.Who, r.Level, r.Fen);
    ASSERT_TRUE(Enabled(OfferDraw));
    TAccessibilityRecorder recorder;
    Trigger(OfferDraw);
    EXPECT_FALSE(Enabled(OfferDraw)); // while it weighs the offer
    AwaitDrawAnswer();
    const QString how
        = r.Accepted ? QStringLiteral("Draw agreed.") : QStringLiteral("Draw declined.");
    // An accepted draw is told in the words that are shown. A declined one is told in a sentence
    // that names the computer, while the window shows the shorter text.
    const QString told = r.Accepted ? how : QStringLiteral("The computer declines the draw.");
    if (r.Accepted) {
        ExpectEnded(QStringLiteral("1/2-1/2"), how);
    } else {
        EXPECT_EQ(Form->Label1->text(), how);
        ExpectShownWhole(how);
        ExpectGoesOn();
        EXPECT_TRUE(Enabled(OfferDraw)); // it may be offered again
    }
    // Two changes in this order and no more: the offer itself, then the answer.
    EXPECT_EQ(recorder.NameChanges(Form->Label1),
        (std::vector<QString> { QStringLiteral("Draw offered\u2026"), told }));
}

// In every row the side to move is the person, as the offer is closed on the computer's turn. The
// material decides the expected answer: with four pawns against three the computer declines at
// level 0 and at level 4 alike, and with three against four, as White, it accepts. The other rows
// are level or a whole queen apart.
INSTANTIATE_TEST_SUITE_P(ClearPositions, OfferToTheComputer,
    ::testing::Values(ComputerOfferRow { "StartPositionNovice", Players::PersonWhite, 0,
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true },
        ComputerOfferRow { "EqualPawnsMaster", Players::PersonWhite, 4,
            "4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1", true },
        ComputerOfferRow { "ComputerAQueenDownMaster", Players::PersonWhite, 4,
            "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", true },
        ComputerOfferRow { "ComputerAPawnDownAsWhite", Players::PersonBlack, 2,
            "4k3/pppp4/8/8/8/8/PPP5/4K3 b - - 0 1", true },
        ComputerOfferRow { "ComputerAPawnUpNovice", Players::PersonWhite, 0,
            "4k3/pppp4/8/8/8/8/PPP5/4K3 w - - 0 1", false },
        ComputerOfferRow { "ComputerAPawnUpMaster", Players::PersonWhite, 4,
            "4k3/pppp4/8/8/8/8/PPP5/4K3 w - - 0 1", false },
        ComputerOfferRow { "ComputerAQueenUpAsWhite", Players::PersonBlack, 3,
            "4k3/8/8/8/8/8/8/3QK3 b - - 0 1", false }),
    [](const auto& info) { return std::string(info.param.Name); });

// What the person does while the computer weighs an offer it would take (it stands a queen down,
// or the start position): the offer is withdrawn, and its answer, on its way or not, is not taken.
struct WithdrawRow {
    const char* Name;
    // Null stands for the usual start position, because Start then pastes nothing.
    const char* Fen;
    std::string Moves; // before the offer
    // Takes the base fixture, as std::function needs one type for all the rows. The MEANWHILE
    // macro casts it back to the class that opens the members the steps need.
    std::function<void(GameEnding&)> Meanwhile;
};

void PrintTo(const WithdrawRow& r, std::ostream* os) { *os << r.Name; }

// The steps are lambdas outside the class and cannot reach protected members. The using
// declaration and Window() open just what they call.
class Withdrawing : public GameEnding, public ::testing::WithParamInterface<WithdrawRow> {
public:
    using GameEnding::Board;
    TForm1& Window() { return *Form; }
};

TEST_P(Withdrawing, TheOfferGoesWithWhatThePersonDoesMeanwhile)
{
    const WithdrawRow& r = GetParam();
    Start(Players::PersonWhite, 4, r.Fen);
    Play(r.Moves);
    Trigger(OfferDraw);
    // Runs straight after the offer, with no wait in between, so the person acts before the test
    // has let an answer be handled.
    r.Meanwhile(*this);
    // After a move by the person it is the computer's turn, and a reply of its own would disturb
    // the checks below.
    Board().StopThinking();
    AwaitDrawAnswer();
    // The wait above returns at once when the offer is already withdrawn. These 20 ms let an
    // answer that was still on its way arrive, so that taking it by mistake would show.
    QTest::qWait(20);
    ExpectGoesOn();
    // Only the wrong text is ruled out, as the right one differs from row to row: a move, a step
    // back and a new game need not leave the same words.
    EXPECT_NE(Form->Label1->text(), QStringLiteral("Draw agreed."));
}

// Wraps the steps in a lambda without captures that returns void, which ASSERT_TRUE and
// ASSERT_FALSE need. Commas in the body must stand inside parentheses, or the preprocessor takes
// them for further arguments.
#define MEANWHILE(body)                                                                            \
    [](GameEnding& g) {                                                                            \
        auto& t = static_cast<Withdrawing&>(g);                                                    \
        body;                                                                                      \
    }

// White, the person, has a queen against a bare king. The computer would accept here, so a game
// that goes on shows that the offer was withdrawn and not merely declined.
constexpr const char* QueenDown = "4k3/8/8/8/8/8/8/3QK3 w - - 0 1";

// The take back needs something to go back to, so its row plays "d1d2 e8e7" first, which also
// leaves the person to move and the offer open. The last two rows come back to the very position
// of the offer: equal positions must not let the old answer count.
INSTANTIATE_TEST_SUITE_P(Meanwhile, Withdrawing,
    ::testing::Values(WithdrawRow { "AMove", QueenDown, "",
                          MEANWHILE(ASSERT_TRUE(t.Board().MakeMove(Sq("d1"), Sq("d2")))) },
        WithdrawRow { "ATakeBack", QueenDown, "d1d2 e8e7", MEANWHILE(t.Window().TakeBack()) },
        // The same position again, in a new game.
        WithdrawRow { "ARestart", nullptr, "", MEANWHILE(t.Window().SpeedButton14Click()) },
        WithdrawRow { "ThePositionPastedAgain", QueenDown, "",
            MEANWHILE(ASSERT_FALSE(t.Window().LoadGameText(QString::fromLatin1(QueenDown)))) }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameEnding, TheWindowClosesWhileTheComputerWeighsAnOffer)
{
    // A crowded position at the deepest level, so that the search has real work to do when the
    // window goes.
    Start(Players::PersonWhite, 4,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    Trigger(OfferDraw);
    Form.reset(); // the search is stopped and its thread ended with the window
    // Gives events left over from the search a chance to run with the window already gone.
    QApplication::processEvents();
    MakeForm(); // for TearDown
}

// ---- Offer a draw between two people --------------------------------------------------------

struct PeopleOfferRow {
    const char* Name;
    std::string Moves;
    // What the other person says, handed to the hook through DrawAnswer.
    bool Answer;
    QString Question;
    QString Told; // to screen readers
};

void PrintTo(const PeopleOfferRow& r, std::ostream* os) { *os << r.Name; }

class OfferBetweenPeople : public GameEnding,
                           public ::testing::WithParamInterface<PeopleOfferRow> { };

// The hook answers inside Trigger, so unlike an offer to the computer there is no wait, and just
// one change of the status line is told.
TEST_P(OfferBetweenPeople, AsksTheOtherAndEndsTheGameWhenAccepted)
{
    const PeopleOfferRow& r = GetParam();
    Start(Players::TwoPeople);
    Play(r.Moves);
    DrawAnswer = r.Answer;
    TAccessibilityRecorder recorder;
    Trigger(OfferDraw);
    // Compares the whole list, so a question asked twice fails as well as one that names the wrong
    // side.
    EXPECT_EQ(DrawQuestions, QStringList { r.Question });
    if (r.Answer) {
        ExpectEnded(QStringLiteral("1/2-1/2"), QStringLiteral("Draw agreed."));
    } else {
        EXPECT_EQ(Form->Label1->text(), QStringLiteral("Draw declined."));
        ExpectGoesOn();
    }
    EXPECT_EQ(recorder.NameChanges(Form->Label1), std::vector<QString> { r.Told });
}

// The side to move makes the offer and the other is asked: no moves or "e2e4 e7e5" make it White,
// "e2e4" makes it Black. A declined draw shows "Draw declined." but is told with the name of the
// side that declined.
INSTANTIATE_TEST_SUITE_P(BothSides, OfferBetweenPeople,
    ::testing::Values(PeopleOfferRow { "WhiteOffersBlackAccepts", "e2e4 e7e5", true,
                          QStringLiteral("White offers a draw. Does Black accept?"),
                          QStringLiteral("Draw agreed.") },
        PeopleOfferRow { "WhiteOffersBlackDeclines", "", false,
            QStringLiteral("White offers a draw. Does Black accept?"),
            QStringLiteral("Black declines the draw.") },
        PeopleOfferRow { "BlackOffersWhiteAccepts", "e2e4", true,
            QStringLiteral("Black offers a draw. Does White accept?"),
            QStringLiteral("Draw agreed.") },
        PeopleOfferRow { "BlackOffersWhiteDeclines", "e2e4", false,
            QStringLiteral("Black offers a draw. Does White accept?"),
            QStringLiteral("White declines the draw.") }),
    [](const auto& info) { return std::string(info.param.Name); });

// Without a hook the question is the framed dialog in the window's look.
struct DialogRow {
    const char* Name;
    // Called with the dialog on the screen; it must close the dialog, or the test records a
    // failure and rejects it.
    std::function<void(TDrawOfferDialog*)> Answer;
    bool Accepted;
};

void PrintTo(const DialogRow& r, std::ostream* os) { *os << r.Name; }

class DrawOfferDialog : public GameEnding, public ::testing::WithParamInterface<DialogRow> {
protected:
    // The flag has to change before the base class builds the window, since MakeForm reads it
    // there.
    void SetUp() override
    {
        AskWithHook = false;
        GameEnding::SetUp();
    }
};

// Trigger does not return while the modal dialog is up, so the checks and the answer run from a
// timer inside the dialog's own event loop.
TEST_P(DrawOfferDialog, AsksInTheWindowsLook)
{
    Start(Players::TwoPeople);
    Play("e2e4");
    bool seen = false;
    // Answered once it is up; closed in any case, so that a failure does not hang the test.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TDrawOfferDialog* dialog = Form->findChild<TDrawOfferDialog*>();
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before anything is sent to the dialog, so that events handled during the answer
        // cannot bring the timer back in here.
        poll.stop();
        seen = true;
        EXPECT_EQ(
            dialog->Question->text(), QStringLiteral("Black offers a draw. Does White accept?"));
        EXPECT_EQ(dialog->AcceptButton->text(), QStringLiteral("&Accept the draw"));
        EXPECT_EQ(dialog->PlayOnButton->text(), QStringLiteral("&Play on"));
        EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(dialog->isModal());
        // The window's frame picture shows behind it.
        const QImage face = dialog->grab().toImage();
        // A pixel near the corner must differ from the plain background colour; were the frame
        // picture missing, the two would be the same.
        EXPECT_NE(face.pixelColor(3, 3), dialog->palette().color(QPalette::Window));
        GetParam().Answer(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still up";
            dialog->reject();
        }
    });
    poll.start(10);
    Trigger(OfferDraw);
    // Without this check the declining rows would pass even if no dialog ever came, as the game
    // would simply go on.
    EXPECT_TRUE(seen);
    if (GetParam().Accepted)
        ExpectEnded(QStringLiteral("1/2-1/2"), QStringLiteral("Draw agreed."));
    else
        ExpectGoesOn();
}

// Return alone must not accept the draw, and Escape counts as playing on. It takes a Tab first to
// make Return accept.
INSTANTIATE_TEST_SUITE_P(Answers, DrawOfferDialog,
    ::testing::Values(
        DialogRow { "AcceptButton", [](TDrawOfferDialog* d) { d->AcceptButton->click(); }, true },
        DialogRow { "PlayOnButton", [](TDrawOfferDialog* d) { d->PlayOnButton->click(); }, false },
        DialogRow {
            "Escape", [](TDrawOfferDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, false },
        DialogRow {
            "Return", [](TDrawOfferDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, false },
        DialogRow { "TabToAcceptThenReturn",
            [](TDrawOfferDialog* d) {
                QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
                // The focus is asked for again, because the Tab has moved it to another button and
                // this key must go there.
                QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            },
            true }),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Claim a draw ---------------------------------------------------------------------------

struct ClaimRow {
    const char* Name;
    Players Who;
    // Its fifth field is the half-move clock, which lets a row begin close to a hundred without
    // playing the moves.
    const char* Fen;
    std::string Moves;
    int Clock; // the half-move clock after the moves
    bool CanClaim;
};

void PrintTo(const ClaimRow& r, std::ostream* os) { *os << r.Name; }

class Claiming : public GameEnding, public ::testing::WithParamInterface<ClaimRow> { };

TEST_P(Claiming, IsOpenAfterFiftyMovesByEachSideWithoutCaptureOrPawnMove)
{
    const ClaimRow& r = GetParam();
    Start(r.Who, 0, r.Fen);
    Play(r.Moves);
    EXPECT_EQ(Form->HalfMoveClock(), r.Clock);
    ASSERT_EQ(Enabled(ClaimDraw), r.CanClaim);
    // For a closed claim the greyed entry is the whole of the test, and triggering it would fail.
    if (!r.CanClaim) return;
    TAccessibilityRecorder recorder;
    Trigger(ClaimDraw);
    ExpectEnded(QStringLiteral("1/2-1/2"), QStringLiteral("Draw: fifty moves."));
    EXPECT_EQ(recorder.NameChanges(Form->Label1),
        std::vector<QString> {
            QStringLiteral("Draw claimed: fifty moves without a capture or a pawn move.") });
}

// Rooks and kings only: nothing ends the game by itself.
#define ROOKS "r3k3/8/8/8/8/8/8/R3K3"

// The clock counts half-moves, so fifty moves by each side make 100. From 99 the quiet a1a2 gives
// 100 and opens the claim, while the capture a1a8 or the pawn move a2a3 sets it back to 0. From 98
// two quiet moves are needed. The PersonBlack row ends with the computer to move, so unlike an
// offer a claim does not wait for the person's turn. A clock above 100 is still open, but two
// computers have nobody to claim.
INSTANTIATE_TEST_SUITE_P(HalfMoveClock, Claiming,
    ::testing::Values(
        ClaimRow { "PastedAt99", Players::TwoPeople, ROOKS " w - - 99 70", "", 99, false },
        ClaimRow { "PastedAt99ThenAQuietMove", Players::TwoPeople, ROOKS " w - - 99 70", "a1a2",
            100, true },
        ClaimRow { "PastedAt100", Players::TwoPeople, ROOKS " b - - 100 70", "", 100, true },
        ClaimRow { "PastedHighAgainstTheComputer", Players::PersonWhite, ROOKS " w - - 120 90", "",
            120, true },
        ClaimRow { "PastedAt98ThenTwoQuietMoves", Players::PersonBlack, ROOKS " w - - 98 70",
            "a1a2 a8a7", 100, true },
        ClaimRow { "PastedAt99ThenACapture", Players::TwoPeople,
            "r3k3/8/8/8/8/8/8/R3K3 w - - 99 70", "a1a8", 0, false },
        ClaimRow { "PastedAt99ThenAPawnMove", Players::TwoPeople,
            "r3k3/8/8/8/8/8/P7/4K3 w - - 99 70", "a2a3", 0, false },
        ClaimRow { "TwoComputersCannotClaim", Players::TwoComputers, ROOKS " w - - 100 70", "", 100,
            false },
        ClaimRow { "FromTheStartAFewQuietMoves", Players::TwoPeople, nullptr,
            "g1f3 g8f6 f3g1 f6g8 b1c3 b8c6 c3b1 c6b8", 8, false }),
    [](const auto& info) { return std::string(info.param.Name); });

// Both kings walk round their two home ranks, White's in 16 steps, Black's in 15, behind two
// blocked pawns: no capture, no pawn move, and no position stands twice in fifty moves.
std::string KingWalk(int halfMoves)
{
    // Each entry is one king step from the next, and the last leads back to the first. Black's
    // round leaves out a7 by going from b7 to a8. With lengths 16 and 15, which share no factor,
    // the same pair of squares comes back only after 240 moves by each side.
    const char* white[] = { "e1", "f1", "g1", "h1", "h2", "g2", "f2", "e2", "d2", "c2", "b2", "a2",
        "a1", "b1", "c1", "d1" };
    const char* black[] = { "e8", "f8", "g8", "h8", "h7", "g7", "f7", "e7", "d7", "c7", "b7", "a8",
        "b8", "c8", "d8" };
    std::string moves;
    for (int i = 0; i < halfMoves; ++i) {
        // The number of the side's own move, from 0. At i = 32 White is at k = 16 and starts its
        // round again with e1f1, while Black at i = 33 also has k = 16 but 16 % 15 = 1, so it
        // plays f8g8 and is one step ahead of its first round.
        const int k = i / 2;
        const char** walk = i % 2 == 0 ? white : black;
        const int length = i % 2 == 0 ? 16 : 15;
        // Five characters for each half-move, the space at the end included. The test below cuts
        // the string by this length.
        moves += std::string(walk[k % length]) + walk[(k + 1) % length] + ' ';
    }
    return moves;
}

TEST_F(GameEnding, FiftyMovesPlayedOnTheBoardOpenTheClaimAtTheHundredthHalfMove)
{
    Start(Players::TwoPeople, 0, "4k3/8/8/3p4/3P4/8/8/4K3 w - - 0 1");
    const std::string moves = KingWalk(100);
    // The first 495 characters are 99 half-moves; the five left over are the hundredth.
    Play(moves.substr(0, 99 * 5));
    ASSERT_TRUE(Form->EndedResult().isEmpty());
    // Had the board ended the game by itself on the way, the closed claim below would prove
    // nothing about the clock.
    ASSERT_FALSE(Board().GameEnded());
    EXPECT_EQ(Form->HalfMoveClock(), 99);
    EXPECT_FALSE(Enabled(ClaimDraw));
    Play(moves.substr(99 * 5));
    EXPECT_EQ(Form->HalfMoveClock(), 100);
    ASSERT_TRUE(Enabled(ClaimDraw));
    // Stepped back, the claim waits for the game's last position again.
    Form->SpeedButton4Click();
    EXPECT_FALSE(Enabled(ClaimDraw));
    Form->SpeedButton5Click();
    Trigger(ClaimDraw);
    ExpectEnded(QStringLiteral("1/2-1/2"), QStringLiteral("Draw: fifty moves."));
}

// ---- When the entries can act ---------------------------------------------------------------

struct EnablingRow {
    // The state is reached by Reach from a window just built, and the three flags tell which
    // entries must then be open.
    const char* Name;
    std::function<void(GameEnding&)> Reach;
    bool Resign, Offer, Claim;
};

void PrintTo(const EnablingRow& r, std::ostream* os) { *os << r.Name; }

// Opens Play, Start and the window to the steps, which are lambdas outside the class.
class MenuEnabling : public GameEnding, public ::testing::WithParamInterface<EnablingRow> {
public:
    using GameEnding::Play;
    using GameEnding::Start;
    TForm1& Window() { return *Form; }
};

TEST_P(MenuEnabling, GreysWhatCannotActNow)
{
    const EnablingRow& r = GetParam();
    r.Reach(*this);
    EXPECT_EQ(Enabled(Resign), r.Resign);
    EXPECT_EQ(Enabled(OfferDraw), r.Offer);
    EXPECT_EQ(Enabled(ClaimDraw), r.Claim);
    // An entry that is greyed does nothing when called all the same.
    const QString before = Form->Label1->text();
    // Called directly, past the menu, so the methods themselves have to refuse; a greyed entry
    // alone would not stop them.
    if (!r.Resign) Form->Resign();
    if (!r.Offer) Form->OfferDraw();
    if (!r.Claim) Form->ClaimDraw();
    // In the rows where nothing is open, the three calls together must leave the status line as it
    // was and begin no offer.
    if (!r.Resign && !r.Offer && !r.Claim) {
        EXPECT_EQ(Form->Label1->text(), before);
        EXPECT_FALSE(Form->WeighingDrawOffer());
    }
}

// As with MEANWHILE, the steps are put into a void lambda and the fixture is cast to the class
// that opens its members. Semicolons are fine in the argument; commas must be inside parentheses.
#define STEPS(body)                                                                                \
    [](GameEnding& g) {                                                                            \
        auto& t = static_cast<MenuEnabling&>(g);                                                   \
        body;                                                                                      \
    }

// With the computer to move a person may resign but not offer a draw. Between two computers there
// is nobody to do either. A game stepped back, or covered by the options panel, closes all three
// entries, and a restart after a resignation opens the first two again. No row has a clock near
// 100, so the claim is closed throughout.
INSTANTIATE_TEST_SUITE_P(States, MenuEnabling,
    ::testing::Values(
        EnablingRow { "PlayersPanelUpAtStart", [](GameEnding&) {}, false, false, false },
        EnablingRow {
            "TwoPeopleBeforeAMove", STEPS(t.Start(Players::TwoPeople)), true, true, false },
        EnablingRow {
            "PersonToMoveAgainstTheComputer",
                STEPS(t.Start(Players::PersonWhite); t.Play("e2e4 e7e5")), true, true, false
        },
        EnablingRow {
            "ComputerToMove", STEPS(t.Start(Players::PersonWhite); t.Play("e2e4")), true, false,
                false
        },
        EnablingRow {
            "TwoComputers", STEPS(t.Start(Players::TwoComputers); t.Play("e2e4")), false, false,
                false
        },
        EnablingRow {
            "SteppedBack",
                STEPS(t.Start(Players::TwoPeople); t.Play("e2e4 e7e5");
                      t.Window().SpeedButton4Click()),
                false, false, false
        },
        EnablingRow {
            "AfterMate", STEPS(t.Start(Players::TwoPeople); t.Play("f2f3 e7e5 g2g4 d8h4")), false,
                false, false
        },
        EnablingRow {
            "AfterResigning",
                STEPS(t.Start(Players::TwoPeople); t.Play("e2e4"); t.Window().Resign()), false,
                false, false
        },
        EnablingRow {
            "RestartAfterResigning",
                STEPS(t.Start(Players::TwoPeople); t.Play("e2e4"); t.Window().Resign();
                      t.Window().SpeedButton14Click()),
                true, true, false
        },
        EnablingRow {
            "OptionsPanelUp",
                STEPS(t.Start(Players::TwoPeople); t.Play("e2e4"); t.Window().SpeedButton15Click()),
                false, false, false
        }),
    [](const auto& info) { return std::string(info.param.Name); });

// Joins the entries with spaces, a bar for each separator, so that one comparison covers order,
// grouping and mnemonics. Only the beginning is fixed: entries added after "Flip the board" do not
// break the test.
TEST_F(GameEnding, EntriesStandInTheirGroupWithTheirMnemonics)
{
    auto menu = Menu();
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    const QString order = texts.join(QLatin1Char(' '));
    EXPECT_TRUE(order.startsWith(
        QStringLiteral("&Take back | Offer a &draw C&laim a draw &Resign | &Flip the board")))
        << order.toStdString();
}

// ---- Announcements ----------------------------------------------------------------------------

struct AnnouncementRow {
    const char* Name;
    const char* Fen; // two people; nullptr: the start position
    std::string Moves; // the last one ends the game
    QString Heard;
};

void PrintTo(const AnnouncementRow& r, std::ostream* os) { *os << r.Name; }

class EndAnnounced : public GameEnding, public ::testing::WithParamInterface<AnnouncementRow> { };

TEST_P(EndAnnounced, OnceWithTheResult)
{
    const AnnouncementRow& r = GetParam();
    Start(Players::TwoPeople, 0, r.Fen);
    // The last move is the last four characters, so Moves must hold at least one move and end
    // without a space. "f2f3 e7e5 g2g4 d8h4" has 19 characters and is cut at 15; "g6f7" is cut at
    // 0, and nothing is played before it.
    const size_t last = r.Moves.size() - 4;
    Play(r.Moves.substr(0, last));
    TAccessibilityRecorder recorder;
    ASSERT_TRUE(TAccessibilityRecorder::On());
    Play(r.Moves.substr(last));
    // The move and the result must come in one change, not as two messages.
    EXPECT_EQ(recorder.NameChanges(Form->Label1), std::vector<QString> { r.Heard });
    // The next game's first move is told without a result.
    Form->SpeedButton14Click();
    // Drops what the restart itself told. The move that follows also shows that Restart sets up
    // the usual start, since the pasted positions have no pawn on e2.
    recorder.Events.clear();
    Play("e2e4");
    EXPECT_EQ(recorder.NameChanges(Form->Label1),
        std::vector<QString> { QStringLiteral("White: pawn e2 to e4") });
}

// Covers both winners and two kinds of draw. In the stalemate the queen on f7 takes g8, g7 and h7
// from the king on h8 without giving check; in the last row the bishop takes the only pawn and
// leaves king and bishop against king.
INSTANTIATE_TEST_SUITE_P(EveryEnd, EndAnnounced,
    ::testing::Values(
        AnnouncementRow { "MateByWhite", nullptr, "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7",
            QStringLiteral("White: queen h5 takes f7, checkmate. White wins.") },
        AnnouncementRow { "MateByBlack", nullptr, "f2f3 e7e5 g2g4 d8h4",
            QStringLiteral("Black: queen d8 to h4, checkmate. Black wins.") },
        AnnouncementRow { "Stalemate", "7k/8/6Q1/8/8/8/8/K7 w - - 0 1", "g6f7",
            QStringLiteral("White: queen g6 to f7, stalemate. The game is drawn.") },
        AnnouncementRow { "NoMatingMaterial", "4k3/8/8/8/8/8/3p4/2B1K3 w - - 0 1", "c1d2",
            QStringLiteral("White: bishop c1 takes d2, draw. The game is drawn.") }),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvane::test
