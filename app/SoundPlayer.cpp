#include "app/SoundPlayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include <cstring>
#include <map>
#include <thread>

namespace quorvane {

namespace {

quint32 ReadLe32(const char* bytes) { return qFromLittleEndian<quint32>(bytes); }
quint16 ReadLe16(const char* bytes) { return qFromLittleEndian<quint16>(bytes); }

} // namespace

std::optional<std::chrono::milliseconds> WaveLength(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    char riff[12];
    if (file.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0
        || memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    // Walk the chunks; chunk sizes come from the file and are checked against what it holds.
    qint64 bytesPerSecond = 0;
    while (!file.atEnd()) {
        char head[8];
        if (file.read(head, 8) != 8) return std::nullopt;
        const qint64 size = ReadLe32(head + 4);
        const qint64 start = file.pos();
        if (memcmp(head, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || file.read(fmt, 16) != 16) return std::nullopt;
            const quint16 channels = ReadLe16(fmt + 2);
            const quint32 sampleRate = ReadLe32(fmt + 4);
            const quint16 bits = ReadLe16(fmt + 14);
            bytesPerSecond = qint64(sampleRate) * channels * ((bits + 7) / 8);
        } else if (memcmp(head, "data", 4) == 0) {
            if (bytesPerSecond <= 0) return std::nullopt;
            const qint64 present = qMin(size, file.size() - start);
            return std::chrono::milliseconds(present * 1000 / bytesPerSecond);
        }
        // Chunks are padded to an even size.
        if (!file.seek(start + size + (size & 1))) return std::nullopt;
    }
    return std::nullopt;
}

// The sound effects and the calls that reach them, on the sound thread. One effect per file,
// loaded on its first use and kept, so that a sound heard before starts without loading again
// (the move sound is short, and the wait for it counts from the call).
class TQtWaveOutput::TWorker : public QObject {
public:
    void Play(const QUrl& source)
    {
        QSoundEffect*& effect = Effects[source];
        if (!effect) {
            effect = new QSoundEffect(QMediaDevices::defaultAudioOutput(), this);
            effect->setSource(source);
        }
        // Cut off the sound still playing, also when it is this one.
        if (Current) Current->stop();
        Current = effect;
        effect->play(); // waits for the loading of a new source by itself
    }

private:
    std::map<QUrl, QSoundEffect*> Effects; // children of the worker
    QSoundEffect* Current = nullptr;
};

TQtWaveOutput::TQtWaveOutput() = default;

TQtWaveOutput::~TQtWaveOutput()
{
    if (!Thread) return;
    // The effect goes while the sound thread still runs its loop, so the audio objects it hands
    // to deleteLater are deleted too.
    QMetaObject::invokeMethod(
        Worker, [worker = Worker] { delete worker; }, Qt::BlockingQueuedConnection);
    Thread->quit();
    Thread->wait();
    delete Thread;
}

bool TQtWaveOutput::HasDevice() { return !QMediaDevices::audioOutputs().isEmpty(); }

void TQtWaveOutput::StartThread()
{
    Thread = new QThread;
    Thread->setObjectName(QStringLiteral("sound"));
    Worker = new TWorker;
    Worker->moveToThread(Thread);
    Thread->start();
}

void TQtWaveOutput::Start(const QString& path)
{
    if (!Thread) StartThread();
    const QUrl source = QUrl::fromLocalFile(path);
    QMetaObject::invokeMethod(
        Worker, [worker = Worker, source] { worker->Play(source); }, Qt::QueuedConnection);
}

void TQtWaveOutput::Beep() { QApplication::beep(); }

// A plain sleep: the window thread runs nothing while the move sound plays, so no input and no
// queued board event can slip in between; the sound thread keeps feeding the audio meanwhile.
void TQtWaveOutput::Hold(std::chrono::milliseconds length) { std::this_thread::sleep_for(length); }

TWaveSoundPlayer::TWaveSoundPlayer(std::unique_ptr<TWaveOutput> output)
    : Output(output ? std::move(output) : std::make_unique<TQtWaveOutput>())
{
}

TWaveSoundPlayer::~TWaveSoundPlayer() = default;

void TWaveSoundPlayer::PlaySync(const QString& path)
{
    // The header gives the wait; a file without one plays nothing (and no beep).
    const std::optional<std::chrono::milliseconds> length = WaveLength(path);
    if (!length || !Output->HasDevice()) return;
    Output->Start(path);
    Output->Hold(*length);
}

void TWaveSoundPlayer::PlayAsync(const QString& path)
{
    if (!Output->HasDevice()) return;
    if (WaveLength(path))
        Output->Start(path);
    else
        Output->Beep();
}

} // namespace quorvane
