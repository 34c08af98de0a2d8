// The event sounds: WAV files played through Qt Multimedia.
//
// TWaveSoundPlayer holds the rules (which file, synchronous or not, the beep for a missing
// file, silence without a device); what actually makes noise sits behind TWaveOutput, so a test
// can stand in a recorder and see which of "played", "beeped" and "held" happened.
#pragma once

#include "app/Services.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QThread;

namespace quorvane {

// The playing length of a PCM WAV file, read from its header: the data chunk's size over the
// format's bytes per second. A data chunk that claims more bytes than the file holds counts only
// the bytes present. Nothing when the file is missing or is not a WAV file with a usable format
// and data chunk.
std::optional<std::chrono::milliseconds> WaveLength(const QString& path);

// What the sound player drives. Called on the window thread.
class TWaveOutput {
public:
    virtual ~TWaveOutput() = default;
    // True when the desktop has an audio output.
    virtual bool HasDevice() = 0;
    // Starts a WAV file and returns at once; a sound still playing is cut off.
    virtual void Start(const QString& path) = 0;
    // The desktop's default beep.
    virtual void Beep() = 0;
    // Blocks the calling thread for the given time. No event of the calling thread runs
    // meanwhile (no input, no timer, no queued call); the sound plays on elsewhere.
    virtual void Hold(std::chrono::milliseconds length) = 0;
};

// The real output: a QSoundEffect that lives on a sound thread of its own, made on the first
// sound (so start-up never loads Qt Multimedia's backend). Because the effect is fed by that
// thread's event loop, the window thread can block in Hold without starving the audio and
// without running any of its own events.
class TQtWaveOutput : public TWaveOutput {
public:
    TQtWaveOutput();
    ~TQtWaveOutput() override;
    bool HasDevice() override;
    void Start(const QString& path) override;
    void Beep() override;
    void Hold(std::chrono::milliseconds length) override;

private:
    class TWorker;
    void StartThread();
    QThread* Thread = nullptr;
    TWorker* Worker = nullptr; // lives on Thread, deleted there by the destructor
};

class TWaveSoundPlayer : public TSoundService {
public:
    // Plays through the given output; without one, through a TQtWaveOutput.
    explicit TWaveSoundPlayer(std::unique_ptr<TWaveOutput> output = nullptr);
    ~TWaveSoundPlayer() override;
    void PlaySync(const QString& path) override;
    void PlayAsync(const QString& path) override;

private:
    std::unique_ptr<TWaveOutput> Output;
};

} // namespace quorvane
