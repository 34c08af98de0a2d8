// The promotion chooser: a person's pawn on the last rank waits for its piece, chosen by key,
// click, Escape or a click outside, in both colours and both orientations; the board around it
// (no other move, no computer, a new game or the board's end while it is open), and what never
// asks (the option off, a typed piece, the computer).
#include "board/PromotionChooser.h"
#include "support/BoardTestSupport.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A pawn one step from its last rank, each side to move.
struct Side {
    const char* Name;
    const char* Fen;
    Square From, To;
    bool White;
};
const Side WhitePawn { "White", "k7/4P3/8/8/8/8/8/4K3 w - - 0 1", Square::E7, Square::E8, true };
const Side BlackPawn { "Black", "4k3/8/8/8/8/8/4p3/K7 b - - 0 1", Square::E2, Square::E1, false };

// A shown board with a person's pawn about to promote; its events write a line each.
struct PromotionBoard {
    std::unique_ptr<TChessBrd> B = std::make_unique<TChessBrd>();
    std::vector<std::string> Log;

    explicit PromotionBoard(const Side& side, bool flipped = false, bool choose = true)
    {
        TChessBrd& b = *B;
        b.SetAnimateMoves(false);
        b.SetWhiteOnTop(flipped);
        b.SetChoosePromotion(choose);
        SetFen(b, side.Fen);
        b.OnLegalMove = [this](TChessGame*, Square o, Square n) {
            Log.push_back("LegalMove " + SquareName(o) + "-" + SquareName(n));
        };
        b.OnCapture = [this](TChessGame*, Square, Square, char c) {
            Log.push_back(std::string("Capture ") + c);
        };
        b.OnPromotion = [this](TChessGame* g, Square, Square, char& piece) {
            Log.push_back(std::string("Promotion ") + piece
                + (static_cast<TChessBrd*>(g)->PromotionPending() ? " asking" : ""));
        };
        b.OnIllegalMove
            = [this](TChessGame*, Square s) { Log.push_back("Illegal " + SquareName(s)); };
        b.Paint();
        b.show();
    }
    ~PromotionBoard()
    {
        if (B) B->StopThinking();
    }
    TChessBrd* operator->() { return B.get(); }

    // The pawn dragged to a square and dropped there, as a person does.
    void Drag(Square from, Square to)
    {
        Press(B.get(), Centre(*B, from));
        MoveTo(B.get(), Centre(*B, from) + QPoint(0, 10));
        MoveTo(B.get(), Centre(*B, to));
        Release(B.get(), Centre(*B, to));
    }
    TPromotionChooser* Chooser() const { return B->PromotionChooser(); }
    char On(Square s) const { return B->BoardChars()[size_t(Num(s))]; }
};

void Key(
    QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
}

// The widget of the chooser that has the keyboard focus (the keys go there first).
QWidget* KeyTarget(TPromotionChooser* c) { return c->focusWidget() ? c->focusWidget() : c; }

void Click(QWidget* w, QPoint at)
{
    Press(w, at);
    Release(w, at);
}

// ---- The choice, every way, both colours, both orientations ---------------------------------

struct Choice {
    const char* Name;
    std::function<void(TPromotionChooser*)> Act;
    char Piece; // what the pawn becomes, lower case
};
const Choice Choices[] = {
    { "KeyQ", [](TPromotionChooser* c) { Key(KeyTarget(c), Qt::Key_Q, QStringLiteral("q")); },
        'q' },
    { "KeyR", [](TPromotionChooser* c) { Key(KeyTarget(c), Qt::Key_R, QStringLiteral("r")); },
        'r' },
    { "KeyB", [](TPromotionChooser* c) { Key(KeyTarget(c), Qt::Key_B, QStringLiteral("b")); },
        'b' },
    { "ShiftN",
        [](TPromotionChooser* c) {
            Key(KeyTarget(c), Qt::Key_N, QStringLiteral("N"), Qt::ShiftModifier);
        },
        'n' },
    { "KeyN", [](TPromotionChooser* c) { Key(KeyTarget(c), Qt::Key_N, QStringLiteral("n")); },
        'n' },
    { "ClickRook",
        [](TPromotionChooser* c) {
            QAbstractButton* b = c->Button('r');
            Click(b, b->rect().center());
        },
        'r' },
    { "ClickKnight",
        [](TPromotionChooser* c) {
            QAbstractButton* b = c->Button('n');
            Click(b, b->rect().center());
        },
        'n' },
    { "Escape", [](TPromotionChooser* c) { Key(KeyTarget(c), Qt::Key_Escape); }, 'q' },
    // A press outside reaches the pop-up itself, outside its rectangle: the toolkit closes it.
    { "ClickOutside", [](TPromotionChooser* c) { Click(c, QPoint(-30, c->height() / 2)); }, 'q' },
    // The arrow towards the middle of the board goes from the queen to the rook; Return takes it.
    { "ArrowInwardThenReturn",
        [](TPromotionChooser* c) {
            const bool down = c->Button('r')->y() > c->Button('q')->y();
            Key(KeyTarget(c), down ? Qt::Key_Down : Qt::Key_Up);
            Key(KeyTarget(c), Qt::Key_Return);
        },
        'r' },
};

