// The two dialogs as windows: places, captions, the preview board, the background, the drag
// area, showing modally and centred.
#include "SavedGamesSupport.h"
#include "frame/FrameLook.h"
#include "frame/FramePicture.h"
#include "frame/WindowDragArea.h"
#include "support/BoardTestSupport.h"
#include "support/CaptionContrast.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace quorvane::test {
namespace {

// Checks the save and open dialogs as widgets, from fixed geometry down to what they still do once
// the board is deleted. The dialogs, the game store, the main board and the file path come from
// the fixture, so a test writes games through the store first. Filling a dialog's list comes next,
// by FormShow, show or exec, and rows are read or chosen only after that. Looks are judged from
// grabbed pixels, mouse behaviour from events sent to the dialog itself.
class DialogsTest : public SavedGamesFixture { };

TEST_F(DialogsTest, SaveDialogPlacesAndCaptions)
{
    EXPECT_EQ(Save.size(), QSize(217, 297));
    EXPECT_TRUE(Save.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Save.isModal());
    EXPECT_EQ(Save.image->geometry(), QRect(0, 0, 217, 297));
    // The strip starts 2 pixels in and ends at the dialog's right edge (2 + 215 = 217). Its 17
    // rows reach down to y = 16, where the list begins, so the two share one row.
    EXPECT_EQ(Save.ImageAreaMove->geometry(), QRect(2, 0, 215, 17));
    EXPECT_EQ(Save.ListBox1->geometry(), QRect(16, 16, 185, 233));
    EXPECT_EQ(Save.ListBox1->font().pixelSize(), 13);
    EXPECT_EQ(Save.SpeedButton2->geometry(), QRect(32, 254, 81, 25));
    EXPECT_EQ(Save.SpeedButton2->text(), "&Cancel");
    EXPECT_EQ(Save.SpeedButton1->geometry(), QRect(120, 254, 81, 25));
    EXPECT_EQ(Save.SpeedButton1->text(), "Save");
    EXPECT_FALSE(Save.SpeedButton1->icon().isNull());
    // The rows measured next exist once FormShow has filled the list. No game has to be saved
    // first, because this list also shows empty slots.
    Save.FormShow();
    // The distance between the tops of two neighbouring rows is the row height in use, whatever
    // frame or margin lies above the first row.
    EXPECT_EQ(Save.ListBox1->visualItemRect(Save.ListBox1->item(1)).top()
            - Save.ListBox1->visualItemRect(Save.ListBox1->item(0)).top(),
        15);
}

TEST_F(DialogsTest, OpenDialogPlacesAndCaptions)
{
    EXPECT_EQ(Open.size(), QSize(440, 312));
    EXPECT_TRUE(Open.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Open.isModal());
    // One pixel larger than the dialog in both directions; the dialog clips the extra column and
    // row.
    EXPECT_EQ(Open.image->geometry(), QRect(0, 0, 441, 313));
    EXPECT_EQ(Open.ListBox1->geometry(), QRect(16, 16, 161, 249));
    EXPECT_EQ(Open.ListBox1->font().pixelSize(), 11);
    EXPECT_EQ(Open.ListBox1->palette().color(QPalette::Base), QColor(192, 192, 192));
    // The side follows from the board's own measures checked in the preview test: 8 squares of 25
    // plus two borders of 24 make 248. The list ends at column 176 (16 + 161 - 1), so board and
    // list overlap by one column.
    EXPECT_EQ(Open.ChessBrd1->geometry(), QRect(176, 16, 248, 248));
    const struct {
        QToolButton* Button;
        QRect Place;
        const char* Caption;
    } buttons[] = { { Open.SpeedButton3, QRect(176, 269, 81, 25), "&Delete" },
        { Open.SpeedButton2, QRect(256, 269, 81, 25), "&Cancel" },
        { Open.SpeedButton1, QRect(344, 269, 81, 25), "&Open" } };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.Button->geometry(), b.Place) << b.Caption;
        EXPECT_EQ(b.Button->text(), b.Caption);
    }
    EXPECT_FALSE(Open.SpeedButton1->icon().isNull());
    // This list has lines for saved games only, so two games are needed to get two rows to
    // measure.
    Games.Save(0, QStringLiteral("a"), StartText);
    Games.Save(1, QStringLiteral("b"), StartText);
    Open.FormShow();
    EXPECT_EQ(Open.ListBox1->visualItemRect(Open.ListBox1->item(1)).top()
            - Open.ListBox1->visualItemRect(Open.ListBox1->item(0)).top(),
        13);
}

