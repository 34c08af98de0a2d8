// The sound output module: every sound an audio stream of its own, fed from the clip's bytes in
// memory by the sound thread's event loop.
#include "app/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

namespace quorvane {

namespace {

// How long a stream stays open after its clip's length: the sound server plays the last
// bytes it was given a little later than they were handed over.
constexpr std::chrono::milliseconds StreamTail { 500 };

QAudioFormat AudioFormatOf(const TWaveClip& clip)
{
    QAudioFormat format;
    format.setSampleRate(clip.SampleRate);
    format.setChannelCount(clip.Channels);
    if (clip.Float)
        format.setSampleFormat(QAudioFormat::Float);
    else if (clip.BitsPerSample == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (clip.BitsPerSample == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else
        format.setSampleFormat(QAudioFormat::Int32);
    return format;
}

class TQtSoundStream : public QObject, public TSoundStream {
public:
    TQtSoundStream()
    {
        FEnd.setSingleShot(true);
        connect(&FEnd, &QTimer::timeout, this, [this] { Cut(); });
    }
    ~TQtSoundStream() override { Cut(); }

    void Play(const TWaveClip& clip) override
    {
        Cut();
        if (clip.Samples.isEmpty()) return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        FData = new QBuffer(this);
        FData->setData(clip.Samples);
        FData->open(QIODevice::ReadOnly);
        FSink = new QAudioSink(device, AudioFormatOf(clip), this);
        FSink->start(FData);
        FEnd.start(clip.Length() + StreamTail);
    }

private:
    void Cut()
    {
        FEnd.stop();
        if (FSink) {
            FSink->stop();
            delete FSink;
            FSink = nullptr;
        }
        delete FData;
        FData = nullptr;
    }

    QAudioSink* FSink = nullptr;
    QBuffer* FData = nullptr;
    QTimer FEnd { this };
};

bool HasDevice() { return !QMediaDevices::audioOutputs().isEmpty(); }

TSoundStream* NewStream() { return new TQtSoundStream; }

const TSoundOutputModule Module { &HasDevice, &NewStream };

} // namespace

} // namespace quorvane

extern "C" __attribute__((visibility("default"))) const quorvane::TSoundOutputModule*
QuorvaneSoundOutput()
{
    return &quorvane::Module;
}
