// The board on screen: geometry, the painted canvas, piece sets, the mouse, and slides.
#include "support/BoardTestSupport.h"

#include <QKeyEvent>
#include <QTimer>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A board that is painted like a shown one (the canvas is what a paint event shows).
struct View {
    std::unique_ptr<TChessBrd> B = std::make_unique<TChessBrd>(nullptr, true);
    TChessBrd* operator->() { return B.get(); }
    QRgb At(int x, int y) const { return B->Canvas().pixel(x, y) & 0xFFFFFF; }
};

// True when the piece image stands on the canvas (or on the picture shown) with its top-left
// corner at (x, y): every opaque pixel of the image is found there.
bool PieceDrawnAt(const TChessBrd& b, char letter, int x, int y, const QImage* shown = nullptr)
{
    const QImage& canvas = shown ? *shown : b.Canvas();
    const QImage image = b.PieceImage(b.PieceImageIndex(letter)).toImage();
    int opaque = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) {
            const QRgb p = image.pixel(i, j);
            if (qAlpha(p) < 255) continue;
            ++opaque;
            if (x + i < 0 || y + j < 0 || x + i >= canvas.width() || y + j >= canvas.height())
                continue;
            if ((canvas.pixel(x + i, y + j) & 0xFFFFFF) != (p & 0xFFFFFF)) return false;
        }
    return opaque > 50;
}

} // namespace

TEST(Geometry, SettledAtTheFullPaint)
{
    struct Case {
        int W, H;
        int SquareSize, Side;
    };
    const Case cases[] = {
        { 368, 368, 40, 368 },
        { 432, 432, 48, 432 },
        { 420, 420, 46, 416 },
        { 401, 400, 44, 400 },
        { 248, 248, 25, 248 },
    };
    for (const Case& c : cases) {
        View v;
        v->resize(c.W, c.H);
        v->Paint();
        EXPECT_EQ(v->SizeOfSquare(), c.SquareSize) << c.W << "x" << c.H;
        EXPECT_EQ(v->width(), c.Side);
        EXPECT_EQ(v->height(), c.Side);
        EXPECT_EQ(v->Canvas().size(), QSize(c.Side, c.Side));
    }

    // 432 x 432, then SizeOfSquare 40: the width becomes 368, the height stays, and the next
    // paint settles on squares of 44.
    View v;
    v->resize(432, 432);
    v->Paint();
    v->SetSizeOfSquare(40);
    EXPECT_EQ(v->width(), 368);
    EXPECT_EQ(v->height(), 432);
    v->Paint();
    EXPECT_EQ(v->SizeOfSquare(), 44);
    EXPECT_EQ(v->width(), 400);
    EXPECT_EQ(v->height(), 400);

    View border;
    border->SetSizeOfBorder(30);
    EXPECT_EQ(border->width(), 8 * 40 + 60);
    EXPECT_EQ(border->OriginX(), 30);
}

TEST(Painting, PiecesSitInTheirSquaresWithTheCentringOffset)
{
    struct Case {
        int Side;
        int Offset;
    };
    const Case cases[] = { { 368, 0 }, { 432, 4 }, { 248, -7 } };
    for (const Case& c : cases) {
        // Lone pieces: with a negative offset a piece overlaps its neighbours.
        View v;
        std::string text(64, ' ');
        text[0] = 'r', text[60] = 'K', text[55] = 'P';
        v->SetPosition(text);
        v->resize(c.Side, c.Side);
        v->Paint();
        for (Square s : { Square::A8, Square::E1, Square::H2 }) {
            const QPoint o = v->SquareOrigin(s);
            EXPECT_TRUE(
                PieceDrawnAt(*v.B, v->BoardChars()[Num(s)], o.x() + c.Offset, o.y() + c.Offset))
                << c.Side << " " << SquareName(s);
        }
    }
}

