// TUciEngine: an outside UCI chess engine run as a child process of the game.
//
// The program is started directly with its argument list (never through a shell). Everything is
// asynchronous: calls return at once, the engine's answers arrive as signals on the thread that
// made the object, which must run an event loop; no signal is emitted from inside a call to the
// object, so a handler may call it again or show a message. Every wait has a bound; an engine that
// crashes, ends, hangs past a bound, answers garbage or an illegal move turns the object into
// the Failed state with a reason, and its process is killed. The object is not thread-safe: use
// it only from the thread that made it.
//
// Driving it from a board's outside-engine hook: call CalculateMove from OnCalculateMove each
// time the board asks. The first call for a position sends it to the engine; the calls after
// leave the squares at None until the answer has come, and then hand over the move once.
#pragma once

#include "opponents/UciProtocol.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;

namespace quorvane::opponents {

enum class TEngineState {
    NotStarted,
    Starting, // program started, waiting for uciok and the first readyok
    Ready, // idle, waiting for a position
    Thinking, // a search is running
    Failed, // see FailureReason; the process is gone
    Ended, // Quit was asked for and the process is gone
};

// The bounds of every wait, in milliseconds.
struct TEngineBounds {
    int HandshakeMs = 5000; // from the start to uciok
    int ReadyMs = 5000; // from isready to readyok
    int AnswerMarginMs = 5000; // beyond the search's own time, for bestmove
    int StopMs = 2000; // from stop to bestmove
    int QuitMs = 1000; // from quit to the end of the process, before it is killed
};

class TUciEngine : public QObject {
    Q_OBJECT

public:
    TUciEngine(
        const QString& program, const QStringList& arguments = {}, QObject* parent = nullptr);
    // Asks the engine to quit and waits for it at most QuitMs, then kills it: the only call
    // that may block, and only that long.
    ~TUciEngine() override;

    void SetBounds(const TEngineBounds& bounds) { FBounds = bounds; }

    // Starts the program and the handshake; Ready or Failed follows. Only from NotStarted.
    void Start();

    // The strength to play at (clamped to LowestElo ... HighestElo); 0 for the engine's full
    // strength. Sent once the options are known (at once when the engine is ready and idle).
    void SetStrength(int elo);
    // How the last strength was set; TimePerMove before the handshake or with no strength.
    TStrengthSetting Strength() const { return FStrength; }

    // Tells the engine a new game begins: "ucinewgame" and "isready". Stops a running search.
    void NewGame();

    // Sends the game's position and the search command; MoveFound or Failed follows. A search
    // already running is stopped first and its answer dropped. Before the handshake has ended
    // the search waits for it. False (and nothing sent) when Failed or Ended.
    bool Go(const TChessGame& game, const TSearchLimits& limits);

    // Stops a running search; its answer is dropped.
    void Stop();

    // The board hook's call: true with the squares (and the promotion letter, 'q' when none)
    // once the engine's move for the game's position is there; false with the squares left at
    // None while it is thinking, and after a failure. Starts the engine and the search when
    // needed. Each found move is handed over once.
    bool CalculateMove(const TChessGame& game, const TSearchLimits& limits, Square& oldsq,
        Square& newsq, char& promotion);

    // Sends quit; kills the process when it has not ended within QuitMs. Ended follows.
    void Quit();

    TEngineState State() const { return FState; }
    bool Busy() const
    {
        return FState == TEngineState::Starting || FState == TEngineState::Thinking;
    }
    QString Program() const { return FProcess->program(); }
    // The name from "id name", empty before it came.
    QString Name() const { return FName; }
    const std::vector<TUciOption>& Options() const { return FOptions; }
    QString FailureReason() const { return FFailure; }
    // The process's id while it runs, else 0.
    qint64 ProcessId() const { return FProcess->processId(); }

signals:
    // The handshake has ended: Name and Options are known.
    void Ready();
    // The engine's move for the position of the last Go, checked against the rules.
    void MoveFound(quorvane::SanMove move);
    // The engine can no longer be used; reason says why in plain English, as a whole sentence
    // naming the engine. State() is Failed already when the call that found it returns.
    void Failed(const QString& reason);
    // The engine quit as asked.
    void Ended();

private:
    enum class TWait { Nothing, UciOk, ReadyOk, BestMove, StopAnswer };

    void ReadOutput();
    void HandleLine(const std::string& line);
    void Send(const std::string& line);
    void WaitFor(TWait what, int ms);
    void BoundPassed();
    void ProcessEnded(int exitCode, QProcess::ExitStatus status);
    void ProcessError(QProcess::ProcessError error);
    void Fail(const QString& reason);
    bool Search(const TGamePosition& position, const TSearchLimits& limits);
    void StopSearch();
    // Sends what waits (a new game, the strength, a search) once the engine is idle.
    void Continue();
    void SendStrength();
    QString Described() const;

    QProcess* FProcess;
    QTimer* FBound;
    QTimer* FKillTimer;
    TEngineBounds FBounds;
    TEngineState FState = TEngineState::NotStarted;
    TWait FWaiting = TWait::Nothing;
    QString FName;
    QString FFailure;
    std::vector<TUciOption> FOptions;
    int FElo = 0;
    bool FStrengthSent = false;
    TStrengthSetting FStrength;
    bool FQuitting = false;
    bool FNewGamePending = false;

    // The search asked for and not yet sent (waiting for the handshake, readyok or a stop).
    struct TSearch {
        std::string PositionCommand;
        FenPosition Position;
        TSearchLimits Limits;
    };
    std::optional<TSearch> FPending;
    std::optional<TSearch> FRunning;
    // The last position asked for through CalculateMove, and its answer once it came.
    std::string FAskedKey;
    std::string FAskedCommand;
    std::optional<SanMove> FAnswer;
};

} // namespace quorvane::opponents
