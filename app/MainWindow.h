// TForm1: the game window. A borderless 633 x 457 window with the board, a side panel of
// buttons with the move list, a players panel laid over the board to set up a game, an options
// panel, and four status lines. It reads its settings when it is created and writes them when
// it closes; it answers the board's events with sounds, messages and the move list.
//
// The controls come from the form MainWindow.ui and carry the names of the game's window
// description, so that handlers read as "SpeedButton13Click" (New game) and so on; they are
// public for the tests. Everything runs on the window thread.
#pragma once

#include "app/GameClock.h"
#include "app/Pictures.h"
#include "board/ChessBoard.h"
#include "engine/PositionScore.h"
#include "frame/StretchedPicture.h"
#include "services/Services.h"
#include "ui_MainWindow.h"
#include <QCoreApplication>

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
struct TSlotGame;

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
    // Between two people, asks the one not to move whether to take the draw the other offers:
    // true accepts. A framed question in the window's look when empty.
    std::function<bool(const QString& question)> AskForDraw;
    // Asks for the PGN file to open (forSaving false) or to save into, starting in the folder
    // given: the path chosen, empty for none. The desktop's file dialog when empty.
    std::function<QString(bool forSaving, const QString& folder)> AskGameFile;
    // The game clocks' time: milliseconds that never go back. A steady clock when empty.
    std::function<std::int64_t()> ClockNow;
};

// The game clocks as an engine that plays by the clock reads them: each side's remaining time and
// increment, in milliseconds, and whose clock runs.
struct TClockReading {
    std::int64_t WhiteMs = 0;
    std::int64_t BlackMs = 0;
    std::int64_t WhiteIncrementMs = 0;
    std::int64_t BlackIncrementMs = 0;
    TClockSide Running = TClockSide::None;
};

class TForm1 : public QWidget, public Ui::TForm1 {
    // Its texts are looked up under the class's own name, as the translation files hold them.
    Q_DECLARE_TR_FUNCTIONS(quorvane::TForm1)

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
    // not begin in the initial position, the moves and the result. A game with a clock adds its
    // TimeControl ("300+3") and after each move the time its player had left ({[%clk 0:04:58]}).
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
    // of several games shows the game chooser first (TGameChooser, modally); its Cancel opens
    // none. A file that cannot be read or taken, or is larger than MaxGameFileSize, changes
    // nothing; the error names it. The command line, the file manager and the game menu's
    // "Open a PGN file..." all come here.
    std::optional<QString> OpenGameFile(const QString& path);
    // The largest game file opened: a collection of tens of thousands of games.
    static constexpr qint64 MaxGameFileSize = 64 * 1024 * 1024;
    // Writes the game as Copy game gives it (GamePgn) into the file, atomically: a failure keeps
    // the file as it was and the error names it.
    std::optional<QString> SaveGameFile(const QString& path);
    // "Open a PGN file..." (Ctrl+Shift+O) and "Save as a PGN file..." (Ctrl+Shift+S): the file
    // asked for (AskGameFile) in the folder last used, which is remembered (settings key
    // PastaPgn); a name saved without an extension gets ".pgn". Errors are shown.
    void OpenPgnFile();
    void SavePgnFile();
    // The folder the PGN file dialogs start in; empty for the home folder.
    const QString& PgnFolder() const { return FPgnFolder; }
    // The move list's context menu ("Copy game", "Copy position", "Paste"); the caller owns it.
    QMenu* CreateMoveListMenu();
    // The game menu ("Take back", "Offer a draw", "Claim a draw", "Resign", "Flip the board",
    // "Copy game", "Copy position", "Paste"), its entries enabled as they can act now; the
    // caller owns it. The Game button, F10 and a right-click on the board open it.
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
    // "Print a score sheet" (the settings key Planilha, off at first): Print prints the whole
    // game as a score sheet (ScoreSheet()) instead of the move list's lines.
    bool PrintsScoreSheet() const { return FPrintScoreSheet; }
    void SetPrintsScoreSheet(bool on) { FPrintScoreSheet = on; }
    // The whole game as Copy game writes it (GamePgn), filled into a score sheet.
    TScoreSheet ScoreSheet() const;
    // A game is in progress: at least one move played, the game not over, no players panel up.
    bool GameInProgress() const;
    // Whether the game may end now: yes unless the option is on, a game is in progress and the
    // person does not want it to end.
    bool MayEndGame();
    // Ends the game off the board's rules (a resignation, an agreed or claimed draw, a fallen
    // flag) as a mate or a draw ends it: the computer stops, the board closes, the status line
    // shows `how`, the move list gets the closing lines, and the mate sound (a win) or the draw
    // sound plays. `result` is the game's PGN result, "1-0", "0-1" or "1/2-1/2". Screen readers
    // are told `told`, or `how` when it is empty (the status line is narrow, a sentence is not).
    void EndGameBy(const QString& result, const QString& how, const QString& told = {});
    // The result EndGameBy gave, while the game stands where it ended; empty otherwise.
    QString EndedResult() const;
    // ---- Ending a game by choice (the game menu) ----------------------------------------------
    // Each acts only on a game in progress where it stands at its last position (not stepped
    // back), with no panel up; the menu greys it otherwise.
    // "Resign": against the computer the person resigns, whoever is to move; between two people
    // the side to move. Never when the computer plays both sides.
    bool CanResign() const;
    void Resign();
    // "Offer a draw", by a person whose turn it is. The computer weighs it with its own search at
    // its level, off the window thread, and accepts when it scores the position for itself at
    // most DrawMargin above equal; between two people the other is asked. A move played
    // meanwhile withdraws the offer.
    bool CanOfferDraw() const;
    void OfferDraw();
    // The computer is weighing a draw offered to it.
    bool WeighingDrawOffer() const;
    static constexpr int DrawMargin = 33; // hundredths of a pawn
    // "Claim a draw": a person claims when fifty moves by each side (a half-move clock of 100)
    // have passed without a capture or a pawn move.
    bool CanClaimDraw() const;
    void ClaimDraw();
    // The half-move clock of the position on the board, with the game's starting clock.
    int HalfMoveClock() const;
    // "Open the whole saved game" (the settings key JogoInteiro, off at first): Open in the open
    // dialog replays a slot's whole game instead of setting up its position alone.
    bool OpensWholeGame() const { return FOpensWholeGame; }
    void SetOpensWholeGame(bool on) { FOpensWholeGame = on; }
    // With "Open the whole saved game" on, sets up a saved slot's game as opening a position
    // does (the computer stops and is not started; the players, the level, the status lines
    // and the board panel stay as they are), but with its record: the game's moves replayed
    // quietly, the board at the half-move it showed when saved, with its side to move, the move
    // list filled. False, changing nothing, with the option off.
    bool OpenSavedGame(const TSlotGame& saved);