TEST_F(DialogsTest, PreviewBoardHasItsPropertiesNoThreadAndNoMouse)
{
    TChessBrd* b = Open.ChessBrd1;
    EXPECT_EQ(b->SizeOfSquare(), 25);
    EXPECT_EQ(b->SizeOfBorder(), 24);
    EXPECT_EQ(b->SquareColorDark(), QColor(128, 128, 128));
    EXPECT_EQ(b->SquareColorLight(), QColor(192, 192, 192));
    EXPECT_EQ(b->BorderColor(), QColor(Qt::black));
    EXPECT_FALSE(b->BoardLines());
    EXPECT_EQ(b->DisplayCoords(), CoordSet());
    EXPECT_EQ(b->CoordFont().pixelSize(), 9);
    EXPECT_EQ(b->CoordFontColor(), QColor(Qt::white));
    EXPECT_FALSE(b->Resizable());
    EXPECT_EQ(b->ResizeMinSize(), 100);
    EXPECT_EQ(b->ResizeMaxSize(), 1000);
    EXPECT_TRUE(b->AnimateMoves());
    EXPECT_EQ(b->AnimationDelay(), 0);
    EXPECT_FALSE(b->ComputerPlaysWhite());
    EXPECT_FALSE(b->ComputerPlaysBlack());
    EXPECT_FALSE(b->CustomEngine());
    EXPECT_EQ(b->SearchDepth(), 1);
    EXPECT_EQ(b->CastlingAllowed(), CastleSet::All());
    EXPECT_EQ(b->EnPassant(), Square::None);
    EXPECT_FALSE(b->WhiteOnTop());
    EXPECT_TRUE(b->WhiteToMove());
    EXPECT_EQ(b->Position(), StartText);
    EXPECT_EQ(b->ThinkingPriority(), TThreadPriority::tpNormal);
    EXPECT_TRUE(b->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(b->SearchThread(), nullptr) << "a preview never thinks";

    // Painted, shown and previewing, it keeps its size and shows the pieces.
    Games.Save(0, QStringLiteral("G"), EdgeBlankText);
    Open.show();
    // Wait for the first paint before choosing a line, so that the grab below shows a board that
    // has already been drawn.
    ASSERT_TRUE(WaitFor([&] { return b->FirstPaintDone(); }));
    ClickOpenLine(0);
    const QImage picture = b->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(248, 248));
    // With White at the bottom, a8 is the top left square and starts right after the border at
    // (24, 24). Three pixels further in is inside the square, clear of its edge.
    EXPECT_EQ(QColor(picture.pixel(24 + 3, 24 + 3)), QColor(192, 192, 192)) << "a8 empty, light";
    EXPECT_EQ(b->Position(), EdgeBlankText);
    EXPECT_FALSE(b->Thinking());
    Open.hide();
}

TEST_F(DialogsTest, PressOnThePreviewMovesTheDialogNotAPiece)
{
    Open.show();
    ASSERT_TRUE(WaitFor([&] { return Open.ChessBrd1->FirstPaintDone(); }));
    // Centre gives a point within the board; adding the board's top left corner turns it into
    // dialog coordinates, which the calls below need.
    const QPoint onPreview = Open.ChessBrd1->geometry().topLeft()
        + Centre(*Open.ChessBrd1, Square::E2); // a white pawn under the press
    // childAt skips widgets that are transparent for the mouse, so a null result means the press
    // goes to the dialog itself.
    EXPECT_EQ(Open.childAt(onPreview), nullptr) << "no child takes the press";
    EXPECT_TRUE(Open.ImageAreaMove->Contains(onPreview));
    EXPECT_TRUE(Open.ImageAreaMove->Contains(QPoint(-8, 8)));
    // This point and the next pin the lower edge: row 273 still belongs to the area, row 274 does
    // not.
    EXPECT_TRUE(Open.ImageAreaMove->Contains(QPoint(433, 273)));
    EXPECT_FALSE(Open.ImageAreaMove->Contains(QPoint(433, 274)));
    const QPoint before = Open.pos();
    Press(&Open, onPreview);
    MoveTo(&Open, onPreview + QPoint(30, 20));
    Release(&Open, onPreview + QPoint(30, 20));
    EXPECT_EQ(Open.pos(), before + QPoint(30, 20));
    EXPECT_EQ(Open.ChessBrd1->DragSource(), Square::None);
    EXPECT_EQ(Open.ChessBrd1->Position(), StartText);
    Open.hide();
}

TEST_F(DialogsTest, BackgroundIsTheGivenPictureOrThePlainColor)
{
    QPixmap frame(64, 48);
    frame.fill(QColor(150, 30, 30));
    // The element type is spelled out because pointers to two different dialog classes would not
    // deduce a common one.
    for (TFramedDialog* d : std::initializer_list<TFramedDialog*> { &Save, &Open }) {
        d->SetBackground(frame);
        QImage shot = d->grab().toImage();
        // The picture is 64 by 48 and the sample lies far outside that, at (214, 294) in the save
        // dialog, so a picture drawn once at its own size in the top left corner would fail here.
        EXPECT_EQ(QColor(shot.pixel(d->width() - 3, d->height() - 3)), QColor(150, 30, 30));
        d->SetBackground(QPixmap());
        shot = d->grab().toImage();
        EXPECT_EQ(QColor(shot.pixel(d->width() - 3, d->height() - 3)), look::ButtonFace);
    }
}

