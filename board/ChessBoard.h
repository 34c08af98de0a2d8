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
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QTimer;

namespace quorvane {

class TFloatingImage;
class TPromotionChooser;

enum DisplayCoord : std::uint8_t { West, North, East, South };
// The sides of the board that show coordinate labels.
using CoordSet = TSmallSet<DisplayCoord, 4>;

// ---- The toolkit's events of the board ------------------------------------------------------
// The keys and mouse buttons held during a mouse event.
struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
};
// How a drag meets the control under the pointer: it enters it, moves over it, or leaves it.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
// dmManual: the board's own move entry (a press on a piece arms a drag that starts once the
// pointer has moved 5 pixels). dmAutomatic: a left-button press on a piece starts the drag at
// once, without the 5 pixels; a press and release in place is then a drop on the origin.
enum TDragMode { dmManual, dmAutomatic };

using TMouseEvent = std::function<void(
    TChessGame* Sender, Qt::MouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TChessGame* Sender, TShiftState Shift, int X, int Y)>;
// DragObject starts empty; a handler may put its own object there, which the drag then carries
// as its Source (the board itself otherwise).
using TStartDragEvent = std::function<void(TChessGame* Sender, QObject*& DragObject)>;
// Accept arrives holding the board's own verdict (the square takes the drop); the handler may
// change it either way.
using TDragOverEvent = std::function<void(
    TChessGame* Sender, QObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TChessGame* Sender, QObject* Source, int X, int Y)>;
// Target is the board after a drop and empty after a drag that ended without one.
using TEndDragEvent = std::function<void(TChessGame* Sender, QObject* Target, int X, int Y)>;

// What the hints mark: the last move's two squares, the king in check, and while a piece is
// dragged the squares it may go to. None where there is nothing to mark.
struct TBoardHints {
    Square LastFrom = Square::None;
    Square LastTo = Square::None;
    Square CheckedKing = Square::None;
    std::vector<Square> Targets;
};

class TChessBrd : public QWidget, public TChessGame {
    Q_DECLARE_TR_FUNCTIONS(TChessBrd)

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
    // Also runs the poll timer (once the board has been painted) while it is on, and only then.
    void SetCustomEngine(bool v);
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
    // The cursor over a square that takes the dragged piece (elsewhere the "no" cursor).
    Qt::CursorShape DragCursor() const { return FDragCursor; }
    void SetDragCursor(Qt::CursorShape v) { FDragCursor = v; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode v) { FDragMode = v; }

    // ---- Hints ------------------------------------------------------------------------------
    // Off by default. On, the board shows over its picture the two squares of the last move
    // tinted, the king of the side to move ringed when it is in check, and while a piece is
    // dragged the squares it may go to. They are never part of Canvas(): off, the board shows
    // exactly its picture.
    bool ShowHints() const { return FShowHints; }
    void SetShowHints(bool v);
    // What the hints mark in the position shown now (whether or not they are on).
    TBoardHints CurrentHints() const;

    // ---- A suggested move --------------------------------------------------------------------
    // Marks the two squares of a move suggested to the person, whatever the hints option says,
    // as a ring of the other colour's square picture round each. The mark holds for the position
    // it was given in: the next move, a step through the record or a new position takes it away.
    void SetSuggestedMove(Square from, Square to);
    void ClearSuggestedMove();
    // The marked squares while the mark holds; None, None otherwise.
    std::pair<Square, Square> SuggestedMove() const;

    // ---- Accessibility ----------------------------------------------------------------------
    // Screen readers see the board as a table of 64 cells in the rows and columns shown (the
    // top row first), each named by its square and what stands on it ("e4, white pawn",
    // "d5, empty"); the board's own name says whose turn it is ("Chess board, White to move").
    QString AccessibleName() const;
    QString SquareAccessibleName(Square s) const;
    // The square shown at a row and column (0 ... 7 from the top left), None outside.
    Square SquareAtCell(int row, int column) const;
    // After every executed move (the person's and the computer's): the move and what follows
    // from it, as one sentence ("Black: knight f6 takes e4, check"). Empty before the first.
    QString LastMoveAnnouncement() const { return FLastMoveAnnouncement; }
    // Called once with that sentence after every executed move, before OnPaint; the host
    // hands it to the line a screen reader speaks.
    std::function<void(const QString& text)> OnAnnouncement;