    // ---- The move list ----------------------------------------------------------------------
    // "Standard notation in the move list" (the settings key NotacaoPadrao, off at first): the
    // lines read "1. e4", "Nf3+", "O-O" instead of "1. E2-E4". Changing it rewrites the lines
    // at once, keeping the closing lines of a finished game.
    bool StandardNotation() const { return FStandardNotation; }
    void SetStandardNotation(bool on);
    // The line of the half-move that led to the position shown; -1 at the game's first position.
    // The list marks it (chosen, in bold).
    int CurrentMoveListLine() const;
    // Shows the position after the half-move of a line of the list, as stepping there with Move
    // back or Move forward would: through the board's GotoPosition (the computer stops and is
    // not started), the list refreshed, the board panel enabled for a position before the end.
    // A line that is no half-move (the closing lines of a game) does nothing. A click on a line
    // does this; with the list focused, Home and End go to the game's first and last positions,
    // Up and Down one half-move back and forward, Page Up and Page Down a page of lines.
    void GoToMoveListLine(int row);

    // Whether the players or the options panel is up.
    bool PanelUp() const;

    // ---- Clocks -----------------------------------------------------------------------------
    // The time control of the next game (settings key Relogio, none at first): Play and Restart
    // start a game with it. With none the clock line shows the time of day; with one it shows
    // both players' times, the running one counting down.
    std::optional<TTimeControl> TimeControl() const { return FTimeControl; }
    void SetTimeControl(const std::optional<TTimeControl>& control) { FTimeControl = control; }
    // "Time control...": the time control dialog, modally; OK keeps its choice for the next game.
    void ShowTimeControl();
    // The clocks of the game on the board now; none when it is played without a clock. For an
    // outside engine that plays by the clock (its "go wtime ... btime ... winc ... binc ..."):
    // read it on the window thread when the engine is asked for its move. The computer's clock
    // runs while it thinks, a person's from the game's first move; the increment is added after
    // each move.
    std::optional<TClockReading> ClockTimes() const;
    // The game's clocks (null without a clock), for tests.
    const TGameClock* GameClock() const { return FClock.get(); }
    // The clock's tick while a clock runs: the clock line, and a person's fallen flag ends the
    // game (the side without time loses, or it is a draw when the other side cannot mate at
    // all). The computer never loses on time. ClockTimer calls it when the running clock's face
    // next changes; no tick comes while no clock runs.
    void ClockTick();
    QTimer* ClockTimer = nullptr;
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
    // What every "go" the engine gets is made from: the game's clocks under a time control
    // (wtime, btime, winc, binc), else the time per move.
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
    void SetUpBoardKeys();
    // Whether Play is being pressed from the keyboard (Return, Space on it, or its letter).
    bool PlayPressedByKeys() const;
    void SetUpGameMenu();
    // Accessible names for the controls whose text does not name them.
    void NameControlsForScreenReaders();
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
    // keepTags: the game came as PGN, and Copy game keeps its tags (and its result while the
    // record holds just its moves).
    void SetUpGame(const PgnGame& game, bool keepTags);
    // After a game set up at its end by mate or a draw of the rules: the status line's text.
    void ShowHowTheGameEnded();
    QString AskGameFile(bool forSaving);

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