// Open and Delete start disabled: their captions are visibly fainter than enabled ones, yet
// readable on their plate, over the plain colour and over a dark and a light background.
TEST_F(DialogsTest, DisabledCaptionsAreFainterButReadable)
{
    QPixmap dark(64, 48), light(64, 48);
    dark.fill(QColor(40, 20, 10));
    light.fill(QColor(235, 235, 225));
    for (const QPixmap& background : { QPixmap(), dark, light }) {
        Open.SetBackground(background);
        // Refilling the list leaves no game chosen, which is the state that keeps the buttons
        // disabled.
        Open.FormShow();
        ASSERT_FALSE(Open.SpeedButton1->isEnabled());
        for (QToolButton* b : { Open.SpeedButton1, Open.SpeedButton3 }) {
            const QString caption = b->text();
            // Grabbed from the dialog, not from the button, so that the background behind the
            // button is in the picture too.
            const double disabled = CaptionContrast(Open.grab(b->geometry()).toImage());
            b->setEnabled(true);
            const double enabled = CaptionContrast(Open.grab(b->geometry()).toImage());
            b->setEnabled(false);
            EXPECT_GE(disabled, 4.5) << caption.toStdString();
            // Both limits hold together: with an enabled contrast of 10, the disabled one must be
            // at least 4.5 and below 8. An enabled contrast of 5.625 or less could not pass at
            // all, since 0.8 of it is no more than 4.5.
            EXPECT_LT(disabled, enabled * 0.8) << caption.toStdString();
        }
    }
}

TEST_F(DialogsTest, ExecShowsModalAndCentredAndFillsTheList)
{
    Games.Save(2, QStringLiteral("Shown"), StartText);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    for (TFramedDialog* d : std::initializer_list<TFramedDialog*> { &Save, &Open }) {
        QRect seen;
        // exec blocks until the dialog closes, so the check is queued beforehand and runs inside
        // its event loop. Without the reject, exec would not return.
        QTimer::singleShot(0, d, [&] {
            seen = d->geometry();
            d->reject();
        });
        EXPECT_EQ(d->exec(), QDialog::Rejected);
        EXPECT_EQ(seen.center(), desktop.center()) << d->windowTitle().toStdString();
    }
    // Here the row number is the slot number, so the game from slot 2 is in row 2, while the open
    // dialog lists it as its single line.
    EXPECT_EQ(Save.ListBox1->item(2)->text(), "Shown");
    EXPECT_EQ(Lines(Open.ListBox1), QStringList { "Shown" });
    // Cancel closes.
    QTimer::singleShot(0, &Open, [&] { Open.SpeedButton2->click(); });
    EXPECT_EQ(Open.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &Save, [&] { Save.SpeedButton2->click(); });
    EXPECT_EQ(Save.exec(), QDialog::Rejected);
}

// The main window deletes its board and move list at shut-down, before the dialogs go: a dialog
// used after that touches neither. Saving does nothing; Open only closes.
TEST_F(DialogsTest, BoardAndMoveListDeletedBeforeTheDialogs)
{
    Games.Save(0, QStringLiteral("Kept"), StartText);
    auto* moveList = new QListWidget;
    moveList->addItem(QStringLiteral("1. e4"));
    // A dialog of its own, because this one must hold a move list that the test can delete while
    // the dialog lives on.
    TFrmAbrir open(Board, moveList, nullptr, Path);
    delete moveList;
    delete Board;
    // Cleared so that later code using the fixture's pointer finds null and not the deleted board.
    Board = nullptr;
    const QByteArray before = Slurp(Path);

    EXPECT_FALSE(SaveLine(1, QStringLiteral("Other")));
    EXPECT_TRUE(Proposed.empty());
    EXPECT_EQ(Slurp(Path), before);

    open.FormShow();
    // A line has to be chosen first, otherwise there is no game to open and the click would not
    // get as far as the deleted board and move list.
    open.ListBox1->setCurrentRow(0);
    open.SpeedButton1Click();
    EXPECT_EQ(open.result(), QDialog::Accepted);
    EXPECT_EQ(Slurp(Path), before);
}

// A screen reader names the two lists by what they hold (a list has no text of its own).
TEST_F(DialogsTest, ListsAreNamedForScreenReaders)
{
    for (QListWidget* list : { Save.ListBox1, Open.ListBox1 }) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        // Stops the test here on null, since the next lines go through the pointer. Qt owns the
        // interface, so it is not deleted.
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::List);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Saved games"));
    }
}

} // namespace
} // namespace quorvane::test