    // ---- Moving by clicking and from the keyboard -----------------------------------------
    // Off at first: a press released before the drag starts ends the drag without a move. On, a
    // left click on one of the pieces of the side to move (a person's side, while the computer
    // is not thinking) selects it; a click on a square it may go to plays the move; a click on
    // it again or anywhere else drops the selection; a click on another such piece selects that
    // one. A real drag still drags and ends as ever.
    bool ClickToMove() const { return FClickToMove; }
    void SetClickToMove(bool v);
    // The square of the selected piece; None without one. A selection lasts only while the
    // position it was made in stands: any move, step or new game drops it.
    Square Selected() const;
    // Whether a person may pick up the piece on the square now.
    bool MaySelect(Square s) const;
    // Selects the piece on the square when MaySelect holds for it (and says whether it did).
    bool SelectSquare(Square s);
    void DropSelection();
    // The tint over the selected square (the host gives it the skin's colour).
    QColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(const QColor& v);

    // The keyboard, once the board has the focus (a click gives it; a host that wants Tab to reach
    // the board sets a focus policy that takes Tab). A square cursor moves with the arrow keys
    // in the directions shown; Space or Return picks up the piece under it (the selection
    // above) and puts it down on a square it may go to; Escape drops the selection. Letters and
    // digits type a move in standard or coordinate notation ("e4", "Nf3", "O-O", "e7e8q"),
    // Backspace takes a character back, Return plays it and Escape forgets it. Keys the board
    // does not use go on to its window.
    Square KeyboardCursor() const { return FCursor; }
    void SetKeyboardCursor(Square s);
    // The cursor is drawn, as a thin frame, only while the board has the focus and has it from
    // the keyboard (Tab, a key used on it, or TakeKeyboardFocus with shown set).
    bool KeyboardCursorShown() const { return FCursorShown && hasFocus(); }
    void TakeKeyboardFocus(bool shown);
    // The move typed so far; empty when none.
    QString TypedMove() const { return FTyped; }
    // Plays a move written in standard or coordinate notation for a person, as a drop would
    // (the piece for a promotion as written, a queen otherwise). False, with the reason in a
    // player's words, when it is not a move the person may make now.
    bool PlayTypedMove(const QString& text, QString* why = nullptr);
    // Called whenever the typed move changes (empty once it is played, forgotten or refused).
    std::function<void(const QString& typed)> OnTypedMove;
    // Called when a typed move is refused: the text and why.
    std::function<void(const QString& typed, const QString& why)> OnTypedMoveRefused;

    // ---- Events of the board beyond TChessGame's --------------------------------------------
    TOneSquareEvent OnIllegalMove;
    TThinkEvent OnCalculateMove;
    TMoveEvent OnCalculationFailed;

    // ---- The toolkit's events ---------------------------------------------------------------
    // Coordinates are the board's pixels. A press fires OnMouseDown, and on a piece then
    // OnStartDrag. From then until the drag ends, the pointer and the other buttons belong to
    // the drag: no OnMouseMove, OnMouseUp or OnClick. Once the drag is active (5 pixels, or at
    // once in dmAutomatic), every pointer move over the board fires OnDragOver (dsDragEnter on
    // the first and on coming back, dsDragMove after), and leaving the board fires it with
    // dsDragLeave. Only the release of the button that started the drag ends it: an active drag
    // released over the board asks OnDragOver once more there, and if the drop is accepted
    // OnDragDrop fires and the move is made. Any other end (not accepted, not active, released
    // off the board, Escape, lost pointer) puts the piece back and fires OnIllegalMove.
    // OnEndDrag comes last in every case. Without a drag: OnMouseMove, and on a release
    // OnMouseUp, then OnClick for a left press released over the board. A double click fires
    // OnDblClick and then counts as a press (that makes no click of its own).
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TStartDragEvent OnStartDrag;

