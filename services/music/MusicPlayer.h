// The tune of the set-up screens: a standard MIDI file played with FluidSynth and the system's
// General MIDI soundfont.
//
// TMusicEngine owns the synthesizer and the MIDI player and can render its samples itself, so a
// test hears the music without an audio device; TFluidMusicPlayer puts one behind the desktop's
// audio output.
#pragma once

#include "services/Services.h"
#include "services/sound/SoundOutput.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// FluidSynth's type names only: the header declares no call, so nothing here links the library.
#include <fluidsynth/types.h>

namespace quorvane {

// The General MIDI soundfont of the system: the "default-GM.sf2" link in the folder (the font
// the installed soundfont packages prefer), else "TimGM6mb.sf2" there. Empty when neither exists.
QString FindGeneralMidiSoundfont(const QString& folder = QStringLiteral("/usr/share/sounds/sf2/"));

// True when the file starts as a standard MIDI file does.
bool IsStandardMidiFile(const QString& path);

// A tune rendered when the game was built: a 16-bit PCM WAV file beside the MIDI file, named as
// it with ".wav" for ".mid", holding in a chunk of its own (RenderedTuneChunk) the SHA-1 of the
// MIDI file it was rendered from. Played in place of the synthesizer, it sounds the same (the
// same engine and soundfont made it) and costs the game neither the synthesizer nor the font.
inline constexpr char RenderedTuneChunk[4] = { 'q', 'm', 'i', 'd' };
QString RenderedTunePath(const QString& midiPath);
// Where the rendered tune's samples lie; nothing when there is none, or it is not 16-bit PCM, or
// it was rendered from another MIDI file than the one there now.
std::optional<TRecordingPlace> FindRenderedTune(const QString& midiPath);

// Whether the machine has a sound card ALSA can play on (a playback device in the folder).
bool HasAlsaPlaybackDevice(const QString& folder = QStringLiteral("/dev/snd"));

// Loads FluidSynth (once, from any thread); false when the library is not there.
bool LoadSynthesizerLibrary();

// FluidSynth and ALSA write their complaints to the terminal; the game wants silence instead.
// Loads FluidSynth first; nothing happens without it.
void SilenceSynthesizerLogs();

// A synthesizer with one soundfont and the tunes it plays. The control calls (Prepare,
// PlayFromStart, Stop) come from one thread at a time; Render or an audio driver pulls the
// samples from another. FluidSynth is loaded by the first engine made; where it cannot be
// loaded the engine has no soundfont and plays nothing.
class TMusicEngine {
public:
    static constexpr int SampleRate = 44100;
    // The synthesizer's output gain: the tune sits at a comfortable level beside the event
    // sounds, and its loudest chords stay clear of full scale.
    static constexpr double Gain = 1.7;
    // The audio output's period: tens of milliseconds, as desktop players use.
    static constexpr int PeriodFrames = 2048;

    // Loads the soundfont; a missing or broken font leaves an engine that plays nothing.
    explicit TMusicEngine(const QString& soundfontPath);
    ~TMusicEngine();
    TMusicEngine(const TMusicEngine&) = delete;
    TMusicEngine& operator=(const TMusicEngine&) = delete;

    bool HasSoundfont() const { return FHasFont; }
    // Reads the file and makes its player, once per file; false when the file is missing or not
    // a standard MIDI file, or there is no soundfont. Call it while no audio driver renders from
    // the engine: a new player joins the synthesizer's timers. PlayFromStart prepares by itself.
    bool Prepare(const QString& midiPath);
    bool Knows(const QString& midiPath) const;
    // Starts the tune of the file from its first tick, also while it plays or after its end; it
    // plays once. A missing file or one that is not a standard MIDI file stops the music.
    void PlayFromStart(const QString& midiPath);
    // Stops the music at once, notes included; nothing happens when none plays.
    void Stop();
    // True while a tune plays (false after its end, after Stop, and for a broken file).
    bool Playing() const;
    // The current tick of the tune that was last started (0 when none was).
    int CurrentTick() const;

    // Renders the next frames as interleaved 16-bit stereo at SampleRate; the tune advances
    // with the rendered samples. Used by the tests instead of an audio driver.
    std::vector<int16_t> Render(int frames);

    fluid_settings_t* Settings() const { return FSynthSettings; }
    fluid_synth_t* Synth() const { return FSynthesizer; }

private:
    static int ForwardEvent(void* engine, fluid_midi_event_t* event);

    fluid_settings_t* FSynthSettings = nullptr;
    fluid_synth_t* FSynthesizer = nullptr;
    bool FHasFont = false;
    // One player per file, kept until the engine ends: a player is never deleted while the
    // audio thread may be rendering it.
    std::map<QString, fluid_player_t*> FPlayers;
    fluid_player_t* FCurrent = nullptr;
    // The player's events reach the synthesizer only while this is set (under FEventLock), so a
    // stopped tune cannot leave a note hanging.
    std::mutex FEventLock;
    bool FForwarding = false;
};

// The real music service: the tune rendered at build time (FindRenderedTune) on a stream of the
// sound output module's, or else the engine on the desktop's audio output; all of it on a music
// thread of its own, made at the first PlayFromStart (or at Release, when held). FluidSynth itself
// is loaded there at the first tune, so start-up neither links nor waits for it; the calls return
// at once and the music thread applies them in order. The audio output is open only while a tune
// sounds: it opens at PlayFromStart and closes at Stop or soon after the tune has ended, so an idle
// game costs the desktop's sound server nothing. No audio device or no soundfont: silence.
class TFluidMusicPlayer : public TMusicService {
public:
    explicit TFluidMusicPlayer(QString soundfontPath = FindGeneralMidiSoundfont());
    ~TFluidMusicPlayer() override;
    void PlayFromStart(const QString& midiPath) override;
    void Stop() override;
    // Before the music thread exists, Hold keeps it from being made: the calls wait, in order,
    // until Release. Once it runs, holding has no effect.
    void Hold() override;
    void Release() override;
    // Returns once the music thread has applied every call made before (at once when none was
    // made, and while held). For tests; the game itself never waits for the music.
    void WaitUntilApplied();

private:
    struct TCommand {
        std::optional<QString> Tune; // none: stop
    };
    void Run();
    // Makes the music thread once there is a call for it and it is not held; under FLock.
    void StartThreadIfDue();
    void Apply(const TCommand& command);
    bool OpenOutput();
    void CloseOutput();
    // Plays the tune's rendering; false without a server to play it.
    bool PlayRendering(const TRecordingPlace& place);
    bool OutputOpen() const;

    const QString FSoundfontPath;
    std::thread FThread;
    std::mutex FLock;
    std::condition_variable FWake;
    std::deque<TCommand> FCommands; // under FLock
    bool FQuitting = false; // under FLock
    bool FApplying = false; // under FLock: a call is being applied
    bool FHeld = false; // under FLock
    // The music thread's own state.
    std::unique_ptr<TMusicEngine> FEngine;
    fluid_audio_driver_t* FDriver = nullptr;
    std::unique_ptr<TRecordingStream> FRecording; // made at the first rendered tune
    bool FRecordingOpen = false;
    std::optional<std::chrono::steady_clock::time_point> FEndedAt;
};

} // namespace quorvane
