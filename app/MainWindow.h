// TForm1: the game window. A borderless 633 x 457 window with the board, a side panel of
// buttons with the move list, a players panel laid over the board to set up a game, an options
// panel, and four status lines. It reads its settings when it is created and writes them when
// it closes; it answers the board's events with sounds, messages and the move list.
//
// The controls carry the names of the game's window description so that handlers read as
// "SpeedButton13Click" (New game) and so on; they are public for the tests. Everything runs on
// the window thread.
#pragma once

#include "app/Services.h"
#include "board/ChessBoard.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class QToolButton;

namespace quorvane {

class TWindowDragArea;
struct PgnGame;

// A picture control that shows its picture stretched over its whole area (nothing when it has
// none, so the parent's colour shows through).
class TStretchedPicture : public QWidget {
public:
    explicit TStretchedPicture(QWidget* parent);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap FPicture;
};

// A dialog the main window opens modally with its current frame picture behind it: the about
// box and the save and open dialogs.
struct TBackgroundDialog {
    std::function<void(const QPixmap&)> SetBackground;
    std::function<int()> Exec;
};

// What the window is created with. The settings are read and applied while it is created, so a
// test that wants to see the messages or use other files says so here.
struct TForm1Setup {
    // Where the window's error messages go; a message box when empty.
    std::function<void(const QString&)> ShowError;
    // The folder of the files shipped beside the program, ending with a separator; Caminho()
    // when empty.
    QString ProgramFolder;
    // The settings file; "Quorvane.ini" in the profile folder when empty.
    QString SettingsPath;
};

class TForm1 : public QWidget {
public:
    explicit TForm1(TForm1Setup setup = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- Services (real ones by default; tests put in doubles) -------------------------------
    void SetSoundService(std::unique_ptr<TSoundService> s);
    void SetMusicService(std::unique_ptr<TMusicService> s);
    void SetPrintService(std::unique_ptr<TPrintService> s);
    void SetHelpService(std::unique_ptr<THelpService> s);
    // The windows the main window opens. Each is optional; a missing one is not opened.
    TBackgroundDialog FrmSobre;
    TBackgroundDialog FrmSalvar;
    TBackgroundDialog FrmAbrir;
    // Called by the first show, to take the splash window away.
    std::function<void()> DestroySplash;
    // Called at the end of the shut-down sequence (the program ends). QCoreApplication::quit
    // when empty.
    std::function<void()> EndProgram;

    // ---- Frame ------------------------------------------------------------------------------
    TStretchedPicture* Image2 = nullptr; // the window's background
    QLabel* Label7 = nullptr; // title shadow
    QLabel* Label8 = nullptr; // title
    QToolButton* SpeedButton18 = nullptr; // Help
    QToolButton* SpeedButton6 = nullptr; // minimise
    QToolButton* SpeedButton7 = nullptr; // close
    TWindowDragArea* ImageAreaMove = nullptr;

    // ---- Content ----------------------------------------------------------------------------
    QWidget* Panel8 = nullptr;
    QWidget* Panel1 = nullptr; // the board panel (destroyed at shut-down)
    TChessBrd* ChessBrd1 = nullptr; // (null after shut-down)
    QWidget* Panel4 = nullptr; // the side panel
    TStretchedPicture* Image3 = nullptr;
    QToolButton* SpeedButton4 = nullptr; // Move back
    QToolButton* SpeedButton5 = nullptr; // Move forward
    QToolButton* SpeedButton9 = nullptr; // Print
    QToolButton* SpeedButton15 = nullptr; // Options
    QToolButton* SpeedButton16 = nullptr; // About
    QListWidget* ListBox1 = nullptr; // the move list (null after shut-down)
    QToolButton* SpeedButton13 = nullptr; // New game
    QToolButton* SpeedButton14 = nullptr; // Restart
    QToolButton* SpeedButton10 = nullptr; // Save game
    QToolButton* SpeedButton12 = nullptr; // load a saved game
    QToolButton* SpeedButton17 = nullptr; // Exit

    // Options panel.
    QWidget* PanelOpc = nullptr;
    TStretchedPicture* Image4 = nullptr;
    QWidget* Panel10 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // coordinates
    QCheckBox* CheckBox5 = nullptr; // grid lines
    QComboBox* ComboBox3 = nullptr; // skin
    QGroupBox* GroupBox5 = nullptr;
    QCheckBox* CheckBox3 = nullptr; // sound
    QCheckBox* CheckBox4 = nullptr; // music
    QGroupBox* RadioGroup1 = nullptr; // disposition
    QToolButton* SpeedButton11 = nullptr; // OK
    QCheckBox* CheckBox6 = nullptr; // hints on the board, beside OK

    // Players panel.
    QWidget* Panel3 = nullptr;
    TStretchedPicture* Image1 = nullptr;
    QWidget* Panel2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox2 = nullptr; // who plays Black
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox1 = nullptr; // who plays White
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* ComboBox4 = nullptr; // difficulty
    QGroupBox* GroupBox6 = nullptr;
    QComboBox* ComboBox5 = nullptr; // skin
    QGroupBox* GroupBox3 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // Play
    QToolButton* SpeedButton2 = nullptr; // Cancel
    QToolButton* SpeedButton3 = nullptr; // Exit

    QLabel* Label4 = nullptr; // clock line
    QLabel* Label1 = nullptr; // status line
    QLabel* Label3 = nullptr; // elapsed-time line
    QLabel* Label2 = nullptr; // match line
    QPlainTextEdit* RichEdit1 = nullptr; // hidden; holds the lines to print
    QTimer* Timer1 = nullptr; // the clock

    // The time of day the current game started, as text; empty until the first Play or Restart.
    QString GameStartTime;

    // ---- Radio group ------------------------------------------------------------------------
    // -1 when no item is chosen. Writing clamps as a radio group does: above the last item
    // chooses the last, below -1 chooses none.
    int RadioGroup1Index() const;
    void SetRadioGroup1Index(int index);

    // ---- Handlers ---------------------------------------------------------------------------
    void FormShow();
    void SpeedButton6Click(); // minimise
    void SpeedButton7Click(); // close
    void SpeedButton18Click(); // help

    void SpeedButton1Click(); // Play
    void SpeedButton2Click(); // Cancel
    void SpeedButton3Click(); // Exit of the players panel
    void SpeedButton13Click(); // New game
    void SpeedButton14Click(); // Restart
    void SpeedButton4Click(); // Move back
    void SpeedButton5Click(); // Move forward
    void SpeedButton9Click(); // Print
    void SpeedButton15Click(); // Options
    void SpeedButton11Click(); // OK of the options panel
    void SpeedButton16Click(); // About
    void SpeedButton10Click(); // Save game
    void SpeedButton12Click(); // load a saved game
    void SpeedButton17Click(); // Exit of the side panel
    void ComboBox1Change();
    void ComboBox2Change();
    void Timer1Timer();

    void ChessBrd1LegalMove(TChessGame* sender, Square oldSq, Square newSq);
    void ChessBrd1Capture(TChessGame* sender, Square oldSq, Square newSq, char captured);
    void ChessBrd1Promotion(TChessGame* sender, Square oldSq, Square newSq, char& newPiece);
    void ChessBrd1Check(TChessGame* sender, Square oldSq, Square newSq);
    void ChessBrd1IllegalMove(TChessGame* sender, Square square);
    void ChessBrd1Mate(TChessGame* sender, Square oldSq, Square newSq);
    void ChessBrd1Draw(TChessGame* sender);

    void CheckBox1Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void RadioGroup1Click();
    void CheckBox4Click();
    void ComboBox3Change();
    void ComboBox5Change();

    // ---- Skins and music --------------------------------------------------------------------
    // Applies skin 0 ... 3 (Red, Blue, Stone, Wood); any other index changes nothing. Returns the
    // error of a square picture that could not be loaded (the frame has changed already; a
    // failed light file leaves both squares, a failed dark file leaves the new light one).
    std::optional<QString> AplicaSkin(int index);
    // The frame picture of the skin now shown (null with none).
    const QPixmap& CurrentFrame() const { return FCurrentFrame; }
    // "Play" starts the tune from its beginning when the Music option is on; "Stop" stops it;
    // any other command does nothing.
    void MIDI(const QString& file, const QString& command);
    // The program folder + the tune's file name.
    QString TuneFile() const;
    // Where the shipped files are looked up (Caminho() unless the setup said otherwise).
    const QString& ProgramFolder() const { return FProgramFolder; }

    // ---- Settings ---------------------------------------------------------------------------
    QString SettingsPath() const { return FSettingsPath; }
    // Writes the nine settings in their order; the error names the file.
    std::optional<QString> WriteSettings();

    // The shut-down sequence has run: the board and the move list are gone.
    bool ShutDown() const { return FShutDown; }

    // ---- Games in and out -------------------------------------------------------------------
    // The whole game from its first position as PGN: the seven tags (White and Black "Player" or
    // "Computer (Level)" as the board plays them, today's date), SetUp and FEN when the game did
    // not begin in the initial position, the moves and the result.
    QString GamePgn() const;
    // The position on the board as FEN, with the half-move clock and the move number.
    QString PositionFen() const;
    // Ctrl+C, Ctrl+Shift+C and Ctrl+V: the game or the position to the clipboard, and the
    // clipboard's FEN or PGN onto the board (a message box says why when it cannot be taken).
    void CopyGame();
    void CopyPosition();
    void PasteGame();
    // Sets up the game a FEN or PGN text describes, by the path of opening a saved game: a new
    // game (the computer stops), the start position, the main line's moves into the record (no
    // sounds, no slides), the move list refilled. The players stay as they are; the board takes
    // moves again unless the game has ended, and the computer answers if it is its turn. Text
    // the board cannot take changes nothing and gives the reason.
    std::optional<QString> LoadGameText(const QString& text);
    // Opens a .pgn or .fen file as LoadGameText does; while the players panel is up (at start)
    // its choices are played first, as Play does, so the game opened is the one played. A file
    // that cannot be read or taken changes nothing; the error names it.
    std::optional<QString> OpenGameFile(const QString& path);
    // The move list's context menu ("Copy game", "Copy position", "Paste"); the caller owns it.
    QMenu* CreateMoveListMenu();
    // Whether the players or the options panel is up.
    bool PanelUp() const;
    // Whether the keyboard may act: the window is active, and no panel and no dialog is up.
    bool KeyboardMayAct() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildFrame();
    void BuildBoardPanel();
    void BuildSidePanel();
    void BuildOptionsPanel();
    void BuildPlayersPanel();
    void BuildStatusLines();
    void ConnectHandlers();
    void ConnectKeyboard();
    std::optional<QString> ReadGameText(const QString& text, PgnGame& game) const;
    void SetUpGame(const PgnGame& game);

    // The creation sequence: settings, orientation, depth, player boxes, placement, lines.
    void FormCreate();
    bool ReadSettings();
    void PlaceOnScreen();

    void RefreshMoveList();
    void EndOfGameLines(const QString& what);
    QString ElapsedTimeText() const;
    void PlaySound(const QString& fileName, bool synchronous);
    void ShowError(const QString& message);
    void OpenDialog(TBackgroundDialog& dialog);

    std::function<void(const QString&)> FShowError;
    QString FProgramFolder;
    std::unique_ptr<TSoundService> FSound;
    std::unique_ptr<TMusicService> FMusic;
    std::unique_ptr<TPrintService> FPrint;
    std::unique_ptr<THelpService> FHelp;
    QButtonGroup* FRadioButtons = nullptr;
    QRadioButton* FRadioItems[2] = { nullptr, nullptr };
    QPixmap FCurrentFrame;
    QString FSettingsPath;
    // When the window was created: the start of a game played before any Play or Restart.
    qint64 FCreatedAt = 0;
    bool FShownOnce = false;
    bool FShutDown = false;
    bool FClosing = false;
};

} // namespace quorvane