    // Clocks (Clocks.cpp): a new game's clocks from the time control; the clock line; which
    // clock runs now, after a move, a step through the game or a game set up from outside.
    void StartClocks();
    void ShowClockLine();
    void UpdateClockRunning();
    void ClockAfterMove();
    void ClockForNextSide();
    void ClockAfterStep();
    void ClockAfterSetUp();
    void HoldClocks(bool hold);
    void FlagFell(bool white);
    int ClockPly() const;

    // Writes the board's lines into the move list (line by line, so that a line being clicked
    // stays), drops the lines after them and marks the current one.
    void RefreshMoveList();
    void MoveListLines(std::vector<std::string>& lines) const;
    void MarkCurrentLine();
    void SetUpMoveListNavigation();
    // Goes to a position in play order from (1, White) = 0, as GoToMoveListLine does.
    void GoToPly(int ply);
    // How many half-moves Page Up and Page Down step in the move list.
    int MoveListPage() const;
    // Replays a game on the board without its answers to moves (sounds, list lines, slides).
    void PlayGameQuietly(const PgnGame& game);
    void EndOfGameLines(const QString& what);
    // The line a screen reader speaks: a move's sentence, with the result of the game when that
    // move ended it; the end of a game off the board's rules.
    void AnnounceMove(const QString& text);
    void Announce(const QString& text);
    // A text on the status line; screen readers are told `told` (the text when empty), once.
    void SayOnStatusLine(const QString& text, const QString& told = {});
    // A game open to be ended by choice: see CanResign.
    bool GameOpenForEnding() const;
    void DrawOfferWeighed(int offer, std::optional<std::int32_t> score);
    // A move or a new game: the computer's search of an offer stops, and an answer on its way
    // is not taken.
    void WithdrawDrawOffer();
    QString ElapsedTimeText() const;
    void PlaySound(const QString& fileName, bool synchronous);
    void ShowError(const QString& message);
    // The dialog's result (QDialog::Rejected when there is none).
    int OpenDialog(TBackgroundDialog& dialog);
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
    std::function<QString(bool, const QString&)> FAskGameFile;
    std::function<std::int64_t()> FClockNow;
    std::optional<TTimeControl> FTimeControl;
    // The clocks of the game on the board; null for a game without one.
    std::unique_ptr<TGameClock> FClock;
    // The place in play order of the position the clocks' game began in: a person's clock runs
    // only after it.
    int FClockStartPly = 0;
    // While a dialog of the window is open the clocks wait.
    bool FClocksHeld = false;
    // The move being answered came after its player's flag had fallen.
    bool FMoveOverstepped = false;
    std::function<bool(const QString&)> FAskForDraw;
    // The computer's search of a draw offered to it, and the number of the offer it weighs (an
    // answer to an older one, or to a position since left, is not taken).
    std::unique_ptr<TBackgroundScore> FDrawOfferSearch;
    int FDrawOffer = 0;
    std::string FDrawOfferPosition;
    int FDrawOfferPly = -1;
    // The result of a game the board has just ended by its rules, for that move's announcement.
    QString FResultWords;
    bool FAskBeforeEnding = false;
    bool FPrintScoreSheet = false;
    // The game last pasted or opened as PGN, while the board plays it: Play and Restart drop it.
    std::shared_ptr<const PgnGame> FLoadedGame;
    QString FPgnFolder;
    bool FOpensWholeGame = false;
    bool FStandardNotation = false;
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
    // A key press is clicking a button (Return on a panel or on a button reached by Tab).
    bool FKeyPressesButton = false;
    // The status line shows the move being typed; it said this before.
    bool FTypingOverStatus = false;
    QString FStatusBeforeTyping;
};

} // namespace quorvane