void PrintTo(const Choice& c, std::ostream* os) { *os << c.Name; }
void PrintTo(const Side& s, std::ostream* os) { *os << s.Name; }

class ChooserChoice : public ::testing::TestWithParam<std::tuple<Side, bool, Choice>> { };

TEST_P(ChooserChoice, MakesTheMoveWithThePieceChosenAndKeepsTheBoardsPromotionLetter)
{
    const auto& [side, flipped, choice] = GetParam();
    PromotionBoard g(side, flipped);
    g.Drag(side.From, side.To);

    // The move waits: nothing has happened yet, the pawn stands on its square.
    TPromotionChooser* chooser = g.Chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(g.Log.empty());
    EXPECT_EQ(g.On(side.From), side.White ? 'P' : 'p');
    EXPECT_EQ(g->WhiteToMove(), side.White);

    // The queen stands on the target square, the column goes towards the middle of the board
    // and stays on it; the queen has the keyboard focus.
    const int cell = g->SizeOfSquare();
    const QPoint target = g->mapToGlobal(g->SquareOrigin(side.To));
    EXPECT_EQ(chooser->Button('q')->mapToGlobal(QPoint(0, 0)), target);
    const QRect board(
        g->mapToGlobal(QPoint(g->OriginX(), g->OriginY())), QSize(8 * cell, 8 * cell));
    const QRect cells(
        chooser->mapToGlobal(QPoint(TPromotionChooser::EdgeWidth, TPromotionChooser::EdgeWidth)),
        QSize(cell, 4 * cell));
    EXPECT_TRUE(board.contains(cells)) << "the column leaves the board";
    for (char letter : TPromotionChooser::Letters)
        EXPECT_EQ(chooser->Button(letter)->x(), TPromotionChooser::EdgeWidth);
    EXPECT_TRUE(chooser->Button('q')->hasFocus());

    QPointer<TPromotionChooser> watched(chooser);
    choice.Act(chooser);
    const char made = side.White ? char(choice.Piece - 32) : choice.Piece;
    EXPECT_EQ(g.On(side.To), made);
    EXPECT_EQ(g.On(side.From), ' ');
    EXPECT_EQ(g->WhiteToMove(), !side.White);
    EXPECT_FALSE(g->PromotionPending());
    // The promotion event sees the piece chosen, once the chooser has gone.
    EXPECT_EQ(g.Log,
        (std::vector<std::string> {
            "LegalMove " + SquareName(side.From) + "-" + SquareName(side.To),
            std::string("Promotion ") + choice.Piece }));
    EXPECT_EQ(g->PromotionPiece(), 'q');
    // The chooser goes away with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ChooserChoice,
    ::testing::Combine(
        ::testing::Values(WhitePawn, BlackPawn), ::testing::Bool(), ::testing::ValuesIn(Choices)),
    [](const ::testing::TestParamInfo<std::tuple<Side, bool, Choice>>& info) {
        return std::string(std::get<0>(info.param).Name)
            + (std::get<1>(info.param) ? "Flipped" : "") + std::get<2>(info.param).Name;
    });

// ---- What the chooser shows ---------------------------------------------------------------------

class ChooserPictures : public ::testing::TestWithParam<Side> { };

TEST_P(ChooserPictures, EachPieceIsTheBoardsOwnPictureInTheMoversColour)
{
    const Side& side = GetParam();
    PromotionBoard g(side);
    g.Drag(side.From, side.To);
    TPromotionChooser* chooser = g.Chooser();
    ASSERT_NE(chooser, nullptr);
    for (char letter : TPromotionChooser::Letters) {
        const QImage piece
            = g->PieceImage(g->PieceImageIndex(side.White ? char(letter - 32) : letter)).toImage();
        const QImage shown = chooser->Button(letter)->grab().toImage();
        const QPoint offset(
            (shown.width() - piece.width()) / 2, (shown.height() - piece.height()) / 2);
        int opaque = 0, same = 0;
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x) {
                if (qAlpha(piece.pixel(x, y)) != 255) continue;
                ++opaque;
                same += shown.pixel(offset + QPoint(x, y)) == piece.pixel(x, y);
            }
        EXPECT_GT(opaque, 50) << letter;
        EXPECT_EQ(same, opaque) << letter;
    }
}

