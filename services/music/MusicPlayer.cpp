#include "services/music/MusicPlayer.h"

#include "profile/OutsideFile.h"
#include "services/LazyLibrary.h"
#include "services/LibraryNames.h"
#include "services/sound/SoundPlayer.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>
#include <initializer_list>
#include <malloc.h>

namespace quorvane {

namespace {

// The FluidSynth calls the game makes, looked up in the library when the first tune is wanted:
// the synthesizer and its drivers bring some sixty libraries with them, which a start-up with
// the library linked would load and relocate before the window could show.
struct TFluidSynthApi {
#define QUORVANE_FLUID_CALLS(X)                                                                    \
    X(fluid_set_log_function)                                                                      \
    X(fluid_audio_driver_register)                                                                 \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setnum)                                                                       \
    X(fluid_settings_setint)                                                                       \
    X(fluid_settings_setstr)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_handle_midi_event)                                                               \
    X(fluid_synth_system_reset)                                                                    \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(fluid_synth_write_s16)                                                                       \
    X(new_fluid_player)                                                                            \
    X(delete_fluid_player)                                                                         \
    X(fluid_player_set_playback_callback)                                                          \
    X(fluid_player_set_loop)                                                                       \
    X(fluid_player_add_mem)                                                                        \
    X(fluid_player_seek)                                                                           \
    X(fluid_player_play)                                                                           \
    X(fluid_player_stop)                                                                           \
    X(fluid_player_get_status)                                                                     \
    X(fluid_player_get_current_tick)                                                               \
    X(new_fluid_audio_driver)                                                                      \
    X(delete_fluid_audio_driver)
    QUORVANE_FLUID_CALLS(QUORVANE_LAZY_MEMBER)
    // ALSA's error handler setter, from the libraries FluidSynth brings (null without ALSA).
    void* SetAlsaErrorHandler = nullptr;
};

const TFluidSynthApi* LoadApi()
{
    TLazyLibrary library(FluidSynthLibrary);
    if (!library.IsOpen()) return nullptr;
    static TFluidSynthApi api;
    QUORVANE_FLUID_CALLS(QUORVANE_LAZY_RESOLVE)
    // The library is loaded locally: its dependencies are found through its own handle.
    api.SetAlsaErrorHandler = library.Symbol("snd_lib_error_set_handler");
    // Only the drivers the game uses are set up with each synthesizer's settings; the others
    // (JACK, SDL, OSS) would each probe for their server or device every time.
    const char* drivers[] = { "pulseaudio", "alsa", nullptr };
    api.fluid_audio_driver_register(drivers);
    return &api;
}

// The loaded calls, or null when the library is not there. Loads once, whichever thread comes
// first.
const TFluidSynthApi* Fluid()
{
    static const TFluidSynthApi* const api = LoadApi();
    return api;
}

} // namespace

bool LoadSynthesizerLibrary() { return Fluid() != nullptr; }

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

// Only regular files are opened, never waited for: a pipe or a device by the name of the tune
// or the soundfont must not hold the window thread. A tune is a few kilobytes, a General MIDI
// soundfont some megabytes to a few hundred.
constexpr qint64 LargestMidiFile = 16 * 1024 * 1024;
constexpr qint64 LargestSoundfontFile = qint64(2) << 30;

// The soundfont loader complains loudly about files of another kind: look at the header first.
bool IsSoundfontFile(const QString& path)
{
    QFile file;
    if (OpenOutsideFile(file, path, LargestSoundfontFile)) return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "sfbk";
}

} // namespace

bool IsStandardMidiFile(const QString& path)
{
    QFile file;
    return !OpenOutsideFile(file, path, LargestMidiFile) && file.read(4) == "MThd";
}

QString RenderedTunePath(const QString& midiPath)
{
    QString path = midiPath;
    if (path.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive)) path.chop(4);
    return path + QStringLiteral(".wav");
}

namespace {

// A rendered tune is some minutes of CD-quality sound.
constexpr qint64 LargestRenderedTune = qint64(256) << 20;

quint32 Le32(const char* p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16
        | quint32(uchar(p[3])) << 24;
}

} // namespace

