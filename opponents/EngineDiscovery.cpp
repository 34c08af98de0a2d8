/*
 * Starts each known engine program found in the search folders and keeps those that complete the
 * handshake. Start builds the whole list of probes, then launches their engines side by side; each
 * reports once to ProbeDone, and the last one lets FinishIfDone collect the results and emit
 * Finished. The list of probes doubles as the running flag, so it is emptied before the signal.
 * Default searches share one cached result.
 */
#include "opponents/EngineDiscovery.h"

#include "opponents/UciEngineProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace quorvane::opponents {

namespace {

// The default search's result, kept for the rest of the run.
std::optional<std::vector<TFoundEngine>>& Cache()
{
    // An empty optional means no search has finished yet; an empty vector inside it means one
    // finished and found nothing, which is cached too.
    static std::optional<std::vector<TFoundEngine>> cache;
    return cache;
}

bool Offers(const std::vector<TUciOption>& options, const char* name)
{
    return std::any_of(
        options.begin(), options.end(), [name](const TUciOption& o) { return o.Name == name; });
}

} // namespace

QStringList TEngineDiscovery::DefaultFolders()
{
    QStringList folders
        = QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/games");
    return folders;
}

std::vector<TEngineCandidate> TEngineDiscovery::KnownEngines()
{
    // UCI engines that Debian and others ship under these program names.
    return {
        { QStringLiteral("stockfish"), {} },
        { QStringLiteral("fairy-stockfish"), {} },
        { QStringLiteral("fruit"), {} },
        { QStringLiteral("toga2"), {} },
        { QStringLiteral("glaurung"), {} },
        { QStringLiteral("ethereal"), {} },
        { QStringLiteral("texel"), {} },
        { QStringLiteral("lc0"), {} },
        { QStringLiteral("gnuchess"), { QStringLiteral("--uci") } },
    };
}

QStringList TEngineDiscovery::ArgumentsFor(const QString& program)
{
    // Only the file name counts, matched exactly: gnuchess in any folder gets --uci.
    const QString name = QFileInfo(program).fileName();
    for (const TEngineCandidate& candidate : KnownEngines())
        if (candidate.ProgramName == name) return candidate.Arguments;
    return {};
}

TEngineDiscovery::TEngineDiscovery(QObject* parent)
    : TEngineDiscovery(DefaultFolders(), KnownEngines(), parent)
{
    // Set here because the constructor delegated to has just set it to false.
    FDefault = true;
}

TEngineDiscovery::TEngineDiscovery(
    const QStringList& folders, std::vector<TEngineCandidate> candidates, QObject* parent)
    : QObject(parent)
    , FFolders(folders)
    , FCandidates(std::move(candidates))
    , FDefault(false)
{
}

// The engines are deleted later, by QObject's destructor, when the probes are already gone;
// disconnecting keeps their last signals from reaching ProbeDone.
TEngineDiscovery::~TEngineDiscovery()
{
    // The probes' engines are children: they end their processes as they go.
    for (auto& probe : FProbes)
        if (probe->Engine) probe->Engine->disconnect(this);
}

void TEngineDiscovery::Start()
{
    if (Running()) return;
    if (FDefault && Cache()) {
        FFound = *Cache();
        // Queued so that Finished never arrives inside the caller's Start call.
        QTimer::singleShot(0, this, &TEngineDiscovery::Finished);
        return;
    }
    FFound.clear();
    // The same program reached through two folders (a link in one to the other) is tried once.
    QSet<QString> seen;
    int order = 0;
    for (const QString& folder : FFolders) {
        for (const TEngineCandidate& candidate : FCandidates) {
            const QFileInfo file(QDir(folder), candidate.ProgramName);
            if (!file.isFile() || !file.isExecutable()) continue;
            // If /bin links to /usr/bin, an engine seen in both has one canonical path and the
            // second is skipped. Two known names linked to one file also count once, with the
            // first name's arguments.
            const QString real = file.canonicalFilePath();
            if (seen.contains(real)) continue;
            seen.insert(real);
            auto probe = std::make_unique<TProbe>();
            probe->Program = file.absoluteFilePath();
            probe->Arguments = candidate.Arguments;
            probe->Order = order++;
            probe->Engine = new TUciEngine(probe->Program, probe->Arguments, this);
            TEngineBounds bounds;
            // The bound applies to each of the two steps, uciok and readyok, so the default 3000
            // ms allows an engine up to 6 s.
            bounds.HandshakeMs = bounds.ReadyMs = FHandshakeMs;
            bounds.QuitMs = 500;
            probe->Engine->SetBounds(bounds);
            // The probe lives on the heap, so this pointer stays good when its unique_ptr moves
            // into the list.
            TProbe* p = probe.get();
            connect(p->Engine, &TUciEngine::Ready, this, [this, p] { ProbeDone(*p, true); });
            connect(p->Engine, &TUciEngine::Failed, this, [this, p] { ProbeDone(*p, false); });
            FProbes.push_back(std::move(probe));
        }
    }
    if (FProbes.empty()) {
        QTimer::singleShot(0, this, &TEngineDiscovery::FinishIfDone);
        return;
    }
    for (auto& probe : FProbes)
        probe->Engine->Start();
}

void TEngineDiscovery::ProbeDone(TProbe& probe, bool answered)
{
    if (probe.Done) return;
    probe.Done = true;
    if (answered) {
        const std::vector<TUciOption>& options = probe.Engine->Options();
        probe.Result
            = std::make_unique<TFoundEngine>(TFoundEngine { probe.Engine->Name(), probe.Program,
                probe.Arguments, Offers(options, "UCI_LimitStrength") && Offers(options, "UCI_Elo"),
                Offers(options, "Skill Level") });
        if (probe.Result->Name.isEmpty()) probe.Result->Name = QFileInfo(probe.Program).fileName();
        // Quit, killed after its bound; the object goes once the process has gone.
        TUciEngine* engine = probe.Engine;
        // Drops the lambdas that hold the probe, which may be freed below. The engine then
        // disposes of itself, by whichever signal comes.
        engine->disconnect(this);
        connect(engine, &TUciEngine::Ended, engine, &QObject::deleteLater);
        connect(engine, &TUciEngine::Failed, engine, &QObject::deleteLater);
        engine->Quit();
    } else {
        // A failed engine has been killed already.
        probe.Engine->disconnect(this);
        probe.Engine->deleteLater();
    }
    probe.Engine = nullptr;
    // For the last probe this call frees the probe itself, so nothing may use it afterwards.
    FinishIfDone();
}

void TEngineDiscovery::FinishIfDone()
{
    if (!std::all_of(FProbes.begin(), FProbes.end(), [](const auto& p) { return p->Done; })) return;
    FFound.clear();
    // Results follow the order of the probes, not the order in which the engines answered.
    for (auto& probe : FProbes)
        if (probe->Result) FFound.push_back(*probe->Result);
    FProbes.clear();
    if (FDefault) Cache() = FFound;
    emit Finished();
}

} // namespace quorvane::opponents