// Before its first full paint a board has no canvas: a move made then draws nothing and says
// nothing on the terminal, and the first paint shows the position after it.
TEST(Painting, NothingDrawnBeforeTheFirstFullPaint)
{
    View v;
    v->SetAnimateMoves(false);
    static std::vector<QString> Messages;
    Messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { Messages.push_back(m); });
    const bool moved = v->MakeMove(Square::E2, Square::E4);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(v->Canvas().isNull());
    EXPECT_TRUE(Messages.empty()) << Messages.front().toStdString();

    v->Paint();
    const QPoint e4 = v->SquareOrigin(Square::E4);
    EXPECT_TRUE(PieceDrawnAt(*v.B, 'P', e4.x(), e4.y()));
}

TEST(Painting, SquareColorsInBothOrientations)
{
    for (bool whiteOnTop : { false, true }) {
        View v;
        v->SetPosition("");
        v->SetSquareColorLight(QColor(255, 0, 0));
        v->SetSquareColorDark(QColor(0, 0, 255));
        v->SetWhiteOnTop(whiteOnTop);
        auto colorOf = [&](Square s) {
            const QPoint o = v->SquareOrigin(s) + QPoint(20, 20);
            return v.At(o.x(), o.y());
        };
        EXPECT_EQ(colorOf(Square::A8), qRgb(255, 0, 0) & 0xFFFFFF) << whiteOnTop;
        EXPECT_EQ(colorOf(Square::H1), qRgb(255, 0, 0) & 0xFFFFFF);
        EXPECT_EQ(colorOf(Square::A1), qRgb(0, 0, 255) & 0xFFFFFF);
        EXPECT_EQ(colorOf(Square::H8), qRgb(0, 0, 255) & 0xFFFFFF);
        // The top-left square is light either way; h1 is there when the board is turned.
        EXPECT_EQ(v.At(30, 30), qRgb(255, 0, 0) & 0xFFFFFF);
        EXPECT_EQ(v->SquareOrigin(whiteOnTop ? Square::H1 : Square::A8), QPoint(24, 24));
    }
}

