// TChessBrd: the chess board as a Qt widget. It is the rules core (TChessGame) with a face:
// it paints the board into a canvas of its own, lets a person move pieces by drag and drop,
// slides the computer's moves, and owns the search thread that plays the computer's side.
//
// Everything here runs on the window thread. A host sets properties, assigns the events it
// wants, and calls NewGame, MakeMove, MoveBack, MoveForward, GetMoveList, StopThinking and
// StartThinking.
#pragma once

#include "chess/ChessGame.h"
#include "engine/ChessThread.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QTimer;

namespace quorvane {

class TFloatingImage;

enum DisplayCoord : std::uint8_t { West, North, East, South };
// The sides of the board that show coordinate labels.
using CoordSet = TSmallSet<DisplayCoord, 4>;

class TChessBrd : public QWidget, public TChessGame {
public:
    // designing: the board only shows itself (a form designer's preview): no search thread.
    explicit TChessBrd(QWidget* parent = nullptr, bool designing = false);
    ~TChessBrd() override;

    // ---- Loading ----------------------------------------------------------------------------
    // Between BeginLoading and EndLoading the host sets properties; painting and the start of
    // the computer's thinking are held back until then.
    void BeginLoading();
    void EndLoading();
    bool Designing() const { return FDesigning; }
    bool Loading() const { return FLoading; }

    // ---- Published properties, in declaration order -----------------------------------------
    bool AnimateMoves() const { return FAnimateMoves; }
    void SetAnimateMoves(bool v) { FAnimateMoves = v; }
    int AnimationDelay() const { return FAnimationDelay; }
    void SetAnimationDelay(int v) { FAnimationDelay = v; }
    bool BoardLines() const { return FBoardLines; }
    void SetBoardLines(bool v);
    const QImage& BorderBitmap() const { return FBorderBitmap; }
    void SetBorderBitmap(const QImage& v);
    QColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(const QColor& v);
    // CastlingAllowed: TChessGame's.
    bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
    void SetComputerPlaysBlack(bool v);
    bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
    void SetComputerPlaysWhite(bool v);
    // True while the search thread searches; false without a thread. Writing does nothing.
    bool Thinking() const;
    void SetThinking(bool) { }
    // The labels' font and its colour.
    const QFont& CoordFont() const { return FCoordFont; }
    QColor CoordFontColor() const { return FCoordFontColor; }
    void SetCoordFont(const QFont& font, const QColor& color);
    // CurrentMove: TChessGame's.
    const QImage& CustomPieceSet() const { return FCustomPieceSet; }
    // A picture that is not a valid piece set is refused and the previous set stays; an empty
    // picture returns to the built-in set.
    void SetCustomPieceSet(const QImage& v);
    CoordSet DisplayCoords() const { return FDisplayCoords; }
    void SetDisplayCoords(CoordSet v);
    bool CustomEngine() const { return FCustomEngine; }
    void SetCustomEngine(bool v) { FCustomEngine = v; }
    // EnPassant: TChessGame's.
    const QPen& LineStyle() const { return FLineStyle; }
    void SetLineStyle(const QPen& v);
    // Position: TChessGame's (the parse repaints the board).
    bool Resizable() const { return FResizable; }
    void SetResizable(bool v) { FResizable = v; }
    int ResizeMinSize() const { return FResizeMinSize; }
    void SetResizeMinSize(int v);
    int ResizeMaxSize() const { return FResizeMaxSize; }
    void SetResizeMaxSize(int v);
    int SearchDepth() const { return FSearchDepth; }
    void SetSearchDepth(int v);
    int SizeOfBorder() const { return FSizeOfBorder; }
    void SetSizeOfBorder(int v);
    int SizeOfSquare() const { return FSizeOfSquare; }
    void SetSizeOfSquare(int v);
    QColor SquareColorDark() const { return FSquareColorDark; }
    void SetSquareColorDark(const QColor& v);
    QColor SquareColorLight() const { return FSquareColorLight; }
    void SetSquareColorLight(const QColor& v);
    const QImage& SquareDark() const { return FSquareDark; }
    void SetSquareDark(const QImage& v);
    const QImage& SquareLight() const { return FSquareLight; }
    void SetSquareLight(const QImage& v);
    bool WhiteOnTop() const { return FWhiteOnTop; }
    void SetWhiteOnTop(bool v);
    // WhiteToMove: TChessGame's.
    TThreadPriority ThinkingPriority() const { return FThinkingPriority; }
    void SetThinkingPriority(TThreadPriority v);
    std::string Version() const { return {}; }
    void SetVersion(const std::string&) { }

    // ---- Events of the board beyond TChessGame's --------------------------------------------
    TOneSquareEvent OnIllegalMove;
    TThinkEvent OnCalculateMove;
    TMoveEvent OnCalculationFailed;

