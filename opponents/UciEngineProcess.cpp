/*
 * Runs one UCI chess engine as a child process and turns its text protocol into signals. Requests
 * only record what is wanted; Continue sends the next step when the engine is ready and no answer
 * is awaited, and HandleLine moves the state on and calls Continue again. FWaiting names the
 * single answer expected, and one timer bounds it. Any breach of the protocol or of a bound ends
 * in Fail, after which the object cannot be used for further searches.
 */
#include "opponents/UciEngineProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace quorvane::opponents {

namespace {

// A line longer than this is no UCI: the engine is sending garbage.
constexpr qint64 LongestLine = 64 * 1024;
// More options than any engine offers: the rest of such a list is not kept.
constexpr size_t MostOptions = 1000;

// Three significant digits at most: 2500 gives "2.5", 3000 gives "3".
QString Seconds(int ms) { return QString::number(ms / 1000.0, 'g', 3); }

// A cheap fingerprint of the game's position, to tell whether the board asks about the same
// position again without replaying the record.
std::string PositionKey(const TChessGame& game)
{
    // The placement of the pieces alone would not do: side to move, castling rights, en passant
    // square and move counters also set two questions apart.
    return game.Position() + (game.WhiteToMove() ? 'w' : 'b')
        + char('0' + game.CastlingAllowed().Bits()) + SquareText(game.EnPassant()) + ' '
        + std::to_string(game.CurrentMove()) + ' ' + std::to_string(game.LastMove())
        + (game.LastWhiteToMove() ? 'w' : 'b');
}

} // namespace

TUciEngine::TUciEngine(const QString& program, const QStringList& arguments, QObject* parent)
    : QObject(parent)
    , FProcess(new QProcess(this))
    , FBound(new QTimer(this))
    , FKillTimer(new QTimer(this))
{
    FProcess->setProgram(program);
    FProcess->setArguments(arguments);
    // What an engine writes to its error output is of no use here, and must not pile up.
    FProcess->setStandardErrorFile(QProcess::nullDevice());
    FBound->setSingleShot(true);
    FKillTimer->setSingleShot(true);
    // The first command waits for this signal because Send drops lines while the process is not
    // running.
    connect(FProcess, &QProcess::started, this, [this] { Send("uci"); });
    connect(FProcess, &QProcess::readyReadStandardOutput, this, &TUciEngine::ReadOutput);
    connect(FProcess, &QProcess::finished, this, &TUciEngine::ProcessEnded);
    connect(FProcess, &QProcess::errorOccurred, this, &TUciEngine::ProcessError);
    connect(FBound, &QTimer::timeout, this, &TUciEngine::BoundPassed);
    connect(FKillTimer, &QTimer::timeout, FProcess, &QProcess::kill);
}

TUciEngine::~TUciEngine()
{
    // Waiting below would otherwise deliver the process's signals to an object being destroyed.
    FProcess->disconnect(this);
    if (FProcess->state() == QProcess::NotRunning) return;
    if (FProcess->state() == QProcess::Running) {
        FProcess->write("quit\n");
        // Blocks the calling thread for up to QuitMs, and for up to another second after the kill.
        if (FProcess->waitForFinished(FBounds.QuitMs)) return;
    }
    FProcess->kill();
    FProcess->waitForFinished(1000);
}

void TUciEngine::Start()
{
    if (FState != TEngineState::NotStarted) return;
    FState = TEngineState::Starting;
    // Set before the launch, so the bound covers it too. A launch failing inside start() runs Fail
    // at once, and a wait set afterwards would undo its clean-up.
    WaitFor(TWait::UciOk, FBounds.HandshakeMs);
    FProcess->start(QIODevice::ReadWrite | QIODevice::Text);
}

void TUciEngine::SetStrength(int elo)
{
    FElo = elo <= 0 ? 0 : std::clamp(elo, LowestElo, HighestElo);
    // Only marks the setting as due: during a search or the handshake Continue returns at once,
    // and the commands go out later.
    FStrengthSent = false;
    Continue();
}

void TUciEngine::NewGame()
{
    FPending.reset();
    FAskedKey.clear();
    FAnswer.reset();
    if (FState == TEngineState::NotStarted) return; // a fresh engine begins with a new game
    // Stays set while a stopped search still owes its answer; ucinewgame follows that answer.
    FNewGamePending = true;
    StopSearch();
    Continue();
}

bool TUciEngine::Go(const TChessGame& game, const TSearchLimits& limits)
{
    if (FState == TEngineState::Failed || FState == TEngineState::Ended) return false;
    // Forgets any question CalculateMove asked, so this search's move is reported by MoveFound
    // alone.
    FAskedKey.clear();
    FAnswer.reset();
    return Search(PositionOfGame(game), limits);
}

bool TUciEngine::Search(const TGamePosition& position, const TSearchLimits& limits)
{
    if (FState == TEngineState::Failed || FState == TEngineState::Ended) return false;
    // Replaces a search still waiting its turn: only the latest one is kept.
    FPending = TSearch { position.Command, position.Current, limits };
    if (FState == TEngineState::NotStarted) Start();
    StopSearch();
    Continue();
    return true;
}