std::optional<TRecordingPlace> FindRenderedTune(const QString& midiPath)
{
    QByteArray midi;
    if (ReadOutsideFile(midiPath, LargestMidiFile, midi)) return std::nullopt;
    const QString path = RenderedTunePath(midiPath);
    QFile file;
    if (OpenOutsideFile(file, path, LargestRenderedTune)) return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    TRecordingPlace place;
    place.Path = path;
    bool pcm16 = false;
    bool sameTune = false;
    while (!file.atEnd()) {
        const QByteArray head = file.read(8);
        if (head.size() != 8) return std::nullopt;
        const qint64 size = Le32(head.constData() + 4);
        const qint64 start = file.pos();
        const QByteArray id = head.left(4);
        if (id == "fmt ") {
            const QByteArray format = file.read(16);
            if (format.size() != 16) return std::nullopt;
            const int tag = uchar(format[0]) | uchar(format[1]) << 8;
            place.Channels = uchar(format[2]) | uchar(format[3]) << 8;
            place.SampleRate = int(Le32(format.constData() + 4));
            place.BitsPerSample = uchar(format[14]) | uchar(format[15]) << 8;
            pcm16 = tag == 1 && place.BitsPerSample == 16 && place.SampleRate > 0
                && (place.Channels == 1 || place.Channels == 2);
        } else if (id == QByteArray(RenderedTuneChunk, 4)) {
            sameTune = size == 20
                && file.read(20) == QCryptographicHash::hash(midi, QCryptographicHash::Sha1);
        } else if (id == "data") {
            if (!pcm16 || !sameTune) return std::nullopt;
            place.Offset = start;
            place.Bytes = std::min(size, file.size() - start);
            return place;
        }
        if (!file.seek(start + size + (size & 1))) return std::nullopt;
    }
    return std::nullopt;
}

bool HasAlsaPlaybackDevice(const QString& folder)
{
    return !QDir(folder)
                .entryList({ QStringLiteral("pcmC*D*p") }, QDir::Files | QDir::System)
                .isEmpty();
}

void SilenceSynthesizerLogs()
{
    if (!LoadSynthesizerLibrary()) return;
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        Fluid()->fluid_set_log_function(level, DropLogLine, nullptr);
    // ALSA comes in with FluidSynth's drivers; its handler is looked up rather than linked for
    // one call. Without ALSA there is nothing to silence.
    using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(AlsaErrorHandler);
    if (void* symbol = Fluid()->SetAlsaErrorHandler)
        reinterpret_cast<SetHandler>(symbol)(DropAlsaError);
}

TMusicEngine::TMusicEngine(const QString& soundfontPath)
{
    SilenceSynthesizerLogs();
    if (!Fluid()) return;
    FSynthSettings = Fluid()->new_fluid_settings();
    if (!FSynthSettings) return;
    Fluid()->fluid_settings_setnum(FSynthSettings, "synth.sample-rate", SampleRate);
    Fluid()->fluid_settings_setnum(FSynthSettings, "synth.gain", Gain);
    // Only the samples of the instruments the tune uses are loaded, not the whole soundfont.
    Fluid()->fluid_settings_setint(FSynthSettings, "synth.dynamic-sample-loading", 1);
    // The output asks for periods of tens of milliseconds: the library's default of 64 frames
    // (1.45 ms) has the sound server wake up some 700 times a second.
    Fluid()->fluid_settings_setint(FSynthSettings, "audio.period-size", PeriodFrames);
    Fluid()->fluid_settings_setint(FSynthSettings, "audio.periods", 2);
    FSynthesizer = Fluid()->new_fluid_synth(FSynthSettings);
    if (FSynthesizer && IsSoundfontFile(soundfontPath))
        FHasFont = Fluid()->fluid_synth_sfload(
                       FSynthesizer, QFile::encodeName(soundfontPath).constData(), 1)
            != FLUID_FAILED;
}

TMusicEngine::~TMusicEngine()
{
    if (!Fluid()) return;
    for (auto& [path, player] : FPlayers)
        Fluid()->delete_fluid_player(player);
    if (FSynthesizer) Fluid()->delete_fluid_synth(FSynthesizer);
    if (FSynthSettings) Fluid()->delete_fluid_settings(FSynthSettings);
}

int TMusicEngine::ForwardEvent(void* data, fluid_midi_event_t* event)
{
    auto* engine = static_cast<TMusicEngine*>(data);
    std::lock_guard<std::mutex> guard(engine->FEventLock);
    if (!engine->FForwarding) return FLUID_OK;
    return Fluid()->fluid_synth_handle_midi_event(engine->FSynthesizer, event);
}

