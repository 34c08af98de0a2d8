#include "services/sound/SoundPlayer.h"

#include "profile/OutsideFile.h"
#include "services/LazyLibrary.h"
#include "services/LibraryNames.h"
#include "services/ProgramFolder.h"
#include "services/sound/SoundOutput.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

namespace quorvane {

namespace {

quint32 ReadLe32(const char* bytes) { return qFromLittleEndian<quint32>(bytes); }
quint16 ReadLe16(const char* bytes) { return qFromLittleEndian<quint16>(bytes); }

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;
constexpr int MostChannels = 8;

// The "fmt " chunk's fields that matter, checked: plain or extensible integer PCM of 8, 16
// or 32 bits, or 32-bit float.
bool ReadFormat(const QByteArray& fmt, TWaveClip& clip)
{
    if (fmt.size() < 16) return false;
    quint16 tag = ReadLe16(fmt.constData());
    // The extensible format names the real one in the first two bytes of its sub-format.
    if (tag == FormatExtensible) {
        if (fmt.size() < 26) return false;
        tag = ReadLe16(fmt.constData() + 24);
    }
    clip.Channels = ReadLe16(fmt.constData() + 2);
    clip.SampleRate = int(qMin<quint32>(ReadLe32(fmt.constData() + 4), 1000000));
    clip.BitsPerSample = ReadLe16(fmt.constData() + 14);
    clip.Float = tag == FormatFloat;
    if (clip.Channels < 1 || clip.Channels > MostChannels || clip.SampleRate < 1000) return false;
    if (tag == FormatPcm)
        return clip.BitsPerSample == 8 || clip.BitsPerSample == 16 || clip.BitsPerSample == 32;
    return tag == FormatFloat && clip.BitsPerSample == 32;
}

} // namespace

// The largest sound file opened; only what a clip can play of it is read.
constexpr qint64 LargestWaveFile = qint64(1) << 30;

std::optional<TWaveClip> ReadWave(const QString& path)
{
    // Only a regular file: a pipe or a device by that name must not hold the thread that plays.
    QFile file;
    if (OpenOutsideFile(file, path, LargestWaveFile)) return std::nullopt;
    char riff[12];
    if (file.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0
        || memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    // Walk the chunks; chunk sizes come from the file and are checked against what it holds.
    TWaveClip clip;
    clip.Path = path;
    bool haveFormat = false;
    while (!file.atEnd()) {
        char head[8];
        if (file.read(head, 8) != 8) return std::nullopt;
        const qint64 size = ReadLe32(head + 4);
        const qint64 start = file.pos();
        if (memcmp(head, "fmt ", 4) == 0) {
            if (!ReadFormat(file.read(qMin<qint64>(size, 64)), clip)) return std::nullopt;
            haveFormat = true;
        } else if (memcmp(head, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            // Only what the file holds, at most the longest clip, in whole frames.
            const qint64 frame = clip.BytesPerFrame();
            const qint64 longest = qint64(clip.SampleRate) * frame * LongestClip.count();
            qint64 present = qMin(qMin(size, file.size() - start), longest);
            present -= present % frame;
            clip.Samples = file.read(present);
            clip.Samples.truncate(clip.Samples.size() - clip.Samples.size() % frame);
            return clip;
        }
        // Chunks are padded to an even size.
        if (!file.seek(start + size + (size & 1))) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> WaveLength(const QString& path)
{
    const std::optional<TWaveClip> clip = ReadWave(path);
    if (!clip) return std::nullopt;
    return clip->Length();
}

const TSoundOutputModule* OpenSoundOutputModule()
{
    // Loaded once, by whichever thread comes first (the sounds' or the tune's), and kept for
    // good: the sound server's library starts a thread of its own.
    static const TSoundOutputModule* const module = [] {
        const QByteArray path = QFile::encodeName(Caminho() + QLatin1String(SoundOutputModuleName));
        TLazyLibrary library(path.constData());
        const auto entry = reinterpret_cast<TSoundOutputEntry>(library.Symbol(SoundOutputEntry));
        if (!entry) {
            std::fprintf(stderr, "quorvane: no sounds: %s\n", library.Error().c_str());
            return static_cast<const TSoundOutputModule*>(nullptr);
        }
        return entry();
    }();
    return module;
}

namespace {

// How long shutting down waits for the sound thread to let its stream go.
constexpr unsigned long ShutDownWaitMs = 1000;

// Set when the first sound thread starts.
std::atomic<bool> InUse { false };

} // namespace

// The sound thread's side: the module and the connection to the sound server. Its work comes
// as events (TWork): Qt's event queue hands each over under its lock, and the sound thread
// deletes it once done, so nothing of a piece of work is shared by the two threads afterwards.
class TServerWaveOutput::TWorker : public QObject {
public:
    class TWork : public QEvent {
    public:
        explicit TWork(std::function<void(TWorker&)> work)
            : QEvent(Type())
            , Work(std::move(work))
        {
        }
        static QEvent::Type Type()
        {
            static const auto type = QEvent::Type(QEvent::registerEventType());
            return type;
        }
        const std::function<void(TWorker&)> Work;
    };

    // Queues the work for the sound thread.
    void Post(std::function<void(TWorker&)> work)
    {
        QCoreApplication::postEvent(this, new TWork(std::move(work)));
    }

    // The module, and with it the connection to the sound server, so that the first sound
    // knows whether there is an output.
    const TSoundOutputModule* Load()
    {
        FModule = OpenSoundOutputModule();
        if (FModule) FStream.reset(FModule->NewStream());
        return FModule;
    }

    void Play(const TWaveClip& clip)
    {
        if (FStream) FStream->Play(clip);
    }

    // Lets the connection go and ends the sound thread's loop.
    void Stop()
    {
        FStream.reset();
        QThread::currentThread()->quit();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != TWork::Type()) return QObject::event(event);
        static_cast<TWork*>(event)->Work(*this);
        return true;
    }

private:
    const TSoundOutputModule* FModule = nullptr;
    std::unique_ptr<TSoundStream> FStream;
};

TServerWaveOutput::TServerWaveOutput() = default;

TServerWaveOutput::~TServerWaveOutput()
{
    if (!FThread) return;
    FWorker->Post([](TWorker& worker) { worker.Stop(); });
    // A sound server that does not answer may hold the sound thread inside a call: the program
    // does not wait for it beyond a moment, and the thread ends with the process.
    if (!FThread->wait(ShutDownWaitMs)) return;
    delete FWorker;
    delete FThread;
}

bool AudioLibraryInUse() { return InUse; }

const TSoundOutputModule* TServerWaveOutput::Module()
{
    if (!FThread) StartThread();
    return FLoaded.get();
}

bool TServerWaveOutput::HasDevice()
{
    const TSoundOutputModule* module = Module();
    return module && module->HasDevice();
}

void TServerWaveOutput::StartThread()
{
    InUse = true;
    FThread = new QThread;
    FThread->setObjectName(QStringLiteral("sound"));
    FWorker = new TWorker;
    FWorker->moveToThread(FThread);
    // The module is the sound thread's first work.
    auto loading = std::make_shared<std::promise<const TSoundOutputModule*>>();
    FLoaded = loading->get_future().share();
    FWorker->Post([loading](TWorker& worker) { loading->set_value(worker.Load()); });
    FThread->start();
}

void TServerWaveOutput::Start(const TWaveClip& clip)
{
    if (!FThread) StartThread();
    // The sound thread gets samples of its own, shared with nothing on this thread.
    TWaveClip own = clip;
    own.Samples = QByteArray(clip.Samples.constData(), clip.Samples.size());
    FWorker->Post([own = std::move(own)](TWorker& worker) { worker.Play(own); });
}

void TServerWaveOutput::Beep() { QApplication::beep(); }

// A plain sleep: the window thread runs nothing while the move sound plays, so no input and no
// queued board event can slip in between; the sound thread keeps feeding the audio meanwhile.
void TServerWaveOutput::Hold(std::chrono::milliseconds length)
{
    std::this_thread::sleep_for(length);
}

TWaveSoundPlayer::TWaveSoundPlayer(std::unique_ptr<TWaveOutput> output)
    : FOutput(output ? std::move(output) : std::make_unique<TServerWaveOutput>())
{
}

TWaveSoundPlayer::~TWaveSoundPlayer() = default;

void TWaveSoundPlayer::PlaySync(const QString& path)
{
    // The samples the file really holds give the wait; a file without them plays nothing (and
    // no beep).
    const std::optional<TWaveClip> clip = ReadWave(path);
    if (!clip || clip->Samples.isEmpty() || !FOutput->HasDevice()) return;
    FOutput->Start(*clip);
    FOutput->Hold(clip->Length());
}

void TWaveSoundPlayer::PlayAsync(const QString& path)
{
    if (!FOutput->HasDevice()) return;
    if (const std::optional<TWaveClip> clip = ReadWave(path))
        FOutput->Start(*clip);
    else
        FOutput->Beep();
}

} // namespace quorvane
