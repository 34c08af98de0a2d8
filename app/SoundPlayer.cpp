#include "app/SoundPlayer.h"

#include "app/ProgramFolder.h"
#include "app/SoundOutput.h"
#include "profile/OutsideFile.h"

#include <QApplication>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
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

namespace {

// How long shutting down waits for the sound thread to let its stream go.
constexpr unsigned long ShutDownWaitMs = 1000;

// Set when the first sound thread starts.
std::atomic<bool> InUse { false };

// Opens the sound output module from the program's folder. Kept loaded for good: Qt Multimedia
// starts threads of its own and registers with the sound server. Without it, one line tells why.
const TSoundOutputModule* LoadSoundOutput()
{
    const QByteArray path = QFile::encodeName(Caminho() + QLatin1String(SoundOutputModuleName));
    void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    const auto entry
        = library ? reinterpret_cast<TSoundOutputEntry>(dlsym(library, SoundOutputEntry)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "quorvane: no sounds: %s\n", dlerror());
        return nullptr;
    }
    return entry();
}

} // namespace

// The sound thread's side: the module and the stream of the sound that plays.
class TQtWaveOutput::TWorker : public QObject {
public:
    const TSoundOutputModule* Load()
    {
        FModule = LoadSoundOutput();
        return FModule;
    }

    void Play(const TWaveClip& clip)
    {
        if (!FModule) return;
        if (!FStream) FStream.reset(FModule->NewStream());
        FStream->Play(clip);
    }

private:
    const TSoundOutputModule* FModule = nullptr;
    std::unique_ptr<TSoundStream> FStream;
};

bool IsNoSoundServerMessage(const QString& message)
{
    return message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"));
}

namespace {

QtMessageHandler HandlerBeforeSound = nullptr;

void SoundMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && IsNoSoundServerMessage(message)) return;
    if (HandlerBeforeSound)
        HandlerBeforeSound(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

TQtWaveOutput::TQtWaveOutput()
{
    static std::once_flag installed;
    std::call_once(installed, [] { HandlerBeforeSound = qInstallMessageHandler(SoundMessages); });
}

TQtWaveOutput::~TQtWaveOutput()
{
    if (!FThread) return;
    // The stream goes while the sound thread still runs its loop, so the audio objects it hands
    // to deleteLater go too; then the loop ends.
    QMetaObject::invokeMethod(
        FWorker,
        [worker = FWorker] {
            delete worker;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A sound server that does not answer may hold the sound thread inside a call: the program
    // does not wait for it beyond a moment, and the thread ends with the process.
    if (!FThread->wait(ShutDownWaitMs)) return;
    delete FThread;
}

bool AudioLibraryInUse() { return InUse; }

const TSoundOutputModule* TQtWaveOutput::Module()
{
    if (!FThread) StartThread();
    return FLoaded.get();
}

bool TQtWaveOutput::HasDevice()
{
    const TSoundOutputModule* module = Module();
    return module && module->HasDevice();
}

void TQtWaveOutput::StartThread()
{
    InUse = true;
    FThread = new QThread;
    FThread->setObjectName(QStringLiteral("sound"));
    FWorker = new TWorker;
    FWorker->moveToThread(FThread);
    // The module is the sound thread's first work.
    auto loading = std::make_shared<std::promise<const TSoundOutputModule*>>();
    FLoaded = loading->get_future().share();
    QMetaObject::invokeMethod(
        FWorker, [worker = FWorker, loading] { loading->set_value(worker->Load()); },
        Qt::QueuedConnection);
    FThread->start();
}

void TQtWaveOutput::Start(const TWaveClip& clip)
{
    if (!FThread) StartThread();
    QMetaObject::invokeMethod(
        FWorker, [worker = FWorker, clip] { worker->Play(clip); }, Qt::QueuedConnection);
}

void TQtWaveOutput::Beep() { QApplication::beep(); }

// A plain sleep: the window thread runs nothing while the move sound plays, so no input and no
// queued board event can slip in between; the sound thread keeps feeding the audio meanwhile.
void TQtWaveOutput::Hold(std::chrono::milliseconds length) { std::this_thread::sleep_for(length); }

TWaveSoundPlayer::TWaveSoundPlayer(std::unique_ptr<TWaveOutput> output)
    : FOutput(output ? std::move(output) : std::make_unique<TQtWaveOutput>())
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
