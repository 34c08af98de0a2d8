// TForm1: the game window. A borderless 633 x 457 window with the board, a side panel of
// buttons with the move list, a players panel laid over the board to set up a game, an options
// panel, and four status lines. It reads its settings when it is created and writes them when
// it closes; it answers the board's events with sounds, messages and the move list.
//
// The controls come from the form MainWindow.ui and carry the names of the game's window
// description, so that handlers read as "SpeedButton13Click" (New game) and so on; they are
// public for the tests. Everything runs on the window thread.
#pragma once

#include "app/Pictures.h"
#include "board/ChessBoard.h"
#include "frame/StretchedPicture.h"
#include "services/Services.h"
#include "ui_MainWindow.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;
class QMenu;
class QPoint;
class QTimer;

namespace quorvane {

namespace opponents {
class TUciEngine;
struct TSearchLimits;
} // namespace opponents

class TWindowDragArea;
class THintSearch;
struct PgnGame;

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
    // The services: the start-up puts in the real ones (wave sounds, the synthesizer, the
    // printer, the help window), tests their doubles. One left empty is silent.
    std::unique_ptr<TSoundService> Sound;
    std::unique_ptr<TMusicService> Music;
    std::unique_ptr<TPrintService> Print;
    std::unique_ptr<THelpService> Help;
    // With "Ask before ending a game" on, asks whether to end the game in progress: true goes
    // on. A question box when empty.
    std::function<bool(const QString& question)> AskToEnd;
};

