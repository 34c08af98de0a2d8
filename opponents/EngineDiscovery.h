// TEngineDiscovery: finds the UCI chess engines installed on the machine.
//
// Candidates are the programs of known UCI engines (by name) in the folders of PATH and the
// games folder; each is started and kept only when it completes the UCI handshake within a
// bound, then asked to quit and killed by its process id. Only known names are tried: running
// every program of a folder to see whether it speaks UCI would run programs that do anything.
// Asynchronous on the thread that made it; the result of the default search is cached for the
// rest of the run.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quorvane::opponents {

class TUciEngine;

struct TFoundEngine {
    QString Name; // from "id name"
    QString Program; // absolute path
    QStringList Arguments; // what makes it speak UCI (empty for most)
    bool OffersElo = false; // UCI_LimitStrength and UCI_Elo
    bool OffersSkillLevel = false;
};

// A known engine's program name and the arguments that put it in UCI mode.
struct TEngineCandidate {
    QString ProgramName;
    QStringList Arguments;
};

class TEngineDiscovery : public QObject {
    Q_OBJECT

public:
    // The folders of PATH, then the games folder.
    static QStringList DefaultFolders();
    static std::vector<TEngineCandidate> KnownEngines();
    // The arguments a known engine's program needs to speak UCI, found by its file name (empty
    // for any other program): for a program kept in the settings without them.
    static QStringList ArgumentsFor(const QString& program);

    explicit TEngineDiscovery(QObject* parent = nullptr);
    // A search of other folders or names (not cached).
    TEngineDiscovery(const QStringList& folders, std::vector<TEngineCandidate> candidates,
        QObject* parent = nullptr);
    ~TEngineDiscovery() override;

    // How long each candidate has for its handshake.
    void SetHandshakeMs(int ms) { FHandshakeMs = ms; }

    // Starts the search; Finished follows (at once from the event loop when the result is
    // cached).
    void Start();
    bool Running() const { return !FProbes.empty(); }
    // The engines found by the last finished search, in the order of the folders and names.
    const std::vector<TFoundEngine>& Found() const { return FFound; }

signals:
    void Finished();

private:
    struct TProbe {
        TUciEngine* Engine = nullptr;
        QString Program;
        QStringList Arguments;
        int Order = 0;
        bool Done = false;
        std::unique_ptr<TFoundEngine> Result;
    };

    void ProbeDone(TProbe& probe, bool answered);
    void FinishIfDone();

    QStringList FFolders;
    std::vector<TEngineCandidate> FCandidates;
    bool FDefault;
    int FHandshakeMs = 3000;
    std::vector<std::unique_ptr<TProbe>> FProbes;
    std::vector<TFoundEngine> FFound;
};

} // namespace quorvane::opponents