    // ---- Computer control -------------------------------------------------------------------
    // Stops the built-in engine and waits until its thread is parked (serving the thread's
    // calls to the window thread meanwhile). Does not wait while the game is over.
    void StopThinking() override;
    // Lets the built-in engine run, or asks the custom engine for its move.
    void StartThinking() override;
    bool ThinkingStopped() const { return FThinkingStopped; }
    // The search thread, absent on a designed board. For tests and diagnostics.
    TChessThread* SearchThread() const { return FThread.get(); }

    // ---- Geometry and painting --------------------------------------------------------------
    int OriginX() const { return FSizeOfBorder; }
    int OriginY() const { return FSizeOfBorder; }
    int PieceCellSize() const { return FPieceCellSize; }
    // The full paint: OnPaint, geometry settled, border, squares, grid and pieces.
    void Paint();
    // The picture of the board as painted so far.
    const QImage& Canvas() const { return FCanvas; }
    bool FirstPaintDone() const { return FFirstPaintDone; }
    QTimer* PollTimer() const { return FPollTimer; }

    QPoint SquareOrigin(Square s) const;
    static bool IsLightSquare(Square s);
    int PieceImageIndex(char letter) const;
    static bool IsValidPieceSet(const QImage& image);
    static bool HasPicture(const QImage& image);
    // The image of PieceImages at an index (an empty pixmap for -1).
    QPixmap PieceImage(int index) const;

    // ---- Mouse --------------------------------------------------------------------------------
    Square SquareAt(int x, int y) const;
    Square DragSource() const { return FDragSource; }
    Square DropTarget() const { return FDropTarget; }
    bool Resizing() const { return FResizing; }

    // ---- Animation --------------------------------------------------------------------------
    // Called with every frame of a slide: the floating image's top-left corner in the
    // containing window's coordinates. For tests.
    std::function<void(int x, int y)> OnAnimationFrame;
    void AnimateMove(Square from, Square to, int delay);

    // Display hooks of the rules core.
    void RedrawSquare(Square s) override;
    void DrawPiece(Square s, char letter) override;
    void DrawGridLines() override;
    void RedrawChangedSquares(const std::string& previousText) override;

protected:
    void RepaintBoard() override { Paint(); }
    void AnimateExecutedMove(Square from, Square to) override;
    void MoveMadeByPerson() override { FThinkingStopped = false; }

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool ComputersTurn() const;
    void ThinkingDone(bool keepParked);
    void CustomEngineHook();

    void LoadDefaultPieceSet();
    void BuildPieceImages();
    void PaintBorder();
    void PaintSquares();
    void PaintPieces();
    void UpdateRect(const QRect& r);

    // Drag and drop of a piece.
    void DragOver(int x, int y);
    void Drop(int x, int y);
    void DragCancelled();
    void EndFloating();
    void BeginFloating(int pieceIndex, QPoint at);
    QPoint ToWindow(int x, int y) const;
    void AnimationFrame(int x, int y, int delay);
    void SlideAlongX(int a, int b, int y, int delay);
    void SlideAlongY(int a, int b, int x, int delay);
    void SlideLine(int x1, int y1, int x2, int y2, int delay);

    const bool FDesigning;
    bool FLoading = false;

    bool FAnimateMoves = true;
    int FAnimationDelay = 0;
    bool FBoardLines = false;
    QImage FBorderBitmap;
    QColor FBorderColor { 0, 0, 0 };
    bool FComputerPlaysBlack = false;
    bool FComputerPlaysWhite = false;
    QFont FCoordFont;
    QColor FCoordFontColor { 255, 255, 255 };
    QImage FCustomPieceSet;
    CoordSet FDisplayCoords;
    bool FCustomEngine = false;
    QPen FLineStyle;
    bool FResizable = false;
    int FResizeMinSize = 100;
    int FResizeMaxSize = 1000;
    std::int32_t FSearchDepth = 1;
    int FSizeOfBorder = 24;
    int FSizeOfSquare = 40;
    QColor FSquareColorDark { 128, 128, 128 };
    QColor FSquareColorLight { 192, 192, 192 };
    QImage FSquareDark;
    QImage FSquareLight;
    bool FWhiteOnTop = false;
    TThreadPriority FThinkingPriority = TThreadPriority::tpNormal;

    std::unique_ptr<TChessThread> FThread;
    int FWakeFd = -1;
    bool FThinkingStopped = false;
    bool FInCustomHook = false;
    QTimer* FPollTimer = nullptr;

    QImage FDefaultPieceSet;
    int FPieceCellSize = 40;
    std::array<QPixmap, 12> FPieceImages; // white P N B R Q K, then black
    QImage FCanvas;
    bool FFirstPaintDone = false;
    bool FFullPaintPending = true;

    Square FDragSource = Square::None;
    Square FDropTarget = Square::None;
    bool FArmed = false; // a press on a piece: the pointer belongs to the drag until release
    bool FDragging = false; // the drag is active (moved 5 pixels)
    QPoint FPressPoint;
    bool FResizing = false;
    Qt::CursorShape FNormalCursor = Qt::ArrowCursor;
    TFloatingImage* FFloating = nullptr;
};

} // namespace quorvane
