// The toolkit's events of the board (mouse, click, drag and drop) with their arguments and
// order, the drag cursor and the drag mode.
#include "support/BoardTestSupport.h"

#include <QKeyEvent>

using namespace quorvane;
using namespace quorvane::test;
using Log = std::vector<std::string>;

namespace {

const char* StateName(TDragState s)
{
    switch (s) {
    case dsDragEnter:
        return "Enter";
    case dsDragLeave:
        return "Leave";
    case dsDragMove:
        return "Move";
    }
    return "?";
}

std::string ButtonName(Qt::MouseButton b)
{
    return b == Qt::LeftButton  ? "L"
        : b == Qt::RightButton  ? "R"
        : b == Qt::MiddleButton ? "M"
                                : "?";
}

// A painted board whose events each write a line: the square rather than the pixel where the
// point lies on the board, the pixel where it does not.
struct Logged {
    std::unique_ptr<TChessBrd> B = std::make_unique<TChessBrd>();
    Log L;
    std::function<void(bool& accept)> DragOverAnswer; // a host's say in OnDragOver, if any
    std::vector<Qt::CursorShape> Cursors; // the cursor after each drag-over

    std::string Where(int x, int y) const
    {
        const Square s = B->SquareAt(x, y);
        return s != Square::None ? SquareName(s) : std::to_string(x) + "," + std::to_string(y);
    }

    Logged()
    {
        TChessBrd& b = *B;
        b.SetAnimateMoves(false);
        b.OnMouseDown = [this](TChessGame*, Qt::MouseButton bt, TShiftState, int x, int y) {
            L.push_back("MouseDown " + ButtonName(bt) + " " + Where(x, y));
        };
        b.OnMouseUp = [this](TChessGame*, Qt::MouseButton bt, TShiftState, int x, int y) {
            L.push_back("MouseUp " + ButtonName(bt) + " " + Where(x, y));
        };
        b.OnMouseMove = [this](TChessGame*, TShiftState s, int x, int y) {
            L.push_back(std::string("MouseMove ") + (s.Buttons ? "held " : "") + Where(x, y));
        };
        b.OnClick = [this](TChessGame*) { L.push_back("Click"); };
        b.OnDblClick = [this](TChessGame*) { L.push_back("DblClick"); };
        b.OnStartDrag = [this](TChessGame*, QObject*& object) {
            L.push_back(std::string("StartDrag") + (object ? " object" : ""));
        };
        b.OnDragOver
            = [this](TChessGame*, QObject* source, int x, int y, TDragState state, bool& accept) {
                  L.push_back(std::string("DragOver ") + StateName(state) + " " + Where(x, y) + " "
                      + (accept ? "yes" : "no") + (source == B.get() ? "" : " foreign"));
                  if (DragOverAnswer) DragOverAnswer(accept);
              };
        b.OnDragDrop = [this](TChessGame*, QObject* source, int x, int y) {
            L.push_back("DragDrop " + Where(x, y) + (source == B.get() ? "" : " foreign"));
        };
        b.OnEndDrag = [this](TChessGame*, QObject* target, int x, int y) {
            L.push_back(
                std::string("EndDrag ") + (target == B.get() ? "board " : "none ") + Where(x, y));
        };
        b.OnIllegalMove
            = [this](TChessGame*, Square s) { L.push_back("Illegal " + SquareName(s)); };
        b.OnLegalMove = [this](TChessGame*, Square o, Square n) {
            L.push_back("LegalMove " + SquareName(o) + "-" + SquareName(n));
        };
        b.Paint();
    }
    TChessBrd* operator->() { return B.get(); }
    QPoint At(Square s) const { return Centre(*B, s); }
    void Move(QPoint p, Qt::MouseButtons held = Qt::LeftButton)
    {
        MoveTo(B.get(), p, held);
        Cursors.push_back(B->cursor().shape());
    }
};

} // namespace

TEST(ToolkitEvents, ADropThatMakesAMove)
{
    Logged g;
    Press(g.B.get(), g.At(Square::E2));
    g.Move(g.At(Square::E2) + QPoint(0, -10)); // 5 pixels and more: the drag is active
    g.Move(g.At(Square::E3));
    g.Move(g.At(Square::E4));
    Release(g.B.get(), g.At(Square::E4));
    EXPECT_EQ(g.L,
        (Log { "MouseDown L E2", "StartDrag", "DragOver Enter E2 yes", "DragOver Move E3 yes",
            "DragOver Move E4 yes", "DragOver Move E4 yes", "DragDrop E4", "LegalMove E2-E4",
            "EndDrag board E4" }));
    // A closed hand over the squares that take the piece; the cursor is the board's own again
    // once the drag is over.
    EXPECT_EQ(g.Cursors,
        (std::vector<Qt::CursorShape> {
            Qt::ClosedHandCursor, Qt::ClosedHandCursor, Qt::ClosedHandCursor }));
    EXPECT_EQ(g->cursor().shape(), Qt::ArrowCursor);
}

TEST(ToolkitEvents, ARefusedDropAndALeaveOfTheBoard)
{
    Logged g;
    g->SetDragCursor(Qt::DragMoveCursor);
    Press(g.B.get(), g.At(Square::E2));
    g.Move(g.At(Square::E5)); // no pawn move
    g.Move(QPoint(-5, 100)); // off the board
    g.Move(g.At(Square::E4)); // back
    Release(g.B.get(), g.At(Square::E5));
    EXPECT_EQ(g.L,
        (Log { "MouseDown L E2", "StartDrag", "DragOver Enter E5 no", "DragOver Leave -5,100 no",
            "DragOver Enter E4 yes", "DragOver Move E5 no", "Illegal E2", "EndDrag none E5" }));
    EXPECT_EQ(g.Cursors,
        (std::vector<Qt::CursorShape> {
            Qt::ForbiddenCursor, Qt::ForbiddenCursor, Qt::DragMoveCursor }));
    EXPECT_EQ(g->Position(), StartPositionText);
}