TEST(Painting, SquarePicturesTileFromTheControlsCorner)
{
    QImage picture(30, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            picture.setPixel(x, y, qRgb(x * 8, y * 8, 77));
    View v;
    v->SetPosition("");
    v->SetSquareLight(picture);
    EXPECT_EQ(v.At(24, 24), picture.pixel(24, 24) & 0xFFFFFF);
    EXPECT_EQ(v.At(31, 33), picture.pixel(1, 3) & 0xFFFFFF);
    // A square repainted alone shows the same part of the texture.
    const QRgb before = v.At(24 + 2 * 40 + 7, 24 + 9);
    v->RedrawSquare(Square::C8);
    EXPECT_EQ(v.At(24 + 2 * 40 + 7, 24 + 9), before);
    // The border ring likewise.
    v->SetBorderBitmap(picture);
    EXPECT_EQ(v.At(5, 7), picture.pixel(5, 7) & 0xFFFFFF);
    EXPECT_EQ(v.At(12, 350), picture.pixel(12, 350 % 30) & 0xFFFFFF);
}

TEST(Painting, FramesAlwaysGridLinesOnlyWithBoardLines)
{
    View v;
    v->SetPosition("");
    v->SetLineStyle(QPen(QColor(255, 0, 0), 1));
    const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
    // Outer and inner frames with BoardLines off.
    EXPECT_EQ(v.At(0, 0), red);
    EXPECT_EQ(v.At(367, 100), red);
    EXPECT_EQ(v.At(100, 367), red);
    EXPECT_EQ(v.At(23, 23), red);
    EXPECT_EQ(v.At(344, 200), red);
    EXPECT_NE(v.At(64, 100), red); // where a grid line would be
    v->SetBoardLines(true);
    EXPECT_EQ(v.At(64, 100), red);
    EXPECT_EQ(v.At(100, 64), red);
    // A square repainted alone gets the grid in black, DrawGridLines puts the colour back.
    v->RedrawSquare(Square::B7);
    EXPECT_EQ(v.At(64, 70), qRgb(0, 0, 0) & 0xFFFFFF);
    v->DrawGridLines();
    EXPECT_EQ(v.At(64, 70), red);
}

TEST(Painting, CoordinateLabels)
{
    View v;
    v->SetPosition("");
    v->SetDisplayCoords(CoordSet().With(West).With(East).With(North).With(South));
    // White text on the black ring: find the top-left of the white pixels near a point.
    auto inkBox = [&](int x0, int y0, int w, int h) {
        QRect box;
        for (int y = std::max(y0, 0); y < y0 + h; ++y)
            for (int x = std::max(x0, 0); x < x0 + w; ++x)
                if (qGray(v->Canvas().pixel(x, y)) > 128) box |= QRect(x, y, 1, 1);
        return box;
    };
    // West label of rank 8 at (9, 40), East at (353, 40): the digit's ink starts there.
    const QRect west = inkBox(2, 30, 20, 25);
    ASSERT_FALSE(west.isNull());
    EXPECT_NEAR(west.left(), 9, 2);
    EXPECT_NEAR(west.top(), 40, 3);
    const QRect east = inkBox(346, 30, 20, 25);
    ASSERT_FALSE(east.isNull());
    EXPECT_NEAR(east.left(), 353, 2);
    EXPECT_NEAR(east.top(), west.top(), 0);
    // North label of file a at (40, 9 - c): same row of ink as the South one less the board.
    const QRect north = inkBox(30, 0, 24, 23);
    ASSERT_FALSE(north.isNull());
    EXPECT_NEAR(north.left(), 40, 2);
    const QRect south = inkBox(30, 345, 24, 23);
    ASSERT_FALSE(south.isNull());
    EXPECT_EQ(south.top() - north.top(), 368 - 24);
    // Turned over, the files read H ... A and the ranks 1 ... 8.
    v->SetWhiteOnTop(true);
    EXPECT_FALSE(inkBox(2, 30, 20, 25).isNull());
}

TEST(PieceSets, ValidationAndCellSize)
{
    EXPECT_TRUE(TChessBrd::IsValidPieceSet(QImage(300, 200, QImage::Format_RGB32)));
    EXPECT_FALSE(TChessBrd::IsValidPieceSet(QImage(240, 161, QImage::Format_RGB32)));
    EXPECT_FALSE(TChessBrd::IsValidPieceSet(QImage()));

    View v;
    EXPECT_EQ(v->PieceCellSize(), 40);
    QImage big(300, 200, QImage::Format_RGB32);
    big.fill(Qt::white); // all transparent
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            big.setPixel(x, y, qRgb(10, 200, 30)); // white pawn image
            big.setPixel(x, 50 + y, (x > 10 && x < 40) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    v->SetCustomPieceSet(big);
    EXPECT_EQ(v->PieceCellSize(), 50);
    const QImage pawn = v->PieceImage(v->PieceImageIndex('P')).toImage();
    EXPECT_EQ(pawn.size(), QSize(50, 50));
    EXPECT_EQ(qAlpha(pawn.pixel(5, 5)), 0);
    EXPECT_EQ(pawn.pixel(20, 5) & 0xFFFFFF, qRgb(10, 200, 30) & 0xFFFFFF);

    QImage bad(240, 161, QImage::Format_RGB32);
    v->SetCustomPieceSet(bad); // refused: the previous set stays
    EXPECT_EQ(v->PieceCellSize(), 50);
    EXPECT_EQ(v->CustomPieceSet().size(), QSize(300, 200));
    v->SetCustomPieceSet(QImage()); // back to the built-in set
    EXPECT_EQ(v->PieceCellSize(), 40);

    EXPECT_EQ(v->PieceImageIndex('P'), 0);
    EXPECT_EQ(v->PieceImageIndex('K'), 5);
    EXPECT_EQ(v->PieceImageIndex('k'), 11);
    EXPECT_EQ(v->PieceImageIndex('x'), -1);
    EXPECT_EQ(v->PieceImageIndex(' '), -1);
    EXPECT_EQ(v->PieceImageIndex('\0'), -1);
}

TEST(PieceSets, ASetGivenWhileLoadingIsTheOnePaintedAfter)
{
    // The images are made at the first paint: a set given while the host is still setting the
    // board up must be the one drawn, the built-in one never shown in between.
    View v;
    EXPECT_EQ(v->PieceCellSize(), 40); // the built-in set's images made on this request
    v->BeginLoading();
    QImage big(300, 200, QImage::Format_RGB32);
    big.fill(Qt::white);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            big.setPixel(x, y, qRgb(10, 200, 30)); // the white pawn, green
            big.setPixel(x, 50 + y, qRgb(0, 0, 0)); // its mask: all opaque
        }
    v->SetCustomPieceSet(big);
    EXPECT_FALSE(v->FirstPaintDone());
    v->EndLoading();
    v->Paint();
    EXPECT_EQ(v->PieceCellSize(), 50);
    // The middle of a white pawn's square shows the given set's green.
    const QPoint e2 = v->SquareOrigin(Square::E2);
    EXPECT_EQ(v.At(e2.x() + 20, e2.y() + 20), qRgb(10, 200, 30) & 0xFFFFFF);
}

TEST(Painting, OnPaintOncePerFullPaint)
{
    View v;
    int paints = 0;
    v->OnPaint = [&](TChessGame*) { ++paints; };
    v->Paint();
    EXPECT_EQ(paints, 0); // a designed board does not fire it
    TChessBrd b;
    b.SetAnimateMoves(false);
    b.OnPaint = [&](TChessGame*) { ++paints; };
    b.Paint();
    EXPECT_EQ(paints, 1);
    b.SetBoardLines(true);
    EXPECT_EQ(paints, 2);
    b.SetBorderColor(Qt::red);
    EXPECT_EQ(paints, 3);
    EXPECT_TRUE(b.FirstPaintDone());
    b.BeginLoading();
    b.SetBoardLines(false); // held back while loading
    EXPECT_EQ(paints, 3);
    b.EndLoading();
}

TEST(Painting, PollTimerRunsOnlyForTheCustomEngine)
{
    // With the built-in engine the timer has nothing to do, so a painted board never wakes.
    TChessBrd b;
    b.Paint();
    EXPECT_FALSE(b.PollTimer()->isActive());
    b.SetCustomEngine(true);
    EXPECT_TRUE(b.PollTimer()->isActive());
    EXPECT_EQ(b.PollTimer()->interval(), 500);
    b.SetCustomEngine(false);
    EXPECT_FALSE(b.PollTimer()->isActive());

    // Switched on before the first paint: the timer starts with it.
    TChessBrd custom;
    custom.SetCustomEngine(true);
    EXPECT_FALSE(custom.PollTimer()->isActive());
    custom.Paint();
    EXPECT_TRUE(custom.PollTimer()->isActive());
}

TEST(Mouse, SquareAtTable)
{
    struct Case {
        bool WhiteOnTop;
        int X, Y;
        Square Expected;
    };
    const Case cases[] = {
        { false, 24, 24, Square::A8 },
        { false, 343, 343, Square::H1 },
        { true, 24, 24, Square::H1 },
        { true, 343, 343, Square::A8 },
        { false, 344, 24, Square::None },
        { false, 23, 100, Square::None },
        { false, 100, 344, Square::None },
        { false, 0, 0, Square::None },
        { false, 63, 24, Square::A8 },
        { false, 64, 24, Square::B8 },
        { false, 200, 300, Square::E2 },
        { true, 200, 300, Square::D7 },
    };
    for (const Case& c : cases) {
        View v;
        v->SetWhiteOnTop(c.WhiteOnTop);
        EXPECT_EQ(v->SquareAt(c.X, c.Y), c.Expected) << c.X << "," << c.Y << " " << c.WhiteOnTop;
    }
}

namespace {

struct Playing {
    std::unique_ptr<TChessBrd> B = std::make_unique<TChessBrd>();
    std::vector<Square> Illegal;
    int Moves = 0, Frames = 0;
    Playing()
    {
        B->OnIllegalMove = [this](TChessGame*, Square s) { Illegal.push_back(s); };
        B->OnLegalMove = [this](TChessGame*, Square, Square) { ++Moves; };
        B->OnAnimationFrame = [this](int, int) { ++Frames; };
        B->Paint();
    }
    // Presses on one square, drags through a few points and releases on the other.
    void Drag(Square from, Square to)
    {
        const QPoint a = Centre(*B, from), b = Centre(*B, to);
        Press(B.get(), a);
        for (int i = 1; i <= 4; ++i)
            MoveTo(B.get(), a + (b - a) * i / 4 + QPoint(i == 4 ? 0 : 1, 0));
        Release(B.get(), b);
    }
};

} // namespace

TEST(Mouse, DraggingAMoveExecutesItWithoutASlide)
{
    Playing p;
    p.Drag(Square::E2, Square::E4);
    EXPECT_EQ(p.Moves, 1);
    EXPECT_EQ(p.Frames, 0);
    EXPECT_TRUE(p.Illegal.empty());
    EXPECT_EQ(p.B->DragSource(), Square::E2);
    EXPECT_EQ(p.B->DropTarget(), Square::E4);
    EXPECT_EQ(p.B->BoardChars()[Num(Square::E4)], 'P');
    EXPECT_TRUE(PieceDrawnAt(*p.B, 'P', 24 + 4 * 40, 24 + 4 * 40));
}

TEST(Mouse, RefusedDragsPutThePieceBack)
{
    // A black piece with White to move; a knight to an unreachable square.
    for (auto [from, to] :
        { std::pair { Square::E7, Square::E5 }, std::pair { Square::G1, Square::G3 } }) {
        Playing p;
        const QImage before = p.B->Canvas();
        p.Drag(from, to);
        EXPECT_EQ(p.Moves, 0);
        ASSERT_EQ(p.Illegal.size(), 1u);
        EXPECT_EQ(p.Illegal[0], from);
        EXPECT_EQ(p.B->Position(), StartPositionText);
        EXPECT_TRUE(PieceDrawnAt(*p.B, p.B->BoardChars()[Num(from)], p.B->SquareOrigin(from).x(),
            p.B->SquareOrigin(from).y()));
    }
}

TEST(Mouse, PressAndReleaseWithinFivePixels)
{
    Playing p;
    const QPoint a = Centre(*p.B, Square::D2);
    Press(p.B.get(), a);
    MoveTo(p.B.get(), a + QPoint(4, -4));
    Release(p.B.get(), a + QPoint(4, -4));
    ASSERT_EQ(p.Illegal.size(), 1u);
    EXPECT_EQ(p.Illegal[0], Square::D2);
    EXPECT_EQ(p.Moves, 0);
    // A press on an empty square or the border arms nothing.
    Press(p.B.get(), Centre(*p.B, Square::E4));
    Release(p.B.get(), Centre(*p.B, Square::E4));
    Press(p.B.get(), QPoint(5, 5));
    Release(p.B.get(), QPoint(5, 5));
    EXPECT_EQ(p.Illegal.size(), 1u);
}

TEST(Mouse, DropOnTheOriginFiresNothing)
{
    Playing p;
    const QPoint a = Centre(*p.B, Square::B1);
    Press(p.B.get(), a);
    MoveTo(p.B.get(), a + QPoint(12, 0));
    MoveTo(p.B.get(), a + QPoint(3, 2));
    Release(p.B.get(), a + QPoint(3, 2));
    EXPECT_TRUE(p.Illegal.empty());
    EXPECT_EQ(p.Moves, 0);
    EXPECT_EQ(p.B->DropTarget(), Square::B1);
    EXPECT_TRUE(PieceDrawnAt(*p.B, 'N', 24 + 40, 24 + 7 * 40));
}

TEST(Mouse, EscapeCancelsAndDropsWhileThinkingAreRefused)
{
    Playing p;
    const QPoint a = Centre(*p.B, Square::E2);
    Press(p.B.get(), a);
    MoveTo(p.B.get(), a + QPoint(0, -30));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(p.B.get(), &esc);
    ASSERT_EQ(p.Illegal.size(), 1u);
    EXPECT_EQ(p.Illegal[0], Square::E2);
    Release(p.B.get(), a + QPoint(0, -80));
    EXPECT_EQ(p.Moves, 0);
    EXPECT_EQ(p.Illegal.size(), 1u);

    // The computer thinks (a deep search for White): the piece lifts, the drop is refused.
    SetFen(*p.B, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    p.B->SetSearchDepth(8);
    p.B->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return p.B->Thinking(); }));
    p.Drag(Square::A2, Square::A3);
    EXPECT_EQ(p.Illegal.size(), 2u);
    EXPECT_EQ(p.Illegal.back(), Square::A2);
    EXPECT_EQ(p.Moves, 0);
    p.B->StopThinking();
}

