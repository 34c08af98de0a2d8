// Moving without dragging: clicks that pick a piece up and put it down (an option of the board),
// the keyboard's square cursor, Space, Return and Escape, moves typed in notation, and what a
// screen reader and the eye see of the cursor and the piece in hand.
#include "support/AccessibilityRecorder.h"
#include "support/BoardTestSupport.h"
#include "support/MarkingTranslator.h"

#include <QAccessible>
#include <QTest>

#include <sstream>

using namespace quorvane;
using namespace quorvane::test;
using Log = std::vector<std::string>;

namespace {

constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A painted board, shown and active, whose moves and refusals each write a line.
struct Played {
    std::unique_ptr<TChessBrd> B = std::make_unique<TChessBrd>();
    Log L;
    std::vector<QString> Typed; // every change of the typed move
    QString Refusal;

    explicit Played(const std::string& fen = Start)
    {
        TChessBrd& b = *B;
        b.SetAnimateMoves(false);
        b.OnIllegalMove
            = [this](TChessGame*, Square s) { L.push_back("Illegal " + SquareText(s)); };
        b.OnLegalMove = [this](TChessGame*, Square o, Square n) {
            L.push_back("Move " + SquareText(o) + "-" + SquareText(n));
        };
        b.OnTypedMove = [this](const QString& t) { Typed.push_back(t); };
        b.OnTypedMoveRefused = [this](const QString& t, const QString& why) {
            L.push_back("Refused " + t.toStdString());
            Refusal = why;
        };
        SetFen(b, fen);
        b.show();
        QApplication::setActiveWindow(&b);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&b));
        b.Paint();
    }
    TChessBrd* operator->() { return B.get(); }
    // A click in place on a square (None: on the border, outside the squares).
    void Click(Square s)
    {
        const QPoint at = s == Square::None ? QPoint(3, 3) : Centre(*B, s);
        Press(B.get(), at);
        Release(B.get(), at);
    }
    // Keys as words ("Up", "Space", "Return", "Escape", "Back") or text to type ("t:Nf3").
    void Keys(const std::string& words)
    {
        std::istringstream in(words);
        for (std::string w; in >> w;) {
            static const std::map<std::string, Qt::Key> named { { "Up", Qt::Key_Up },
                { "Down", Qt::Key_Down }, { "Left", Qt::Key_Left }, { "Right", Qt::Key_Right },
                { "Space", Qt::Key_Space }, { "Return", Qt::Key_Return },
                { "Enter", Qt::Key_Enter }, { "Escape", Qt::Key_Escape },
                { "Back", Qt::Key_Backspace } };
            if (w.rfind("t:", 0) == 0)
                QTest::keyClicks(B.get(), QString::fromStdString(w.substr(2)));
            else
                QTest::keyClick(B.get(), named.at(w));
        }
    }
};

std::string Name(Square s) { return s == Square::None ? "none" : SquareText(s); }

// ---- Clicks -----------------------------------------------------------------------------------

struct ClickCase {
    const char* Name;
    const char* Fen;
    bool Option;
    std::vector<Square> Clicks; // None: the border
    const char* Selected; // the square in hand after, "none" for none
    Log Events;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.Name; }

class Clicks : public ::testing::TestWithParam<ClickCase> { };

TEST_P(Clicks, PickUpAndPutDown)
{
    const ClickCase& c = GetParam();
    Played g(c.Fen);
    g->SetClickToMove(c.Option);
    for (Square s : c.Clicks)
        g.Click(s);
    EXPECT_EQ(Name(g->Selected()), c.Selected);
    EXPECT_EQ(g.L, c.Events);
}

const char* AfterE4D5 = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2";

