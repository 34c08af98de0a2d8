// The event sounds: WAV files played through the desktop's sound server.
//
// TWaveSoundPlayer holds the rules (which file, synchronous or not, the beep for a missing
// file, silence without a device); what actually makes noise sits behind TWaveOutput, so a test
// can stand in a recorder and see which of "played", "beeped" and "held" happened.
#pragma once

#include "services/Services.h"
#include "services/sound/WaveClip.h"

#include <QString>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

class QThread;

namespace quorvane {

struct TSoundOutputModule;

struct TSoundOutputModule;

// The longest sound read from a file; what lies beyond is not played. The event sounds last
// well under a second.
inline constexpr std::chrono::seconds LongestClip { 30 };

// Reads a WAV file. Nothing when the file is missing or is not a WAV file with a usable PCM
// format (8, 16 or 32 bits integer, 32 bits float; 1 to 8 channels) and a data chunk.
std::optional<TWaveClip> ReadWave(const QString& path);

// The playing length of a WAV file's samples present (ReadWave's clip length).
std::optional<std::chrono::milliseconds> WaveLength(const QString& path);

// The sound output module from the program's folder, loaded at the first call (from any thread)
// and kept; null without it, and one line on the terminal tells why.
const TSoundOutputModule* OpenSoundOutputModule();

// What the sound player drives. Called on the window thread.
class TWaveOutput {
public:
    virtual ~TWaveOutput() = default;
    // True when the desktop has an audio output.
    virtual bool HasDevice() = 0;
    // Starts a clip and returns at once; a sound still playing is cut off.
    virtual void Start(const TWaveClip& clip) = 0;
    // The desktop's default beep.
    virtual void Beep() = 0;
    // Blocks the calling thread for the given time. No event of the calling thread runs
    // meanwhile (no input, no timer, no queued call); the sound plays on elsewhere.
    virtual void Hold(std::chrono::milliseconds length) = 0;
};

// The real output: the clips go to the sound server from a sound thread, made on the first
// sound. That thread opens the sound output module (in the program's folder) and connects to the
// server before anything else, so start-up loads none of the audio libraries; the first sound
// waits for that once. Without the module the game is silent and says why once on the console.
// A clip still within its length is cut off by the next one; a short or damaged file plays what
// it holds. The window thread can block in Hold without starving the audio and without running
// any of its own events. Shutting down waits for the sound thread a bounded time only.
class TServerWaveOutput : public TWaveOutput {
public:
    TServerWaveOutput();
    ~TServerWaveOutput() override;
    bool HasDevice() override;
    void Start(const TWaveClip& clip) override;
    void Beep() override;
    void Hold(std::chrono::milliseconds length) override;

private:
    class TWorker;
    // The module as the sound thread loaded it (null without one), waiting for that at first.
    const TSoundOutputModule* Module();
    void StartThread();
    QThread* FThread = nullptr;
    TWorker* FWorker = nullptr; // lives on FThread; deleted by the destructor once it has ended
    std::shared_future<const TSoundOutputModule*> FLoaded;
};

// True once a sound has gone to the audio library (a sound thread was started): the library's
// clean-up at the end of the process may then abort, and the program ends without it.
bool AudioLibraryInUse();

class TWaveSoundPlayer : public TSoundService {
public:
    // Plays through the given output; without one, through a TServerWaveOutput.
    explicit TWaveSoundPlayer(std::unique_ptr<TWaveOutput> output = nullptr);
    ~TWaveSoundPlayer() override;
    void PlaySync(const QString& path) override;
    void PlayAsync(const QString& path) override;

private:
    std::unique_ptr<TWaveOutput> FOutput;
};

} // namespace quorvane