INSTANTIATE_TEST_SUITE_P(BothColours, ChooserPictures, ::testing::Values(WhitePawn, BlackPawn),
    [](const ::testing::TestParamInfo<Side>& info) { return std::string(info.param.Name); });

TEST(PromotionChooser, IsADialogOfFourNamedButtonsForScreenReaders)
{
    PromotionBoard g(WhitePawn);
    g.Drag(Square::E7, Square::E8);
    TPromotionChooser* chooser = g.Chooser();
    ASSERT_NE(chooser, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chooser);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dialog);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Promote the pawn"));
    QStringList names;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        EXPECT_EQ(child->role(), QAccessible::Button);
        names << child->text(QAccessible::Name);
    }
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("Queen"), QStringLiteral("Rook"), QStringLiteral("Bishop"),
            QStringLiteral("Knight") }));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(chooser->Button('q'))->state().focused);
}

// ---- The board while a move waits
// -----------------------------------------------------------------

TEST(PromotionChooser, ACapturingPromotionTakesAndThenPromotes)
{
    PromotionBoard g(WhitePawn);
    SetFen(*g.B, "k2r4/4P3/8/8/8/8/8/4K3 w - - 0 1");
    g.Drag(Square::E7, Square::D8);
    ASSERT_NE(g.Chooser(), nullptr);
    EXPECT_EQ(g.On(Square::D8), 'r');
    Key(KeyTarget(g.Chooser()), Qt::Key_N, QStringLiteral("n"));
    EXPECT_EQ(g.On(Square::D8), 'N');
    EXPECT_EQ(g.Log, (std::vector<std::string> { "LegalMove E7-D8", "Capture r", "Promotion n" }));
}

TEST(PromotionChooser, OffThePawnBecomesTheBoardsPromotionPieceAtOnce)
{
    PromotionBoard g(WhitePawn, false, false);
    g.Drag(Square::E7, Square::E8);
    EXPECT_EQ(g.Chooser(), nullptr);
    EXPECT_EQ(g.On(Square::E8), 'Q');
    EXPECT_EQ(g.Log, (std::vector<std::string> { "LegalMove E7-E8", "Promotion q" }));

    // A promotion letter set elsewhere still counts, as it always has.
    PromotionBoard other(BlackPawn, false, false);
    other->SetPromotionPiece('r');
    other.Drag(Square::E2, Square::E1);
    EXPECT_EQ(other.On(Square::E1), 'r');
}

TEST(PromotionChooser, AMoveThatIsNoPromotionAndARefusedOneNeverAsk)
{
    PromotionBoard g(WhitePawn);
    g.Drag(Square::E7, Square::D8); // no capture there: refused
    EXPECT_EQ(g.Chooser(), nullptr);
    EXPECT_EQ(g.Log, (std::vector<std::string> { "Illegal E7" }));
    g.Log.clear();
    g.Drag(Square::E1, Square::D2);
    EXPECT_EQ(g.Chooser(), nullptr);
    EXPECT_EQ(g.Log, (std::vector<std::string> { "LegalMove E1-D2" }));
}

TEST(PromotionChooser, APieceGivenWithTheMoveIsTakenWithoutAsking)
{
    PromotionBoard g(WhitePawn);
    ASSERT_TRUE(g->PlayPersonMove(Square::E7, Square::E8, 'B'));
    EXPECT_EQ(g.Chooser(), nullptr);
    EXPECT_EQ(g.On(Square::E8), 'B');
    EXPECT_EQ(g->PromotionPiece(), 'q');

    // A typed move names its piece, the queen when it names none: it never asks.
    PromotionBoard typed(WhitePawn);
    ASSERT_TRUE(typed->PlayTypedMove(QStringLiteral("e7e8n")));
    EXPECT_EQ(typed.Chooser(), nullptr);
    EXPECT_EQ(typed.On(Square::E8), 'N');
    PromotionBoard plain(WhitePawn);
    plain->PlayTypedMove(QStringLiteral("e7e8"));
    EXPECT_EQ(plain.Chooser(), nullptr);
    EXPECT_EQ(plain.On(Square::E8), 'Q'); // the notation's own default
}