bool TMusicEngine::Prepare(const QString& midiPath)
{
    if (FPlayers.count(midiPath)) return true;
    if (!FHasFont || !IsStandardMidiFile(midiPath)) return false;
    QByteArray data;
    if (ReadOutsideFile(midiPath, LargestMidiFile, data)) return false;
    fluid_player_t* player = Fluid()->new_fluid_player(FSynthesizer);
    if (!player) return false;
    Fluid()->fluid_player_set_playback_callback(player, &TMusicEngine::ForwardEvent, this);
    Fluid()->fluid_player_set_loop(player, 1); // once through, no repeat
    Fluid()->fluid_player_add_mem(
        player, data.constData(), size_t(data.size())); // copied by the player
    FPlayers.emplace(midiPath, player);
    return true;
}

bool TMusicEngine::Knows(const QString& midiPath) const { return FPlayers.count(midiPath) != 0; }

void TMusicEngine::PlayFromStart(const QString& midiPath)
{
    Stop();
    if (!Prepare(midiPath)) return;
    fluid_player_t* player = FPlayers.at(midiPath);
    // Controllers and programs as at power-on, so the tune sounds as the first time.
    Fluid()->fluid_synth_system_reset(FSynthesizer);
    Fluid()->fluid_player_seek(player, 0);
    {
        std::lock_guard<std::mutex> guard(FEventLock);
        FForwarding = true;
    }
    FCurrent = player;
    Fluid()->fluid_player_play(player);
}

void TMusicEngine::Stop()
{
    {
        std::lock_guard<std::mutex> guard(FEventLock);
        FForwarding = false;
    }
    // From here no event of the player reaches the synthesizer; silence what already sounds.
    if (FCurrent) Fluid()->fluid_player_stop(FCurrent);
    if (FSynthesizer) Fluid()->fluid_synth_all_sounds_off(FSynthesizer, -1);
}

bool TMusicEngine::Playing() const
{
    return FCurrent && Fluid()->fluid_player_get_status(FCurrent) == FLUID_PLAYER_PLAYING;
}

int TMusicEngine::CurrentTick() const
{
    return FCurrent ? Fluid()->fluid_player_get_current_tick(FCurrent) : 0;
}

std::vector<int16_t> TMusicEngine::Render(int frames)
{
    std::vector<int16_t> samples(size_t(frames) * 2, 0);
    if (FSynthesizer && frames > 0)
        Fluid()->fluid_synth_write_s16(
            FSynthesizer, frames, samples.data(), 0, 2, samples.data(), 1, 2);
    return samples;
}

TFluidMusicPlayer::TFluidMusicPlayer(QString soundfontPath)
    : FSoundfontPath(std::move(soundfontPath))
{
}

TFluidMusicPlayer::~TFluidMusicPlayer()
{
    if (!FThread.joinable()) return;
    {
        std::lock_guard<std::mutex> guard(FLock);
        FQuitting = true;
    }
    FWake.notify_all();
    FThread.join();
}

void TFluidMusicPlayer::StartThreadIfDue()
{
    if (!FThread.joinable() && !FHeld && !FCommands.empty())
        FThread = std::thread([this] { Run(); });
}

void TFluidMusicPlayer::PlayFromStart(const QString& midiPath)
{
    {
        std::lock_guard<std::mutex> guard(FLock);
        FCommands.push_back({ midiPath });
        StartThreadIfDue();
    }
    FWake.notify_all();
}

void TFluidMusicPlayer::Stop()
{
    {
        std::lock_guard<std::mutex> guard(FLock);
        // Before the first tune there is nothing to stop, and no thread to make.
        if (!FThread.joinable() && FCommands.empty()) return;
        FCommands.push_back({ std::nullopt });
    }
    FWake.notify_all();
}

void TFluidMusicPlayer::Hold()
{
    std::lock_guard<std::mutex> guard(FLock);
    if (!FThread.joinable()) FHeld = true;
}

void TFluidMusicPlayer::Release()
{
    {
        std::lock_guard<std::mutex> guard(FLock);
        FHeld = false;
        StartThreadIfDue();
    }
    FWake.notify_all();
}

void TFluidMusicPlayer::WaitUntilApplied()
{
    std::unique_lock<std::mutex> lock(FLock);
    FWake.wait(lock, [this] { return FHeld || (FCommands.empty() && !FApplying); });
}

