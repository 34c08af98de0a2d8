#include "app/MusicPlayer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fluidsynth.h>
#include <initializer_list>

namespace quorvane {

QString FindGeneralMidiSoundfont(const QString& folder)
{
    const QDir dir(folder);
    for (const char* name : { "default-GM.sf2", "TimGM6mb.sf2" }) {
        const QFileInfo font(dir.filePath(QString::fromLatin1(name)));
        if (font.isFile()) return font.absoluteFilePath(); // follows the link
    }
    return QString();
}

namespace {

void DropLogLine(int, const char*, void*) { }
void DropAlsaError(const char*, int, const char*, int, const char*, ...) { }

// The soundfont loader complains loudly about files of another kind: look at the header first.
bool IsSoundfontFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "sfbk";
}

} // namespace

bool IsStandardMidiFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "MThd";
}

void SilenceSynthesizerLogs()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, DropLogLine, nullptr);
    // ALSA comes in with FluidSynth's drivers; look its handler up rather than link it for one
    // call. Without ALSA there is nothing to silence.
    using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(AlsaErrorHandler);
    if (void* symbol = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(symbol)(DropAlsaError);
}

TMusicEngine::TMusicEngine(const QString& soundfontPath)
{
    SilenceSynthesizerLogs();
    SynthSettings = new_fluid_settings();
    fluid_settings_setnum(SynthSettings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(
        SynthSettings, "synth.gain", 0.8); // the tune stays under the event sounds
    // Only the samples of the instruments the tune uses are loaded, not the whole soundfont.
    fluid_settings_setint(SynthSettings, "synth.dynamic-sample-loading", 1);
    Synthesizer = new_fluid_synth(SynthSettings);
    if (Synthesizer && IsSoundfontFile(soundfontPath))
        HasFont = fluid_synth_sfload(Synthesizer, QFile::encodeName(soundfontPath).constData(), 1)
            != FLUID_FAILED;
}

TMusicEngine::~TMusicEngine()
{
    for (auto& [path, player] : Players)
        delete_fluid_player(player);
    if (Synthesizer) delete_fluid_synth(Synthesizer);
    delete_fluid_settings(SynthSettings);
}

int TMusicEngine::ForwardEvent(void* data, fluid_midi_event_t* event)
{
    auto* engine = static_cast<TMusicEngine*>(data);
    std::lock_guard<std::mutex> guard(engine->EventLock);
    if (!engine->Forwarding) return FLUID_OK;
    return fluid_synth_handle_midi_event(engine->Synthesizer, event);
}

bool TMusicEngine::Prepare(const QString& midiPath)
{
    if (Players.count(midiPath)) return true;
    if (!HasFont || !IsStandardMidiFile(midiPath)) return false;
    QFile file(midiPath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    fluid_player_t* player = new_fluid_player(Synthesizer);
    if (!player) return false;
    fluid_player_set_playback_callback(player, &TMusicEngine::ForwardEvent, this);
    fluid_player_set_loop(player, 1); // once through, no repeat
    fluid_player_add_mem(player, data.constData(), size_t(data.size())); // copied by the player
    Players.emplace(midiPath, player);
    return true;
}

bool TMusicEngine::Knows(const QString& midiPath) const { return Players.count(midiPath) != 0; }

void TMusicEngine::PlayFromStart(const QString& midiPath)
{
    Stop();
    if (!Prepare(midiPath)) return;
    fluid_player_t* player = Players.at(midiPath);
    // Controllers and programs as at power-on, so the tune sounds as the first time.
    fluid_synth_system_reset(Synthesizer);
    fluid_player_seek(player, 0);
    {
        std::lock_guard<std::mutex> guard(EventLock);
        Forwarding = true;
    }
    Current = player;
    fluid_player_play(player);
}

void TMusicEngine::Stop()
{
    {
        std::lock_guard<std::mutex> guard(EventLock);
        Forwarding = false;
    }
    // From here no event of the player reaches the synthesizer; silence what already sounds.
    if (Current) fluid_player_stop(Current);
    if (Synthesizer) fluid_synth_all_sounds_off(Synthesizer, -1);
}

bool TMusicEngine::Playing() const
{
    return Current && fluid_player_get_status(Current) == FLUID_PLAYER_PLAYING;
}

int TMusicEngine::CurrentTick() const
{
    return Current ? fluid_player_get_current_tick(Current) : 0;
}

std::vector<int16_t> TMusicEngine::Render(int frames)
{
    std::vector<int16_t> samples(size_t(frames) * 2, 0);
    if (Synthesizer && frames > 0)
        fluid_synth_write_s16(Synthesizer, frames, samples.data(), 0, 2, samples.data(), 1, 2);
    return samples;
}

TFluidMusicPlayer::TFluidMusicPlayer(QString soundfontPath)
    : SoundfontPath(std::move(soundfontPath))
{
}

TFluidMusicPlayer::~TFluidMusicPlayer()
{
    if (Loader.joinable()) Loader.join();
    // The driver's thread renders from the engine: it goes first.
    if (Driver) delete_fluid_audio_driver(Driver);
}

void TFluidMusicPlayer::StartDriver()
{
    // The desktop's sound server first; plain ALSA reaches the sound card only where no server
    // holds it. Each attempt fails within milliseconds when its server or card is not there.
    for (const char* name : { "pulseaudio", "pipewire", "alsa" }) {
        if (fluid_settings_setstr(Engine->Settings(), "audio.driver", name) != FLUID_OK) continue;
        Driver = new_fluid_audio_driver(Engine->Settings(), Engine->Synth());
        if (Driver) return;
    }
}

void TFluidMusicPlayer::Load()
{
    auto engine = std::make_unique<TMusicEngine>(SoundfontPath);
    std::lock_guard<std::mutex> guard(Lock);
    if (engine->HasSoundfont()) {
        Engine = std::move(engine);
        Engine->Prepare(FirstTune); // before any audio thread renders from the synthesizer
        StartDriver();
        // No device: stay silent and free the synthesizer.
        if (!Driver) Engine.reset();
    }
    if (Engine && Wanted) Engine->PlayFromStart(*Wanted);
    Ready = true;
}

void TFluidMusicPlayer::PlayFromStart(const QString& midiPath)
{
    std::lock_guard<std::mutex> guard(Lock);
    if (Ready) {
        if (!Engine) return;
        if (!Engine->Knows(midiPath) && IsStandardMidiFile(midiPath)) {
            // A tune not seen before joins the synthesizer with its audio thread stopped.
            delete_fluid_audio_driver(Driver);
            Driver = nullptr;
            Engine->Prepare(midiPath);
            StartDriver();
            if (!Driver) {
                Engine.reset();
                return;
            }
        }
        Engine->PlayFromStart(midiPath);
        return;
    }
    Wanted = midiPath;
    if (!Loading) {
        Loading = true;
        FirstTune = midiPath;
        Loader = std::thread([this] { Load(); });
    }
}

void TFluidMusicPlayer::Stop()
{
    std::lock_guard<std::mutex> guard(Lock);
    if (Ready) {
        if (Engine) Engine->Stop();
        return;
    }
    Wanted.reset();
}

} // namespace quorvane