class TForm1 : public QWidget, public Ui::TForm1 {
public:
    explicit TForm1(TForm1Setup setup = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The pictures a window made with these settings file and program folder (empty: as the
    // setup's defaults) reads while it is made, in that order, on a screen of the given device
    // pixel ratio: the piece set, then the frame and the squares of the skin the settings choose.
    // For reading them ahead (the start-up's TPicturePrefetch).
    static std::vector<TPictureFile> PicturesAtCreation(
        const QString& settingsPath, const QString& programFolder, qreal ratio);

    // Ends the sound service (its thread lets its stream go); no sound plays after.
    void ReleaseSoundService();

    // The windows the main window opens. Each is optional; a missing one is not opened.
    TBackgroundDialog FrmSobre;
    TBackgroundDialog FrmSalvar;
    TBackgroundDialog FrmAbrir;
    // Called by the first show, to take the splash window away.
    std::function<void()> DestroySplash;
    // Called at the end of the shut-down sequence (the program ends). QCoreApplication::quit
    // when empty.
    std::function<void()> EndProgram;

    // ---- The form's controls (MainWindow.ui) ------------------------------------------------
    // Frame: Image2 the background, Label7 and Label8 the title and its shadow, SpeedButton18
    // Help, SpeedButton6 minimise, SpeedButton7 close. Panel8 holds the rest:
    //  - Panel1 the board panel with ChessBrd1 (both null after shut-down);
    //  - Panel4 the side panel: SpeedButton4 Move back, SpeedButton5 Move forward, SpeedButton9
    //    Print, SpeedButton15 Options, SpeedButton16 About, ListBox1 the move list (null after
    //    shut-down), SpeedButton13 New game, SpeedButton14 Restart, SpeedButton10 Save game,
    //    SpeedButton12 load a saved game, SpeedButton17 Exit;
    //  - PanelOpc the options panel: CheckBox1 coordinates, CheckBox5 grid lines, ComboBox3 the
    //    skin, CheckBox3 sound, CheckBox4 music, RadioGroup1 the disposition, CheckBox6 the
    //    board hints, SpeedButton11 OK;
    //  - Panel3 the players panel: ComboBox2 who plays Black, ComboBox1 who plays White,
    //    ComboBox4 the difficulty, ComboBox5 the skin, SpeedButton1 Play, SpeedButton2 Cancel,
    //    SpeedButton3 Exit;
    //  - the status lines Label4 (clock), Label1 (status), Label3 (elapsed time), Label2
    //    (match), and RichEdit1, hidden, which holds the lines to print.
    TWindowDragArea* ImageAreaMove = nullptr;
    // "Game", left of Help in the title bar: opens the game menu.
    QToolButton* GameButton = nullptr;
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
    // Writes the nine settings in their order, as one change of the file; the error names the
    // file. A key whose value in the file could not be used at start-up keeps that value unless
    // the player has changed the setting since; a file that was not read at all is not written.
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
    // The game menu ("Take back", "Flip the board", "Copy game", "Copy position", "Paste"),
    // its entries enabled as they can act now; the caller owns it. The Game button, F10 and a
    // right-click on the board open it.
    QMenu* CreateGameMenu();
    // Ctrl+Z: against the computer, back to before the person's last move (the computer's
    // reply goes too, and a search under way stops); otherwise one half-move back. Ctrl+Shift+Z
    // and Ctrl+Y play forward again, by the same steps. Nothing happens with no step to take.
    void TakeBack();
    void TakeForward();
    // Turns the board as the options panel's disposition does.
    void FlipBoard();
    // "Preferences...": the preferences dialog, modally; OK keeps its choices.
    void ShowPreferences();
    // "Ask before ending a game" (the settings key Confirmar, off at first): New game, Restart,
    // Open, Paste and quitting ask first while a game is in progress.
    bool AskBeforeEnding() const { return FAskBeforeEnding; }
    void SetAskBeforeEnding(bool on) { FAskBeforeEnding = on; }
    // A game is in progress: at least one move played, the game not over, no players panel up.
    bool GameInProgress() const;
    // Whether the game may end now: yes unless the option is on, a game is in progress and the
    // person does not want it to end.
    bool MayEndGame();
    // Ends the game off the board's rules (a resignation, an agreed or claimed draw, a fallen
    // flag) as a mate or a draw ends it: the computer stops, the board closes, the status line
    // shows `how`, the move list gets the closing lines, and the mate sound (a win) or the draw
    // sound plays. `result` is the game's PGN result, "1-0", "0-1" or "1/2-1/2".
    void EndGameBy(const QString& result, const QString& how);
    // The result EndGameBy gave, while the game stands where it ended; empty otherwise.
    QString EndedResult() const;
    // Whether the players or the options panel is up.
    bool PanelUp() const;

    // ---- The computer opponent --------------------------------------------------------------
    // The outside engine that plays the computer's side (settings key Motor: its program; empty
    // for the built-in computer, whose depth the players panel's level sets) and the strength
    // it plays at (key Forca, as Elo), with the time it has per move when no clock runs.
    QString EngineProgram() const { return FEngineProgram; }
    int EngineElo() const { return FEngineElo; }
    int EngineMoveTimeMs() const { return FEngineMoveTimeMs; }
    // Chooses the opponent and puts it on the board at once: with a program the board asks it
    // for the computer's moves (its process starts when first needed), with none the built-in
    // computer plays. A running engine of another program or strength ends.
    void SetEngine(const QString& program, int elo, int moveTimeMs);
    // "Computer opponent...": the dialog, modally; OK chooses.
    void ShowOpponentDialog();
    // The engine's process object while one is in use; null with the built-in computer.
    opponents::TUciEngine* OutsideEngine() const { return FEngine.get(); }
    // Called with every engine process object the window makes, before it starts (tests set
    // shorter bounds on it).
    std::function<void(opponents::TUciEngine&)> OnEngineMade;
    // The computer's name in a game's record while an outside engine plays: the engine's name
    // (its program's until it has said it) with its strength, "Stockfish 15.1 (Elo 1500)";
    // empty with the built-in computer.
    QString EnginePlayerName() const;
    // What every "go" the engine gets is made from: the time per move now.
    opponents::TSearchLimits EngineGoCommand() const;
    // Makes the move the board asks for from the engine (the board's OnCalculateMove).
    void ChessBrd1CalculateMove(TChessGame* sender, Square& oldSq, Square& newSq);
    // A move the board refused (OnCalculationFailed); None squares mean no answer yet.
    void ChessBrd1CalculationFailed(TChessGame* sender, Square oldSq, Square newSq);
    // Ctrl+H, "Hint": the built-in computer at Master looks for a move for the person, off the
    // window thread, and the board marks its two squares; nothing is played. Nothing happens
    // while it is not a person's turn in a game that goes on.
    void ShowHint();
    // A hint is being looked for.
    bool HintRunning() const;
    // Whether the keyboard may act: the window is active, and no panel and no dialog is up.
    bool KeyboardMayAct() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Return and Enter press Play while the players panel is up and OK while the options panel
    // is; Escape is OK there too. With no panel up they press the side panel's button that has
    // the keyboard focus. Keys a control takes for itself (an open list, a drag) never get here.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpFonts();
    void SetUpFrame();
    void SetUpBoard();
    void SetUpSidePanel();
    void SetUpOptionsPanel();
    void ConnectHandlers();
    void ConnectKeyboard();
    void SetUpGameMenu();
    void SetUpOpponent();
    // The engine is told a new game begins.
    void EngineNewGame();
    // Puts the chosen opponent on the board (the built-in computer stopped first).
    void ApplyOpponent();
    // The engine could not play on: the message, and the built-in computer takes its side.
    void EngineFailed(const QString& reason);
    void HintFound(int serial, Square from, Square to);
    std::string HintPositionKey() const;
    void OpenGameMenu(const QPoint& globalAt);
    void OpenGameMenuAtButton();
    // The position (in play order from (1, White) = 0) a take back or a step forward goes to;
    // -1 for none.
    int TakeBackPly() const;
    int TakeForwardPly() const;
    // Whether the computer moves in that position against a person.
    bool ComputerMovesAt(int ply) const;
    std::optional<QString> ReadGameText(const QString& text, PgnGame& game) const;
    void SetUpGame(const PgnGame& game);

    // The creation sequence: settings, orientation, depth, player boxes, placement, lines.
    void FormCreate();
    void ReadSettings();
    void PlaceOnScreen();
    // The settings keys with the values their controls and the board hold now, in the order
    // they are written.
    std::vector<std::pair<QString, QString>> SettingsToWrite() const;

    // After a panel has gone: the keyboard focus goes back to the side panel's button that
    // opened it from the keyboard (opener), else a focus left inside the hidden panel is let go,
    // so that no key reaches a hidden control.
    void FocusAfterPanel(QWidget* panel, QToolButton* opener);

    void RefreshMoveList();
    void EndOfGameLines(const QString& what);
    QString ElapsedTimeText() const;
    void PlaySound(const QString& fileName, bool synchronous);
    void ShowError(const QString& message);
    void OpenDialog(TBackgroundDialog& dialog);
    // The frame, light and dark square files of skin 0 ... 3 in that order; none for any other
    // index.
    static std::vector<TPictureFile> SkinPictures(
        int index, const QString& programFolder, qreal ratio);
    // The skin index the settings file (empty: the default one) gives AplicaSkin as the window
    // is made; -1 for none.
    static int SkinInSettings(const QString& settingsPath);

    std::function<void(const QString&)> FShowError;
    QString FProgramFolder;
    std::unique_ptr<TSoundService> FSound;
    std::unique_ptr<TMusicService> FMusic;
    std::unique_ptr<TPrintService> FPrint;
    std::unique_ptr<THelpService> FHelp;
    std::function<bool(const QString&)> FAskToEnd;
    bool FAskBeforeEnding = false;
    QString FEngineProgram;
    int FEngineElo = 1500;
    int FEngineMoveTimeMs = 1000;
    bool FEngineGaveWay = false; // it failed: the built-in computer plays in its place
    std::unique_ptr<opponents::TUciEngine> FEngine;
    std::unique_ptr<THintSearch> FHint;
    int FHintSerial = 0;
    std::string FHintPosition;
    // Where EndGameBy ended the game: its result, the position's text and side and its place.
    QString FEndedResult;
    std::string FEndedPosition;
    int FEndedAtPly = -1;
    QButtonGroup* FRadioButtons = nullptr;
    QPixmap FCurrentFrame;
    QString FSettingsPath;
    // The keys whose value in the settings file could not be used at start-up, each with the
    // value its setting had once the settings were applied: while the setting still has it, the
    // file's own value is not written over.
    std::vector<std::pair<QString, QString>> FUnusedSettings;
    // The settings file was there but not read (too large, or no regular file): it is left as it
    // is, at shut-down too.
    bool FSettingsNotRead = false;
    // When the window was created: the start of a game played before any Play or Restart.
    qint64 FCreatedAt = 0;
    bool FShownOnce = false;
    bool FShutDown = false;
    bool FClosing = false;
    // Whether the players or the options panel was opened by its button from the keyboard.
    bool FPlayersFromKeys = false;
    bool FOptionsFromKeys = false;
};

} // namespace quorvane