TEST(ToolkitEvents, AHostDecidesWhatTheBoardAccepts)
{
    // The host refuses a square the rules accept: no move.
    Logged refusing;
    refusing.DragOverAnswer = [](bool& accept) { accept = false; };
    Press(refusing.B.get(), refusing.At(Square::G1));
    refusing.Move(refusing.At(Square::F3));
    Release(refusing.B.get(), refusing.At(Square::F3));
    EXPECT_EQ(refusing.Cursors, (std::vector<Qt::CursorShape> { Qt::ForbiddenCursor }));
    EXPECT_EQ(refusing.L,
        (Log { "MouseDown L G1", "StartDrag", "DragOver Enter F3 yes", "DragOver Move F3 yes",
            "Illegal G1", "EndDrag none F3" }));

    // The host accepts a square the rules refuse: the drop happens, the move is refused and
    // the piece goes back as after any refused drop.
    Logged accepting;
    accepting.DragOverAnswer = [](bool& accept) { accept = true; };
    Press(accepting.B.get(), accepting.At(Square::G1));
    accepting.Move(accepting.At(Square::G3));
    Release(accepting.B.get(), accepting.At(Square::G3));
    EXPECT_EQ(accepting.L,
        (Log { "MouseDown L G1", "StartDrag", "DragOver Enter G3 no", "DragOver Move G3 no",
            "DragDrop G3", "Illegal G1", "EndDrag board G3" }));
    EXPECT_EQ(accepting->Position(), StartPositionText);

    // A drag that carries the host's own object is never the board's move.
    Logged foreign;
    QObject token;
    foreign->OnStartDrag = [&](TChessGame*, QObject*& object) { object = &token; };
    Press(foreign.B.get(), foreign.At(Square::E2));
    foreign.Move(foreign.At(Square::E4));
    Release(foreign.B.get(), foreign.At(Square::E4));
    EXPECT_EQ(foreign.L,
        (Log { "MouseDown L E2", "DragOver Enter E4 no foreign", "DragOver Move E4 no foreign",
            "Illegal E2", "EndDrag none E4" }));
}

TEST(ToolkitEvents, ClicksAndMovesWithoutADrag)
{
    Logged g;
    g.Move(QPoint(3, 3), Qt::NoButton);
    Press(g.B.get(), g.At(Square::E4)); // an empty square: no drag
    g.Move(g.At(Square::E5));
    Release(g.B.get(), g.At(Square::E5));
    Press(g.B.get(), g.At(Square::E4), Qt::RightButton);
    Release(g.B.get(), g.At(Square::E4), Qt::RightButton);
    SendMouse(
        g.B.get(), QEvent::MouseButtonDblClick, g.At(Square::D4), Qt::LeftButton, Qt::LeftButton);
    Release(g.B.get(), g.At(Square::D4));
    EXPECT_EQ(g.L,
        (Log { "MouseMove 3,3", "MouseDown L E4", "MouseMove held E5", "MouseUp L E5", "Click",
            "MouseDown R E4", "MouseUp R E4", "DblClick", "MouseDown L D4", "MouseUp L D4" }));

    // A press on a piece released in place is a drag that never started: no click.
    g.L.clear();
    Press(g.B.get(), g.At(Square::B1));
    Release(g.B.get(), g.At(Square::B1));
    EXPECT_EQ(g.L, (Log { "MouseDown L B1", "StartDrag", "Illegal B1", "EndDrag none B1" }));

    // Escape ends a drag where the pointer last was.
    g.L.clear();
    Press(g.B.get(), g.At(Square::B1));
    g.Move(g.At(Square::C3));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(g.B.get(), &esc);
    EXPECT_EQ(g.L,
        (Log { "MouseDown L B1", "StartDrag", "DragOver Enter C3 yes", "Illegal B1",
            "EndDrag none C3" }));
    EXPECT_EQ(g->cursor().shape(), Qt::ArrowCursor);
}

TEST(ToolkitEvents, AutomaticDragModeStartsAtThePress)
{
    Logged g;
    EXPECT_EQ(g->DragMode(), dmManual);
    EXPECT_EQ(g->DragCursor(), Qt::ClosedHandCursor);
    g->SetDragMode(dmAutomatic);
    // Pressed and released in place: a drop on the origin, which only puts the piece back.
    Press(g.B.get(), g.At(Square::B1));
    Release(g.B.get(), g.At(Square::B1));
    EXPECT_EQ(g.L,
        (Log { "MouseDown L B1", "StartDrag", "DragOver Enter B1 yes", "DragOver Move B1 yes",
            "DragDrop B1", "EndDrag board B1" }));
    // No movement is needed to make a move; another button arms no drag.
    g.L.clear();
    Press(g.B.get(), g.At(Square::G1));
    Release(g.B.get(), g.At(Square::F3));
    EXPECT_EQ(g.L.back(), "EndDrag board F3");
    EXPECT_EQ(g->BoardChars()[Num(Square::F3)], 'N');
    g.L.clear();
    Press(g.B.get(), g.At(Square::E7), Qt::RightButton);
    Release(g.B.get(), g.At(Square::E7), Qt::RightButton);
    EXPECT_EQ(g.L, (Log { "MouseDown R E7", "MouseUp R E7" }));
}