TEST(PromotionChooser, WhileItIsOpenTheBoardTakesNoOtherMoveAndTheComputerWaits)
{
    PromotionBoard g(WhitePawn);
    g->SetSearchDepth(1);
    g->BeginLoading();
    g->SetComputerPlaysBlack(true);
    g->EndLoading();
    ASSERT_TRUE(g->PlayPersonMove(Square::E7, Square::E8));
    ASSERT_TRUE(g->PromotionPending());

    // Another move, by hand or by a drag, is refused; the chooser stays.
    EXPECT_FALSE(g->PlayPersonMove(Square::E1, Square::D2));
    g.Drag(Square::E1, Square::F2);
    EXPECT_EQ(g.On(Square::E1), 'K');
    EXPECT_TRUE(g->PromotionPending());

    // Asked to think, the computer does not start.
    g->StartThinking();
    Spin(200);
    EXPECT_FALSE(g->Thinking());
    EXPECT_TRUE(g->WhiteToMove());
    EXPECT_TRUE(g->PromotionPending());

    // Chosen, the move is made and the computer answers it.
    Key(KeyTarget(g.Chooser()), Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(g.On(Square::E8), 'R');
    ASSERT_TRUE(WaitFor([&] { return g->WhiteToMove(); }));
}

// Whatever changes the game while the chooser is open closes it, and the waiting move is dropped.
struct Interruption {
    const char* Name;
    std::function<void(TChessBrd&)> Act;
    bool KeepsPosition;
    Square NextFrom, NextTo; // a move the board takes afterwards
};
const Interruption Interruptions[] = {
    { "NewGame", [](TChessBrd& b) { b.NewGame(); }, false, Square::E2, Square::E4 },
    { "NewPosition", [](TChessBrd& b) { SetFen(b, "k7/8/8/8/8/8/8/4K3 w - - 0 1"); }, false,
        Square::E1, Square::D1 },
    { "StopThinking", [](TChessBrd& b) { b.StopThinking(); }, true, Square::E7, Square::E8 },
    { "PlayersChange", [](TChessBrd& b) { b.SetComputerPlaysWhite(false); }, true, Square::E1,
        Square::D1 },
    { "OptionOff", [](TChessBrd& b) { b.SetChoosePromotion(false); }, true, Square::E1,
        Square::D1 },
};
void PrintTo(const Interruption& i, std::ostream* os) { *os << i.Name; }

class ChooserInterrupted : public ::testing::TestWithParam<Interruption> { };

TEST_P(ChooserInterrupted, ClosesTheChooserAndDropsTheMove)
{
    PromotionBoard g(WhitePawn);
    g.Drag(Square::E7, Square::E8);
    QPointer<TPromotionChooser> chooser(g.Chooser());
    ASSERT_FALSE(chooser.isNull());
    const std::string before = g->Position();
    GetParam().Act(*g.B);
    EXPECT_FALSE(g->PromotionPending());
    EXPECT_TRUE(chooser.isNull() || !chooser->isVisible());
    if (GetParam().KeepsPosition) {
        EXPECT_EQ(g->Position(), before);
    }
    // A key that would have chosen arrives too late: no move.
    if (!chooser.isNull()) Key(KeyTarget(chooser), Qt::Key_N, QStringLiteral("n"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isNull());
    EXPECT_TRUE(g.Log.empty());
    // The board takes moves again (the pawn's promotion opens a new chooser).
    EXPECT_TRUE(g->PlayPersonMove(GetParam().NextFrom, GetParam().NextTo));
    EXPECT_FALSE(g.Log.empty() && !g->PromotionPending());
}

INSTANTIATE_TEST_SUITE_P(Everything, ChooserInterrupted, ::testing::ValuesIn(Interruptions),
    [](const ::testing::TestParamInfo<Interruption>& info) {
        return std::string(info.param.Name);
    });

TEST(PromotionChooser, TheBoardMayGoWhileItIsOpen)
{
    PromotionBoard g(BlackPawn);
    g.Drag(Square::E2, Square::E1);
    QPointer<TPromotionChooser> chooser(g.Chooser());
    ASSERT_FALSE(chooser.isNull());
    g.B.reset();
    EXPECT_TRUE(chooser.isNull());
    Spin(20);
}

TEST(PromotionChooser, TheComputersPromotionNeverAsks)
{
    for (const Side& side : { WhitePawn, BlackPawn }) {
        PromotionBoard g(side);
        g->SetSearchDepth(1);
        if (side.White)
            g->SetComputerPlaysWhite(true);
        else
            g->SetComputerPlaysBlack(true);
        ASSERT_TRUE(WaitFor([&] { return g->WhiteToMove() != side.White; })) << side.Name;
        EXPECT_EQ(g.Chooser(), nullptr);
        EXPECT_EQ(g.On(side.To), side.White ? 'Q' : 'q') << side.Name;
        ASSERT_EQ(g.Log.size(), 2u) << side.Name;
        EXPECT_EQ(g.Log[1], "Promotion q") << side.Name;
    }
}

} // namespace