TEST(Mouse, OnlyTheButtonThatStartedTheDragEndsIt)
{
    for (Qt::MouseButton started : { Qt::LeftButton, Qt::RightButton }) {
        const Qt::MouseButton other = started == Qt::LeftButton ? Qt::MiddleButton : Qt::LeftButton;
        Playing p;
        const QPoint e4 = Centre(*p.B, Square::E4), e3 = Centre(*p.B, Square::E3);
        Press(p.B.get(), Centre(*p.B, Square::E2), started);
        MoveTo(p.B.get(), e4, started);
        // Another button pressed and released over e4 belongs to the drag: nothing happens.
        SendMouse(p.B.get(), QEvent::MouseButtonPress, e4, other, started | other);
        SendMouse(p.B.get(), QEvent::MouseButtonRelease, e4, other, started);
        EXPECT_EQ(p.Moves, 0) << started;
        EXPECT_TRUE(p.Illegal.empty());
        EXPECT_EQ(p.B->Position(), StartPositionText);
        MoveTo(p.B.get(), e3, started);
        Release(p.B.get(), e3, started);
        EXPECT_EQ(p.Moves, 1);
        EXPECT_EQ(p.B->BoardChars()[Num(Square::E3)], 'P');
        EXPECT_EQ(p.B->DropTarget(), Square::E3);
    }
}