    // A move the person chose by hand (a drop, and every other way a person moves a piece on
    // this board), played through MakeMove; its result is MakeMove's. With ChoosePromotion on, a
    // pawn's legal move to the last rank opens the promotion chooser instead and returns true:
    // the move is made once the piece is chosen. False while the chooser is open.
    bool PlayPersonMove(Square from, Square to);
    // The same with the piece a pawn reaching the last rank becomes ('q', 'r', 'b' or 'n', either
    // case) given, as a typed move gives it: no chooser. Any other letter: as above.
    bool PlayPersonMove(Square from, Square to, char piece);

    // ---- Promotion choice -------------------------------------------------------------------
    // Off by default: a person's pawn on the last rank becomes PromotionPiece, as the
    // computer's does. On, a person's pawn move to the last rank (PlayPersonMove) opens a pop-up
    // chooser of queen, rook, bishop and knight over the target square, and the move waits for
    // the choice; it is then made with that piece, PromotionPiece being set for that move only
    // and given back its value after it. The computer's promotions never ask. While the chooser
    // is open the board takes no other move and the computer does not start; whatever stops the
    // computer (every change of the position, a new game, a step through the record, a change of
    // players) closes it first and drops the waiting move; so do turning the option off and
    // destroying the board.
    bool ChoosePromotion() const { return FChoosePromotion; }
    void SetChoosePromotion(bool v);
    // Whether the chooser is open: a move waits for its piece.
    bool PromotionPending() const { return FChooser != nullptr; }
    // The open chooser, null when none is. For tests.
    TPromotionChooser* PromotionChooser() const { return FChooser; }

    // ---- Computer control -------------------------------------------------------------------
    // Stops the built-in engine and waits until its thread is parked (serving the thread's
    // calls to the window thread meanwhile). Called from inside the thread's own delivery of
    // its move (an event handler of that move) it does not wait: the thread parks as soon as
    // the delivery returns.
    void StopThinking() override;
    // Lets the built-in engine run, or asks the custom engine for its move. Nothing happens
    // while GameEnded() holds: after a mate or a draw the computer makes no move until the
    // position changes.
    void StartThinking() override;
    bool ThinkingStopped() const { return FThinkingStopped; }
    // StartThinking as after a person's move: ThinkingStopped is cleared first, so a custom
    // engine is asked again after a stop (a new game, a step through the record). With the
    // built-in engine it is StartThinking.
    void ResumeThinking();
    // Called by every StopThinking while CustomEngine is on, before it returns: the host stops
    // its outside engine's search.
    std::function<void()> OnCustomEngineStopped;
    // The search thread, absent on a designed board. For tests and diagnostics.
    TChessThread* SearchThread() const { return FThread.get(); }
    // Once the built-in engine has been thinking this long the board shows the busy cursor,
    // until its move is made or it is stopped (ms).
    static constexpr int BusyCursorDelay = 333;
    bool BusyCursorShown() const { return FBusyCursorShown; }

    // ---- Geometry and painting --------------------------------------------------------------
    int OriginX() const { return FSizeOfBorder; }
    int OriginY() const { return FSizeOfBorder; }
    int PieceCellSize() const;
    // The full paint: OnPaint, geometry settled, border, squares, grid and pieces.
    void Paint();
    // The picture of the board as painted so far, at the device pixel ratio of the screen
    // (its devicePixelRatio(); one device pixel per pixel on an ordinary screen). Null until
    // the first full paint.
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
    void MoveExecuted(Square oldSq, Square newSq) override;

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool ComputersTurn() const;
    void ThinkingDone(bool keepParked);
    void BusyTimerExpired();
    void ShowBusyCursor();
    void HideBusyCursor();
    void CustomEngineHook();

    // The piece images are made when first needed (the first paint, or a caller asking for
    // them) from the custom set, or else the default one, which is read only then.
    void EnsurePieceImages() const;
    void BuildPieceImages() const;
    void PaintBorder();
    void PaintSquares();
    void PaintPieces();
    void UpdateRect(const QRect& r);
    QSize CanvasSize() const; // in pixels, not device pixels
    void HintsChanged();
    void PaintHints(QPainter& p);
    void PaintSuggestedMove(QPainter& p);
    std::string SuggestionKey() const;
    void RedrawPieceOver(QPainter& p, Square s);
    void PaintSelection(QPainter& p);
    // A key for the cursor, the selection or a typed move; false for a key the board leaves.
    bool BoardKey(QKeyEvent* e);
    void MoveCursor(int columns, int rows);
    void PickOrPut();
    void SetTyped(const QString& text);
    void CursorFocusChanged();
    // A left click released before the drag began, on the square the press was on.
    void ClickedSquare(Square s);
    // A left press on a square while a piece is selected: true when it played the move.
    bool PressWithSelection(Square s);
    bool PlaySelectedTo(Square s);