void TUciEngine::Stop()
{
    FPending.reset();
    FAskedKey.clear();
    FAnswer.reset();
    StopSearch();
}

void TUciEngine::StopSearch()
{
    // A second call while the stop is unanswered does nothing, so "stop" is not repeated and its
    // bound not extended. The state stays Thinking until the engine's bestmove comes, which holds
    // back new commands.
    if (FWaiting != TWait::BestMove) return;
    FRunning.reset();
    Send("stop");
    WaitFor(TWait::StopAnswer, FBounds.StopMs);
}

// Made to be called repeatedly. The first call for a position starts a search and returns false;
// later calls return false until the move is there, then hand it over once. That also clears the
// key, so asking again for the same position searches anew.
bool TUciEngine::CalculateMove(const TChessGame& game, const TSearchLimits& limits, Square& oldsq,
    Square& newsq, char& promotion)
{
    oldsq = newsq = Square::None;
    promotion = 'q';
    if (FState == TEngineState::Failed || FState == TEngineState::Ended) return false;
    const std::string key = PositionKey(game);
    if (key == FAskedKey) {
        if (!FAnswer) return false;
        oldsq = FAnswer->From;
        newsq = FAnswer->To;
        if (FAnswer->Promotion) promotion = FAnswer->Promotion;
        FAnswer.reset();
        FAskedKey.clear();
        return true;
    }
    const TGamePosition position = PositionOfGame(game);
    FAnswer.reset();
    FAskedKey = key;
    FAskedCommand = position.Command;
    Search(position, limits);
    return false;
}

void TUciEngine::Quit()
{
    FPending.reset();
    FBound->stop();
    FWaiting = TWait::Nothing;
    if (FState == TEngineState::Failed || FState == TEngineState::Ended) return;
    if (FProcess->state() == QProcess::NotRunning) {
        FState = TEngineState::Ended;
        QMetaObject::invokeMethod(this, &TUciEngine::Ended, Qt::QueuedConnection);
        return;
    }
    // Tells ProcessEnded that the exit was asked for, so it reports Ended and not a failure.
    FQuitting = true;
    Send("quit");
    FKillTimer->start(FBounds.QuitMs);
}

void TUciEngine::Continue()
{
    // Sends one step at a time. If the strength changes during a search, the bestmove leads here
    // and the new setting goes out with isready; readyok leads here again, and only then is a
    // waiting position sent.
    if (FState != TEngineState::Ready || FWaiting != TWait::Nothing) return;
    if (FNewGamePending || !FStrengthSent) {
        if (FNewGamePending) Send("ucinewgame");
        FNewGamePending = false;
        if (!FStrengthSent) SendStrength();
        Send("isready");
        WaitFor(TWait::ReadyOk, FBounds.ReadyMs);
        return;
    }
    if (!FPending) return;
    FRunning = std::move(FPending);
    // A moved-from optional still holds a value: without the reset the same search would start
    // again after its answer.
    FPending.reset();
    Send(FRunning->PositionCommand);
    Send(GoCommand(FRunning->Limits));
    FState = TEngineState::Thinking;
    WaitFor(TWait::BestMove,
        AnswerBoundMs(FRunning->Limits, FRunning->Position.WhiteToMove, FBounds.AnswerMarginMs));
}

void TUciEngine::SendStrength()
{
    // Reached only after uciok, since StrengthFor chooses its commands from the options the engine
    // has listed.
    FStrengthSent = true;
    if (FElo == 0) {
        FStrength = TStrengthSetting {};
        return;
    }
    FStrength = StrengthFor(FOptions, FElo);
    for (const std::string& command : FStrength.Commands)
        Send(command);
}

void TUciEngine::Send(const std::string& line)
{
    if (FProcess->state() != QProcess::Running) return;
    FProcess->write(QByteArray::fromStdString(line + '\n'));
}

void TUciEngine::WaitFor(TWait what, int ms)
{
    FWaiting = what;
    if (what == TWait::Nothing)
        FBound->stop();
    else
        FBound->start(std::max(1, ms));
}

void TUciEngine::ReadOutput()
{
    // Takes complete lines only; an unfinished one stays in the buffer until its end arrives.
    while (FProcess->canReadLine()) {
        if (FState == TEngineState::Failed) return;
        QByteArray line = FProcess->readLine();
        // "uciok\r\n" must become "uciok", as the answers are compared whole.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        HandleLine(line.toStdString());
    }
    // What remains here has no line end yet. Over 65536 bytes of it fails the engine, so the
    // buffer cannot grow without limit.
    if (FState != TEngineState::Failed && FProcess->bytesAvailable() > LongestLine)
        Fail(tr("sends text that is no chess engine's answer"));
}