TEST(Mouse, CornerResize)
{
    View v;
    v->resize(432, 432);
    v->Paint();
    v->SetResizable(true);
    MoveTo(v.B.get(), QPoint(425, 425), Qt::NoButton);
    EXPECT_EQ(v->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_FALSE(v->Resizing());
    MoveTo(v.B.get(), QPoint(425, 425), Qt::LeftButton);
    EXPECT_TRUE(v->Resizing());
    MoveTo(v.B.get(), QPoint(500, 480), Qt::LeftButton);
    EXPECT_EQ(v->width(), 500);
    v->Paint();
    EXPECT_EQ(v->width(), 464);
    EXPECT_EQ(v->height(), 464);
    EXPECT_EQ(v->SizeOfSquare(), 52);
    MoveTo(v.B.get(), QPoint(90, 40), Qt::LeftButton);
    EXPECT_EQ(v->width(), 100);
    Release(v.B.get(), QPoint(90, 40));
    EXPECT_FALSE(v->Resizing());

    View fixed;
    MoveTo(fixed.B.get(), QPoint(365, 365), Qt::LeftButton);
    EXPECT_EQ(fixed->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(fixed->Resizing());
}

TEST(Animation, FramePathsAndCounts)
{
    struct Case {
        const char* Fen;
        Square From, To;
        bool WhiteOnTop;
        QPoint First, Corner, Last;
        int Frames;
    };
    const Case cases[] = {
        { "4k3/8/8/8/8/8/8/R3K3 w - -", Square::A1, Square::A8, false, { 24, 304 }, { -1, -1 },
            { 24, 24 }, 281 },
        { "4k3/8/8/8/8/8/8/4K1N1 w - -", Square::G1, Square::F3, false, { 264, 304 }, { 224, 304 },
            { 224, 224 }, 122 },
        { "4k3/8/8/8/8/8/8/2B1K3 w - -", Square::C1, Square::H6, false, { 104, 304 }, { -1, -1 },
            { 304, 104 }, 201 },
        { "4k3/8/8/8/8/8/8/R3K3 w - -", Square::A1, Square::A8, true, { 304, 24 }, { -1, -1 },
            { 304, 304 }, 281 },
        { "4k3/8/8/8/8/8/8/4K1N1 w - -", Square::G1, Square::F3, true, { 64, 24 }, { 104, 24 },
            { 104, 104 }, 122 },
        { "4k3/8/8/8/8/8/8/2B1K3 w - -", Square::C1, Square::H6, true, { 224, 24 }, { -1, -1 },
            { 24, 224 }, 201 },
    };
    for (const Case& c : cases) {
        TChessBrd b;
        SetFen(b, c.Fen);
        b.SetWhiteOnTop(c.WhiteOnTop);
        std::vector<QPoint> frames;
        b.OnAnimationFrame = [&](int x, int y) { frames.emplace_back(x, y); };
        ASSERT_TRUE(b.ExecuteMove(c.From, c.To));
        ASSERT_EQ(int(frames.size()), c.Frames) << c.Fen << " " << c.WhiteOnTop;
        EXPECT_EQ(frames.front(), c.First);
        EXPECT_EQ(frames.back(), c.Last);
        if (c.Corner.x() >= 0) {
            // The knight goes along x first, showing the corner twice, then along y.
            const int alongX = std::abs(c.Corner.x() - c.First.x()) + 1;
            EXPECT_EQ(frames[size_t(alongX - 1)], c.Corner);
            EXPECT_EQ(frames[size_t(alongX)], c.Corner);
        }
        for (size_t i = 1; i < frames.size(); ++i) {
            const QPoint d = frames[i] - frames[i - 1];
            EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), 1) << "frame " << i;
        }
    }
}