    // The promotion choice.
    bool IsPromotionMove(Square from, Square to) const;
    bool MakeMoveWithPromotion(Square from, Square to, char piece);
    void OpenPromotionChooser(Square from, Square to);
    void PromotionChosen(char letter);
    void ClosePromotionChooser();

    // Drag and drop of a piece.
    void MouseDown(QMouseEvent* e, bool mayClick);
    void BeginDrag(QPoint at, Qt::MouseButton button, bool active);
    bool DragOver(int x, int y, TDragState state);
    void EndDrag(QPoint at);
    void Drop(int x, int y);
    void DragCancelled();
    void AbortDrag();
    void RestoreCursorAfterDrag();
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
    bool FShowHints = false;
    Square FSuggestedFrom = Square::None;
    Square FSuggestedTo = Square::None;
    std::string FSuggestedFor; // the position the suggestion was made in

    std::unique_ptr<TChessThread> FThread;
    int FWakeFd = -1;
    bool FThinkingStopped = false;
    bool FInCustomHook = false;
    QTimer* FPollTimer = nullptr;
    QTimer* FBusyTimer = nullptr; // single shot, started with every search
    bool FBusyCursorShown = false;
    bool FCursorSetBeforeBusy = false; // the cursor the busy one replaced
    Qt::CursorShape FCursorBeforeBusy = Qt::ArrowCursor;

    mutable QImage FDefaultPieceSet;
    mutable bool FPieceImagesStale = true; // the piece set changed since they were made
    mutable int FPieceCellSize = 40;
    mutable qreal FPieceRatio = 1; // the device pixel ratio the piece images were made for
    mutable std::array<QPixmap, 12> FPieceImages; // white P N B R Q K, then black
    QImage FCanvas;
    bool FFirstPaintDone = false;
    bool FFullPaintPending = true;

    Square FDragSource = Square::None;
    Square FDropTarget = Square::None;
    bool FArmed = false; // a press on a piece: the pointer belongs to the drag until release
    bool FDragging = false; // the drag is active (moved 5 pixels)
    bool FDragInside = false; // the last pointer move of the active drag was over the board
    Qt::MouseButton FDragButton = Qt::NoButton; // only this button's release ends the drag
    QObject* FDragObject = nullptr; // the drag's Source: the board or OnStartDrag's object
    bool FCursorSetBeforeDrag = false;
    Qt::CursorShape FCursorBeforeDrag = Qt::ArrowCursor;
    Qt::CursorShape FDragCursor = Qt::ClosedHandCursor;
    TDragMode FDragMode = dmManual;
    QPoint FPressPoint;
    QPoint FLastDragPoint;
    bool FClickPending = false; // a left press that may end in OnClick
    bool FResizing = false;
    Qt::CursorShape FNormalCursor = Qt::ArrowCursor;
    TFloatingImage* FFloating = nullptr;
    QString FLastMoveAnnouncement;

    bool FClickToMove = false;
    Square FSelected = Square::None;
    std::string FSelectedIn; // the position and side the selection was made in
    QColor FSelectionColor { 255, 214, 64, 140 };
    Square FCursor = Square::None;
    bool FCursorShown = false;
    QString FTyped;
    bool FSlidePersonMove = false; // a move clicked or typed: it slides like the computer's
    bool FChoosePromotion = false;
    TPromotionChooser* FChooser = nullptr; // open while a person's promotion waits for its piece
    Square FPromotionFrom = Square::None;
    Square FPromotionTo = Square::None;
};

// The sentence that announces a move: the side that moved, the piece, where from, where to,
// what it took and what follows ("White: pawn e7 to e8, promoted to queen, check"). before is
// the position text the move was played from, after the board's letters once it was played.
QString DescribeMove(const std::string& before, const BoardArray& after, bool whiteMoved,
    Square oldSq, Square newSq, bool check, bool canMove, bool draw);

} // namespace quorvane