using S = Square;
const ClickCase ClickCases[] = {
    { "ClickSelectsTheMoversPiece", Start, true, { S::E2 }, "e2", {} },
    { "ClickOnATargetPlaysTheMove", Start, true, { S::E2, S::E4 }, "none", { "Move e2-e4" } },
    { "ClickOnTheCaptureTakes", AfterE4D5, true, { S::E4, S::D5 }, "none", { "Move e4-d5" } },
    { "ClickOnThePieceAgainDropsIt", Start, true, { S::E2, S::E2 }, "none", {} },
    { "ClickOnAnotherOwnPieceSelectsIt", Start, true, { S::E2, S::G1 }, "g1", {} },
    { "AndThatOnePlays", Start, true, { S::E2, S::G1, S::F3 }, "none", { "Move g1-f3" } },
    { "ClickOnASquareItCannotReachDropsIt", Start, true, { S::E2, S::E5 }, "none", {} },
    { "NoMoveAfterTheSelectionWasDropped", Start, true, { S::E2, S::E5, S::E4 }, "none", {} },
    { "ClickOnTheBorderDropsIt", Start, true, { S::E2, S::None }, "none", {} },
    { "TheOpponentsPieceIsNotPickedUp", Start, true, { S::E7 }, "none", { "Illegal e7" } },
    { "NorAfterOwnSelection", Start, true, { S::E2, S::E7 }, "none", { "Illegal e7" } },
    // Off: a press and release in place is a drag that ended without a move, as it always was.
    { "OffAClickIsACancelledDrag", Start, false, { S::E2 }, "none", { "Illegal e2" } },
    { "OffTwoClicksMakeNoMove", Start, false, { S::E2, S::E4 }, "none", { "Illegal e2" } },
};
INSTANTIATE_TEST_SUITE_P(Board, Clicks, ::testing::ValuesIn(ClickCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ClickToMove, ARealDragStillDragsAndTakesThePieceOutOfHand)
{
    Played g;
    g->SetClickToMove(true);
    g.Click(Square::G1);
    ASSERT_EQ(g->Selected(), Square::G1);
    Press(g.B.get(), Centre(*g.B, Square::E2));
    MoveTo(g.B.get(), Centre(*g.B, Square::E3));
    EXPECT_EQ(g->Selected(), Square::None) << "the dragged piece is the one in hand";
    MoveTo(g.B.get(), Centre(*g.B, Square::E4));
    Release(g.B.get(), Centre(*g.B, Square::E4));
    EXPECT_EQ(g.L, (Log { "Move e2-e4" }));
    // A drag that goes back where it began is put down without a word, the option on or off.
    Press(g.B.get(), Centre(*g.B, Square::D7));
    MoveTo(g.B.get(), Centre(*g.B, Square::D6));
    MoveTo(g.B.get(), Centre(*g.B, Square::D7));
    Release(g.B.get(), Centre(*g.B, Square::D7));
    EXPECT_EQ(g.L, (Log { "Move e2-e4" }));
}

TEST(ClickToMove, NothingIsPickedUpForTheComputerOrOnceTheOptionIsOff)
{
    Played g;
    g->SetClickToMove(true);
    g->SetComputerPlaysBlack(true);
    g->StopThinking();
    Play(*g.B, "e2e4");
    g.Click(Square::E7);
    EXPECT_EQ(g->Selected(), Square::None);
    EXPECT_EQ(g.L, (Log { "Move e2-e4", "Illegal e7" }));

    Played h;
    h->SetClickToMove(true);
    h.Click(Square::E2);
    ASSERT_EQ(h->Selected(), Square::E2);
    h->SetClickToMove(false);
    EXPECT_EQ(h->Selected(), Square::None);
}

TEST(ClickToMove, AMoveOrAStepBackLeavesNothingInHand)
{
    Played g;
    g->SetClickToMove(true);
    g.Click(Square::E2);
    // The position changes under the selection (the computer's or a host's move).
    ASSERT_TRUE(g->MakeMove(Square::G1, Square::F3));
    EXPECT_EQ(g->Selected(), Square::None);
    g.Click(Square::E7);
    ASSERT_EQ(g->Selected(), Square::E7);
    ASSERT_TRUE(g->MoveBack());
    EXPECT_EQ(g->Selected(), Square::None);
}

// ---- Keys -------------------------------------------------------------------------------------

struct KeyCase {
    const char* Name;
    const char* Fen;
    bool WhiteOnTop;
    const char* Keys;
    Log Events;
    const char* Cursor;
    const char* Selected;
    // A square and the letter expected on it after, or none.
    const char* Check = "";
    char Letter = ' ';
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class Keys : public ::testing::TestWithParam<KeyCase> { };

TEST_P(Keys, MoveTheCursorAndThePieces)
{
    const KeyCase& c = GetParam();
    Played g(c.Fen);
    g->SetWhiteOnTop(c.WhiteOnTop);
    g->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(g->hasFocus());
    g.Keys(c.Keys);
    EXPECT_EQ(g.L, c.Events);
    EXPECT_EQ(Name(g->KeyboardCursor()), c.Cursor);
    EXPECT_EQ(Name(g->Selected()), c.Selected);
    if (*c.Check) {
        EXPECT_EQ(g->BoardChars()[size_t(Num(Sq(c.Check)))], c.Letter);
    }
    EXPECT_TRUE(g->TypedMove().isEmpty()) << "Return and Escape leave nothing typed";
    EXPECT_TRUE(g->KeyboardCursorShown());
}

const char* Promotion = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
const char* Castling = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1";
const char* BlackToMove = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

const KeyCase KeyCases[] = {
    // The cursor starts on the king's pawn of the side to move and steps as the screen shows.
    { "ArrowsStepTheCursor", Start, false, "Up Up Right", {}, "f4", "none" },
    { "ItStopsAtTheEdges", Start, false, "Left Left Left Left Left Down Down Down", {}, "a1",
        "none" },
    { "TurnedBoardStepsAsShown", Start, true, "Up Left", {}, "f1", "none" },
    { "ItStartsOnBlacksSide", BlackToMove, false, "Down", {}, "e6", "none" },
    // Space or Return pick up and put down.
    { "SpacePicksUpAndPutsDown", Start, false, "Space Up Up Space", { "Move e2-e4" }, "e4",
        "none" },
    { "ReturnDoesTheSame", Start, false, "Return Up Return", { "Move e2-e3" }, "e3", "none" },
    { "EnterToo", Start, false, "Enter Up Enter", { "Move e2-e3" }, "e3", "none" },
    { "EscapeDropsThePiece", Start, false, "Space Escape", {}, "e2", "none" },
    { "SpaceOnItAgainDropsIt", Start, false, "Space Space", {}, "e2", "none" },
    { "AnotherOwnPieceIsTakenInstead", Start, false, "Space Left Space", {}, "d2", "d2" },
    { "AnUnreachableSquareKeepsThePieceInHand", Start, false, "Space Up Up Up Space",
        { "Illegal e2" }, "e5", "e2" },
    { "AnEmptySquareHasNothingToPickUp", Start, false, "Up Space", { "Illegal e3" }, "e3", "none" },
    { "TheOpponentsPieceIsNotPickedUp", Start, false, "Up Up Up Up Up Space", { "Illegal e7" },
        "e7", "none" },
    // Typed moves.
    { "TypedPawnMove", Start, false, "t:e4 Return", { "Move e2-e4" }, "e2", "none" },
    { "TypedKnightMove", Start, false, "t:Nf3 Return", { "Move g1-f3" }, "e2", "none" },
    { "TypedCoordinates", Start, false, "t:g1f3 Return", { "Move g1-f3" }, "e2", "none" },
    { "TypedCapture", AfterE4D5, false, "t:exd5 Return", { "Move e4-d5" }, "e2", "none" },
    { "TypedCastling", Castling, false, "t:O-O Return", { "Move e1-g1" }, "e2", "none", "f1", 'R' },
    { "TypedCastlingWithZeros", Castling, false, "t:0-0-0 Return", { "Move e1-c1" }, "e2", "none",
        "d1", 'R' },
    { "TypedPromotionToAKnight", Promotion, false, "t:e7e8n Return", { "Move e7-e8" }, "e2", "none",
        "e8", 'N' },
    { "TypedPromotionToAQueen", Promotion, false, "t:e7e8q Return", { "Move e7-e8" }, "e2", "none",
        "e8", 'Q' },
    { "BackspaceTakesACharacterBack", Start, false, "t:e5 Back t:4 Return", { "Move e2-e4" }, "e2",
        "none" },
    { "EscapeForgetsTheTypedMove", Start, false, "t:e4 Escape", {}, "e2", "none", "e2", 'P' },
    { "TypedIllegalMoveIsRefused", Start, false, "t:e5 Return", { "Refused e5" }, "e2", "none",
        "e2", 'P' },
    { "TypedBlockedMoveIsRefused", Start, false, "t:Bc4 Return", { "Refused Bc4" }, "e2", "none" },
    { "TypedMoveOfTheOtherSideIsRefused", Start, false, "t:e7e5 Return", { "Refused e7e5" }, "e2",
        "none", "e7", 'p' },
    { "TypedNonsenseIsRefused", Start, false, "t:Kx Return", { "Refused Kx" }, "e2", "none" },
};
INSTANTIATE_TEST_SUITE_P(Board, Keys, ::testing::ValuesIn(KeyCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BoardKeys, TheTypedMoveIsToldAsItGrowsAndTheRefusalSaysWhy)
{
    Played g;
    g->setFocus(Qt::TabFocusReason);
    g.Keys("t:Nf6 Back t:5 Return");
    EXPECT_EQ(g.Typed,
        (std::vector<QString> { QStringLiteral("N"), QStringLiteral("Nf"), QStringLiteral("Nf6"),
            QStringLiteral("Nf"), QStringLiteral("Nf5"), QString() }));
    EXPECT_EQ(g.L, (Log { "Refused Nf5" }));
    EXPECT_FALSE(g.Refusal.isEmpty());
    // Characters no move has are left to the window.
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(g.B.get(), &z);
    EXPECT_FALSE(z.isAccepted());
    EXPECT_TRUE(g->TypedMove().isEmpty());
    // Escape with nothing typed and nothing in hand, and keys with Ctrl or Alt, too.
    for (auto [key, mods] :
        { std::pair { Qt::Key_Escape, Qt::NoModifier }, std::pair { Qt::Key_Left, Qt::AltModifier },
            std::pair { Qt::Key_Z, Qt::ControlModifier } }) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(g.B.get(), &e);
        EXPECT_FALSE(e.isAccepted()) << key;
    }
    EXPECT_EQ(g->KeyboardCursor(), Square::E2);
}

TEST(BoardKeys, NoMoveWhileTheComputerIsToMove)
{
    Played g;
    g->SetComputerPlaysBlack(true);
    g->StopThinking();
    Play(*g.B, "e2e4");
    QString why;
    EXPECT_FALSE(g->PlayTypedMove(QStringLiteral("e5"), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(g->BoardChars()[size_t(Num(Square::E7))], 'p');
    g->setFocus(Qt::TabFocusReason);
    g.Keys("Space");
    EXPECT_EQ(g->Selected(), Square::None);
}

// ---- What the eye sees ------------------------------------------------------------------------

// How many pixels of the square differ between two pictures of the board.
int ChangedIn(const QImage& a, const QImage& b, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(BoardLook, TheCursorIsFramedOnlyWithTheKeyboardAndThePieceInHandTinted)
{
    Played g;
    g->SetSelectionColor(QColor(255, 0, 0, 160));
    const QImage plain = g->grab().toImage();
    const QRect e2(g->SquareOrigin(Square::E2), QSize(g->SizeOfSquare(), g->SizeOfSquare()));
    const QRect e3 = e2.translated(0, -g->SizeOfSquare());

    // Focus from a click: no frame.
    g->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ChangedIn(plain, g->grab().toImage(), g->rect()), 0);
    g->clearFocus();
    // By Tab: a frame round the cursor's square, and only there; its middle keeps its look.
    g->setFocus(Qt::TabFocusReason);
    QImage framed = g->grab().toImage();
    const int ring = ChangedIn(plain, framed, e2);
    EXPECT_GT(ring, 4 * (g->SizeOfSquare() - 2)) << "a ring all round";
    EXPECT_EQ(ChangedIn(plain, framed, g->rect()), ring);
    EXPECT_EQ(ChangedIn(plain, framed, e2.adjusted(6, 6, -6, -6)), 0) << "a thin frame";
    // A press of the mouse hides it again; the next key shows it where it now is.
    Press(g.B.get(), Centre(*g.B, Square::A5));
    Release(g.B.get(), Centre(*g.B, Square::A5));
    EXPECT_FALSE(g->KeyboardCursorShown());
    EXPECT_EQ(ChangedIn(plain, g->grab().toImage(), g->rect()), 0);
    g.Keys("Up");
    EXPECT_GT(ChangedIn(plain, g->grab().toImage(), e3), 0);
    EXPECT_EQ(ChangedIn(plain, g->grab().toImage(), e2), 0);
    // Losing the focus hides it.
    g->clearFocus();
    EXPECT_EQ(ChangedIn(plain, g->grab().toImage(), g->rect()), 0);

    // The piece in hand: its whole square tinted in the colour given, the piece drawn over it.
    g->SetClickToMove(true);
    g.Click(Square::E2);
    const QImage tinted = g->grab().toImage();
    EXPECT_GT(ChangedIn(plain, tinted, e2), e2.width() * e2.height() / 2);
    EXPECT_EQ(ChangedIn(plain, tinted, g->rect()), ChangedIn(plain, tinted, e2));
    const QColor corner = tinted.pixelColor(e2.topLeft() + QPoint(1, 1));
    EXPECT_GT(corner.red(), corner.green() + 60) << "red over the square";
    g.Click(Square::E2);
    EXPECT_EQ(ChangedIn(plain, g->grab().toImage(), g->rect()), 0);
}

TEST(BoardLook, TheHintsShowWhereThePieceInHandMayGo)
{
    Played g;
    g->SetShowHints(true);
    g->SetClickToMove(true);
    g.Click(Square::G1);
    std::vector<Square> targets = g->CurrentHints().Targets;
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<Square> { Square::F3, Square::H3 }));
}

// ---- What a screen reader hears -----------------------------------------------------------------

TEST(BoardAccessibleCursor, TheCursorsCellIsFocusedAndFollowed)
{
    TAccessibilityRecorder recorder;
    Played g;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(g.B.get());
    ASSERT_NE(board, nullptr);
    const auto cellOf = [&](Square s) {
        for (int i = 0; i < 64; ++i)
            if (g->SquareAtCell(i / 8, i % 8) == s) return board->child(i);
        return static_cast<QAccessibleInterface*>(nullptr);
    };
    g->clearFocus();
    EXPECT_EQ(board->focusChild(), nullptr) << "no cell is focused while the board is not";

    recorder.Events.clear();
    g->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The board is told focused, then its cursor's cell: a screen reader ends on the cell.
    ASSERT_FALSE(recorder.Events.empty());
    std::vector<QString> told;
    for (const TAccessibleRecord& r : recorder.Events)
        if (r.Type == QAccessible::Focus) told.push_back(r.Name);
    EXPECT_EQ(told,
        (std::vector<QString> {
            QStringLiteral("Chess board, White to move"), QStringLiteral("e2, white pawn") }));
    EXPECT_EQ(board->focusChild(), cellOf(Square::E2));
    EXPECT_TRUE(cellOf(Square::E2)->state().focused);
    EXPECT_TRUE(cellOf(Square::E2)->state().focusable);
    recorder.Events.clear();
    g.Keys("Up");
    EXPECT_EQ(board->focusChild(), cellOf(Square::E3));
    EXPECT_TRUE(cellOf(Square::E3)->state().focused);
    EXPECT_FALSE(cellOf(Square::E2)->state().focused);
    // One focus event, naming the new cell.
    std::vector<QString> focused;
    for (const TAccessibleRecord& r : recorder.Events)
        if (r.Type == QAccessible::Focus) focused.push_back(r.Name);
    EXPECT_EQ(focused, (std::vector<QString> { QStringLiteral("e3, empty") }));

    // The piece in hand is the selected cell.
    g.Keys("Down Space");
    EXPECT_TRUE(cellOf(Square::E2)->state().selected);
    EXPECT_TRUE(cellOf(Square::E2)->tableCellInterface()->isSelected());
    EXPECT_EQ(board->tableInterface()->selectedCellCount(), 1);
    g.Keys("Escape");
    EXPECT_FALSE(cellOf(Square::E2)->state().selected);
    EXPECT_EQ(board->tableInterface()->selectedCellCount(), 0);
}

} // namespace

// A typed move's refusal is said in the player's language, each of the rules' sentences
// translated whole with the move as typed and the piece's name inside it.
TEST(BoardKeys, ARefusedTypedMoveIsExplainedInThePlayersLanguage)
{
    TChessBrd b(nullptr, true);
    const TMarkingTranslator marks;
    QString why;
    EXPECT_FALSE(b.PlayTypedMove(QStringLiteral("Nb1d2"), &why));
    EXPECT_EQ(why, QStringLiteral("<\"Nb1d2\": <the <knight> on b1 cannot go to d2>>"));
    EXPECT_FALSE(b.PlayTypedMove(QStringLiteral("Ke2"), &why));
    EXPECT_EQ(why, QStringLiteral("<\"Ke2\": <no white <king> can go to e2 here>>"));
}