TEST(Animation, NoSlideWhenOffOrForTheDroppedMove)
{
    TChessBrd b;
    int frames = 0;
    b.OnAnimationFrame = [&](int, int) { ++frames; };
    b.SetAnimateMoves(false);
    ASSERT_TRUE(b.ExecuteMove(Square::E2, Square::E4));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(b.BoardChars()[Num(Square::E4)], 'P');
    b.SetAnimateMoves(true);
    ASSERT_TRUE(b.ExecuteMove(Square::E7, Square::E5));
    EXPECT_EQ(frames, 81);
    // The delay: each frame lasts more than the delay by the millisecond counter.
    b.SetAnimationDelay(1);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(b.ExecuteMove(Square::G1, Square::F3));
    EXPECT_GE(t.elapsed(), 122 * 1);
}

// ---- Hints ------------------------------------------------------------------------------------

namespace {

// What the board shows on screen: its canvas and, when they are on, the hints over it.
QImage Shown(TChessBrd& b) { return b.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRect SquareRect(const TChessBrd& b, Square s)
{
    return { b.SquareOrigin(s), QSize(b.SizeOfSquare(), b.SizeOfSquare()) };
}

// The pixels where two pictures of the board differ, as a region.
QRegion Differences(const QImage& a, const QImage& b)
{
    QRegion r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r += QRect(x, y, 1, 1);
    return r;
}

} // namespace

TEST(Hints, OffTheBoardShowsExactlyItsCanvasOnTheLastMoveIsTinted)
{
    Playing p;
    EXPECT_FALSE(p.B->ShowHints());
    ASSERT_TRUE(p.B->MakeMove(Square::E2, Square::E4));
    const QImage off = Shown(*p.B);
    EXPECT_EQ(off, p.B->Canvas().convertToFormat(QImage::Format_RGB32));

    p.B->SetShowHints(true);
    const TBoardHints h = p.B->CurrentHints();
    EXPECT_EQ(h.LastFrom, Square::E2);
    EXPECT_EQ(h.LastTo, Square::E4);
    EXPECT_EQ(h.CheckedKing, Square::None);
    EXPECT_TRUE(h.Targets.empty());
    const QRegion changed = Differences(off, Shown(*p.B));
    const QRegion squares = QRegion(SquareRect(*p.B, Square::E2)) + SquareRect(*p.B, Square::E4);
    EXPECT_TRUE(squares.contains(changed.boundingRect().topLeft()));
    EXPECT_EQ(changed.subtracted(squares), QRegion());
    EXPECT_FALSE(changed.intersected(SquareRect(*p.B, Square::E2)).isEmpty());
    EXPECT_FALSE(changed.intersected(SquareRect(*p.B, Square::E4)).isEmpty());
    // The pawn itself stands over the tint as it was.
    const QImage on = Shown(*p.B);
    const QPoint e4 = p.B->SquareOrigin(Square::E4);
    EXPECT_TRUE(PieceDrawnAt(*p.B, 'P', e4.x(), e4.y(), &on));

    // A step back shows the move before (none here), forward the pawn's again; off again, the
    // picture is the canvas once more.
    p.B->MoveBack();
    EXPECT_EQ(p.B->CurrentHints().LastFrom, Square::None);
    p.B->MoveForward();
    EXPECT_EQ(p.B->CurrentHints().LastTo, Square::E4);
    p.B->SetShowHints(false);
    EXPECT_EQ(Shown(*p.B), p.B->Canvas().convertToFormat(QImage::Format_RGB32));
}

TEST(Hints, KingInCheckIsRinged)
{
    Playing p;
    p.B->SetShowHints(true);
    SetFen(*p.B, "4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");
    EXPECT_EQ(p.B->CurrentHints().CheckedKing, Square::E8);
    const QRect r = SquareRect(*p.B, Square::E8);
    // The ring crosses the square's left middle, a little in from its edge.
    bool red = false;
    const QImage shown = Shown(*p.B);
    for (int x = r.left(); x < r.left() + r.width() / 4; ++x) {
        const QColor c = shown.pixelColor(x, r.center().y());
        red = red || (c.red() > 150 && c.green() < 90 && c.blue() < 90);
    }
    EXPECT_TRUE(red);
    SetFen(*p.B, "4k3/8/8/8/8/8/3R4/4K3 b - - 0 1");
    EXPECT_EQ(p.B->CurrentHints().CheckedKing, Square::None);
}

TEST(Hints, DraggedPieceShowsItsTargetsUntilTheDragEnds)
{
    Playing p;
    p.B->SetShowHints(true);
    const QPoint from = Centre(*p.B, Square::G1);
    Press(p.B.get(), from);
    EXPECT_TRUE(p.B->CurrentHints().Targets.empty()) << "not before the drag is active";
    MoveTo(p.B.get(), from + QPoint(0, -8));
    EXPECT_EQ(p.B->CurrentHints().Targets, (std::vector<Square> { Square::F3, Square::H3 }));
    const QImage shown = Shown(*p.B);
    const QColor mark = shown.pixelColor(Centre(*p.B, Square::F3));
    EXPECT_GT(mark.green(), mark.red() + 40) << "a green dot in the middle of f3";
    EXPECT_EQ(shown.pixelColor(Centre(*p.B, Square::G3)),
        p.B->Canvas().pixelColor(Centre(*p.B, Square::G3)));
    Release(p.B.get(), Centre(*p.B, Square::F3));
    EXPECT_EQ(p.B->BoardChars()[Num(Square::F3)], 'N');
    EXPECT_TRUE(p.B->CurrentHints().Targets.empty());
}

TEST(SuggestedMove, HoldsInItsPositionOnlyAndIsPaintedWithTheHintsOff)
{
    struct Row {
        const char* Name;
        void (*Act)(TChessBrd&);
    };
    const Row rows[] = {
        { "Move", [](TChessBrd& b) { ASSERT_TRUE(b.MakeMove(Square::G1, Square::F3)); } },
        { "MoveBack", [](TChessBrd& b) { ASSERT_TRUE(b.MoveBack()); } },
        { "NewGame", [](TChessBrd& b) { b.NewGame(); } },
        { "Cleared", [](TChessBrd& b) { b.ClearSuggestedMove(); } },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        View b;
        ASSERT_TRUE(b->MakeMove(Square::E2, Square::E4));
        ASSERT_TRUE(b->MakeMove(Square::E7, Square::E5));
        ASSERT_FALSE(b->ShowHints());
        const QImage before = b->grab().toImage();
        b->SetSuggestedMove(Square::G1, Square::F3);
        EXPECT_EQ(b->SuggestedMove(), std::make_pair(Square::G1, Square::F3));
        const QImage marked = b->grab().toImage();
        const QPoint edge = b->SquareOrigin(Square::F3) + QPoint(3, b->SizeOfSquare() / 2);
        EXPECT_NE(before.pixel(edge), marked.pixel(edge));
        // The piece on the square shows through the ring's middle.
        const QPoint middle
            = b->SquareOrigin(Square::G1) + QPoint(b->SizeOfSquare() / 2, b->SizeOfSquare() / 2);
        EXPECT_EQ(before.pixel(middle), marked.pixel(middle));
        r.Act(*b.B);
        EXPECT_EQ(b->SuggestedMove().first, Square::None);
    }
}