void TFluidMusicPlayer::Run()
{
    // While the output is open the thread looks at the tune a few times a second to close the
    // output after its end; otherwise it sleeps until the next call.
    constexpr auto Look = std::chrono::milliseconds(250);
    // The last notes ring on and the reverberation fades before the output closes: the player
    // itself reports its end only some seconds after the last event, and one more follows.
    constexpr auto Tail = std::chrono::seconds(1);
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
        const auto ready = [this] { return FQuitting || !FCommands.empty(); };
        if (OutputOpen())
            FWake.wait_for(lock, Look, ready);
        else
            FWake.wait(lock, ready);
        if (FQuitting) break;
        if (!FCommands.empty()) {
            const TCommand command = FCommands.front();
            FCommands.pop_front();
            FApplying = true;
            lock.unlock();
            Apply(command);
            lock.lock();
            FApplying = false;
            FWake.notify_all();
            continue;
        }
        // The rendered tune has played to its end (its last notes' sound with it).
        if (FRecordingOpen && !FRecording->Playing()) {
            lock.unlock();
            CloseOutput();
            lock.lock();
            continue;
        }
        // The tune has ended by itself: close the output once its sound has died away.
        if (FDriver && !FEngine->Playing()) {
            const auto now = std::chrono::steady_clock::now();
            if (!FEndedAt) FEndedAt = now;
            if (now - *FEndedAt >= Tail) {
                lock.unlock();
                CloseOutput();
                lock.lock();
            }
        }
    }
    lock.unlock();
    CloseOutput();
    FEngine.reset();
    FRecording.reset();
}

void TFluidMusicPlayer::Apply(const TCommand& command)
{
    if (!command.Tune) {
        if (FEngine) FEngine->Stop();
        CloseOutput();
        return;
    }
    const QString& tune = *command.Tune;
    if (const std::optional<TRecordingPlace> rendering = FindRenderedTune(tune)) {
        if (PlayRendering(*rendering)) return;
        // No sound server: the synthesizer can still play on a sound card through ALSA; with no
        // card either there is nothing to play on, and the synthesizer is not loaded for it.
        if (!HasAlsaPlaybackDevice()) {
            CloseOutput();
            return;
        }
    }
    if (!FEngine) FEngine = std::make_unique<TMusicEngine>(FSoundfontPath);
    if (!FEngine->HasSoundfont()) return; // no soundfont (or no library): silence for good
    // A tune not seen before joins the synthesizer while no audio thread renders from it.
    if (!FEngine->Knows(tune) && IsStandardMidiFile(tune)) {
        CloseOutput();
        FEngine->Prepare(tune);
    }
    FEngine->PlayFromStart(tune);
    if (!FEngine->Playing()) {
        // A missing or broken file stops the music.
        CloseOutput();
        return;
    }
    FEndedAt.reset();
    if (!FDriver && !OpenOutput()) {
        // No device: stay silent and free the synthesizer until the next tune. Its memory was
        // taken on this thread's own heap, which keeps freed pages unless asked to give them back.
        FEngine.reset();
        malloc_trim(0);
    }
}

bool TFluidMusicPlayer::OpenOutput()
{
    // The desktop's sound server first; plain ALSA reaches the sound card only where no server
    // holds it. Each attempt fails within milliseconds when its server or card is not there.
    for (const char* name : { "pulseaudio", "alsa" }) {
        if (Fluid()->fluid_settings_setstr(FEngine->Settings(), "audio.driver", name) != FLUID_OK)
            continue;
        FDriver = Fluid()->new_fluid_audio_driver(FEngine->Settings(), FEngine->Synth());
        if (FDriver) break;
    }
    return FDriver != nullptr;
}

void TFluidMusicPlayer::CloseOutput()
{
    if (FRecordingOpen) FRecording->Stop();
    FRecordingOpen = false;
    if (!FDriver) return;
    Fluid()->delete_fluid_audio_driver(FDriver);
    FDriver = nullptr;
    FEndedAt.reset();
}

bool TFluidMusicPlayer::OutputOpen() const { return FDriver || FRecordingOpen; }

bool TFluidMusicPlayer::PlayRendering(const TRecordingPlace& place)
{
    if (!FRecording) {
        const TSoundOutputModule* module = OpenSoundOutputModule();
        if (!module) return false;
        FRecording.reset(module->NewRecordingStream());
    }
    // The synthesizer's output, if a tune without a rendering had it, goes first.
    if (FEngine) FEngine->Stop();
    CloseOutput();
    FRecordingOpen = FRecording->Play(place);
    return FRecordingOpen;
}
} // namespace quorvane