void TUciEngine::HandleLine(const std::string& line)
{
    switch (FWaiting) {
    case TWait::UciOk:
        if (auto name = ParseIdName(line)) FName = QString::fromStdString(*name);
        if (auto option = ParseOptionLine(line); option && FOptions.size() < MostOptions)
            FOptions.push_back(*option);
        if (line == "uciok") {
            // Sent before isready, so readyok also confirms that the engine has dealt with the
            // strength commands.
            SendStrength();
            Send("isready");
            WaitFor(TWait::ReadyOk, FBounds.ReadyMs);
        }
        return;
    case TWait::ReadyOk:
        if (line != "readyok") return;
        WaitFor(TWait::Nothing, 0);
        if (FState == TEngineState::Starting) {
            // Set before the signal, so a handler may start a search straight away; Continue below
            // then finds the engine busy and returns. As this code runs on after the signal, a
            // handler must not delete the engine directly.
            FState = TEngineState::Ready;
            emit Ready();
        }
        Continue();
        return;
    case TWait::BestMove: {
        // Other lines sent while thinking, such as "info", are passed over.
        if (line.rfind("bestmove", 0) != 0) return;
        WaitFor(TWait::Nothing, 0);
        FState = TEngineState::Ready;
        TSearch search = std::move(*FRunning);
        FRunning.reset();
        SanMove move;
        // A move that cannot be accepted in the searched position fails the engine; it is not
        // asked again.
        if (auto problem = ParseBestMove(line, search.Position, move)) {
            Fail(QString::fromStdString(Worded(*problem, [](const char* text) {
                return QCoreApplication::translate("Rules", text).toStdString();
            })));
            return;
        }
        // Kept only when the answered position is the one CalculateMove asked about, and before
        // the signal, so a handler can already collect it.
        if (!FAskedKey.empty() && search.PositionCommand == FAskedCommand) FAnswer = move;
        emit MoveFound(move);
        Continue();
        return;
    }
    case TWait::StopAnswer:
        // The answer of a stopped search: dropped.
        if (line.rfind("bestmove", 0) != 0) return;
        // A search that finished just as "stop" was sent also ends here: its move is dropped and
        // the waiting request goes out.
        WaitFor(TWait::Nothing, 0);
        FState = TEngineState::Ready;
        Continue();
        return;
    case TWait::Nothing:
        return;
    }
}

void TUciEngine::BoundPassed()
{
    switch (FWaiting) {
    case TWait::UciOk:
        Fail(tr("did not answer as a UCI chess engine within %1 s")
                 .arg(Seconds(FBounds.HandshakeMs)));
        break;
    case TWait::ReadyOk:
        Fail(tr("did not say it was ready within %1 s").arg(Seconds(FBounds.ReadyMs)));
        break;
    case TWait::BestMove:
        Fail(tr("did not play a move in time"));
        break;
    case TWait::StopAnswer:
        Fail(tr("did not stop thinking when asked"));
        break;
    case TWait::Nothing:
        break;
    }
}

void TUciEngine::ProcessEnded(int exitCode, QProcess::ExitStatus status)
{
    FKillTimer->stop();
    if (FQuitting) {
        if (FState == TEngineState::Failed || FState == TEngineState::Ended) return;
        FState = TEngineState::Ended;
        FBound->stop();
        emit Ended();
        return;
    }
    // A process killed by Fail also ends up here, but the second Fail returns at once and the
    // first reason stands.
    if (status == QProcess::CrashExit)
        Fail(tr("crashed"));
    else
        Fail(tr("ended by itself (exit code %1)").arg(exitCode));
}

void TUciEngine::ProcessError(QProcess::ProcessError error)
{
    // A failed start has no finished signal, so it is reported here; a crash is left to
    // ProcessEnded. A write error while quitting is expected, as the engine may already have
    // closed its input.
    if (error == QProcess::FailedToStart)
        Fail(tr("could not be started (%1)").arg(FProcess->errorString()));
    else if (error == QProcess::WriteError && !FQuitting)
        Fail(tr("stopped reading what the game sends"));
}

void TUciEngine::Fail(const QString& reason)
{
    if (FState == TEngineState::Failed || FState == TEngineState::Ended) return;
    // Set before the kill, so whatever the dying process still signals counts as coming after the
    // failure.
    FState = TEngineState::Failed;
    FWaiting = TWait::Nothing;
    FBound->stop();
    FKillTimer->stop();
    FPending.reset();
    FRunning.reset();
    FAnswer.reset();
    // The reason completes a sentence: "crashed" for an engine named Fruit gives "The chess engine
    // Fruit crashed."
    FFailure = tr("The chess engine %1 %2.").arg(Described(), reason);
    if (FProcess->state() != QProcess::NotRunning) FProcess->kill();
    // From the event loop: a failure found inside a caller's call (a program that cannot be
    // started) must not run the caller's handler, perhaps a message box, inside that call.
    QMetaObject::invokeMethod(
        this, [this, reason = FFailure] { emit Failed(reason); }, Qt::QueuedConnection);
}

QString TUciEngine::Described() const
{
    // Until the engine has given its name, the program's file name stands in: /usr/games/fruit
    // gives "fruit".
    return FName.isEmpty() ? QFileInfo(FProcess->program()).fileName() : FName;
}

} // namespace quorvane::opponents
