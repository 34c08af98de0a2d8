// The tune player, heard offline: the engine renders its samples without an audio device, and
// the tests listen for start, stop, restart from the beginning and playing once.
#include "services/music/MusicPlayer.h"
#include "services/sound/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;

namespace {

constexpr int TicksPerBeat = 480; // at the default 120 beats a minute: 960 ticks a second
constexpr int Rate = TMusicEngine::SampleRate;

QByteArray VarLen(quint32 value)
{
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    return bytes;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes += char(value);
    return bytes;
}

QByteArray Be32(quint32 value)
{
    return Bytes({ int(value >> 24) & 0xFF, int(value >> 16) & 0xFF, int(value >> 8) & 0xFF,
        int(value) & 0xFF });
}

// A standard MIDI file of one track: a piano playing `notes` half-second notes up the scale.
QByteArray Tune(int notes)
{
    static const int scale[] = { 60, 62, 64, 65, 67, 69, 71, 72 };
    QByteArray track;
    track += VarLen(0) + QByteArray("\xFF\x51\x03\x07\xA1\x20", 6); // 500000 us a beat
    track += VarLen(0) + QByteArray("\xC0\x00", 2);
    for (int i = 0; i < notes; ++i) {
        const int key = scale[i % 8];
        track += VarLen(0) + Bytes({ 0x90, key, 100 });
        track += VarLen(TicksPerBeat) + Bytes({ 0x80, key, 0 });
    }
    track += VarLen(0) + QByteArray("\xFF\x2F\x00", 3);
    return QByteArray("MThd") + Be32(6) + QByteArray("\x00\x00\x00\x01\x01\xE0", 6)
        + QByteArray("MTrk") + Be32(quint32(track.size())) + track;
}

int Loudest(const std::vector<int16_t>& samples)
{
    int loudest = 0;
    for (int16_t s : samples)
        loudest = std::max(loudest, std::abs(int(s)));
    return loudest;
}

constexpr int Audible = 1000; // a piano note at velocity 100 peaks far above this
constexpr int Silent = 4; // the synthesizer's dither and a decayed tail at most

class MusicEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        Font = FindGeneralMidiSoundfont();
        if (Font.isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
        Engine = std::make_unique<TMusicEngine>(Font);
        ASSERT_TRUE(Engine->HasSoundfont());
        LongTune = Write("long.mid", Tune(16)); // 8 seconds
        ShortTune = Write("short.mid", Tune(2)); // 1 second
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    std::vector<int16_t> Listen(double seconds) { return Engine->Render(int(seconds * Rate)); }

    QTemporaryDir Dir;
    QString Font;
    std::unique_ptr<TMusicEngine> Engine;
    QString LongTune;
    QString ShortTune;
};

TEST_F(MusicEngineTest, PlayStartsTheTuneFromItsFirstTick)
{
    EXPECT_LE(Loudest(Listen(0.5)), Silent) << "nothing plays before the first start";
    Engine->PlayFromStart(LongTune);
    EXPECT_GT(Loudest(Listen(0.4)), Audible);
    EXPECT_TRUE(Engine->Playing());
    EXPECT_NEAR(Engine->CurrentTick(), 384, 48); // 0.4 s at 960 ticks a second
}

TEST_F(MusicEngineTest, StopSilencesAtOnceAndForGood)
{
    Engine->PlayFromStart(LongTune);
    Listen(1.2);
    Engine->Stop();
    EXPECT_FALSE(Engine->Playing());
    Listen(1.5); // the reverberation dies away
    EXPECT_LE(Loudest(Listen(2.0)), Silent) << "the tune goes on after Stop";
    Engine->Stop(); // stopping again does nothing
    EXPECT_LE(Loudest(Listen(0.5)), Silent);
}

TEST_F(MusicEngineTest, PlayWhilePlayingRestartsFromTheBeginning)
{
    Engine->PlayFromStart(LongTune);
    Listen(3.0);
    ASSERT_GT(Engine->CurrentTick(), 2500);
    Engine->PlayFromStart(LongTune);
    EXPECT_GT(Loudest(Listen(0.3)), Audible);
    EXPECT_LT(Engine->CurrentTick(), 400);
    EXPECT_TRUE(Engine->Playing());
}

TEST_F(MusicEngineTest, PlayAfterStopRestartsFromTheBeginningNotWhereItStopped)
{
    Engine->PlayFromStart(LongTune);
    Listen(2.5);
    Engine->Stop();
    Listen(1.0);
    Engine->PlayFromStart(LongTune);
    EXPECT_GT(Loudest(Listen(0.3)), Audible);
    EXPECT_LT(Engine->CurrentTick(), 400);
}

TEST_F(MusicEngineTest, TheTunePlaysOnceAndPlayAfterTheEndStartsItAgain)
{
    Engine->PlayFromStart(ShortTune);
    Listen(1.2);
    Listen(3.0); // the last note and the reverberation fade
    EXPECT_FALSE(Engine->Playing());
    EXPECT_LE(Loudest(Listen(3.0)), Silent) << "the tune repeats";

    Engine->PlayFromStart(ShortTune);
    EXPECT_GT(Loudest(Listen(0.4)), Audible);
    EXPECT_TRUE(Engine->Playing());
}

struct BrokenTune {
    const char* Name;
    QByteArray Bytes; // empty: no file at all
};

std::ostream& operator<<(std::ostream& out, const BrokenTune& c) { return out << c.Name; }

class BrokenTuneTest : public MusicEngineTest, public testing::WithParamInterface<BrokenTune> { };

TEST_P(BrokenTuneTest, IsSilenceAndStopsTheTuneBefore)
{
    Engine->PlayFromStart(LongTune);
    Listen(0.5);
    const QString path = GetParam().Bytes.isEmpty() ? Dir.filePath("gone.mid")
                                                    : Write("broken.mid", GetParam().Bytes);
    Engine->PlayFromStart(path);
    Listen(2.0);
    EXPECT_LE(Loudest(Listen(1.0)), Silent);
    EXPECT_FALSE(Engine->Playing());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTuneTest,
    testing::Values(BrokenTune { "Missing", QByteArray() },
        BrokenTune { "NotMidi", QByteArray("RIFF and other things that are not a tune") },
        BrokenTune { "HeaderOnly", Tune(4).left(14) },
        BrokenTune { "TrackCutShort", Tune(4).left(40) },
        BrokenTune { "TrackLengthBeyondTheFile",
            Tune(4).left(18) + Be32(0x7FFFFFF0) + Tune(4).mid(22, 10) }),
    [](const testing::TestParamInfo<BrokenTune>& info) { return std::string(info.param.Name); });

TEST_F(MusicEngineTest, ShippedTuneSoundsWhenItExists)
{
    const QString shipped = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/music/Passport.mid");
    if (!QFile::exists(shipped)) GTEST_SKIP() << "the tune has not been generated yet";
    Engine->PlayFromStart(shipped);
    EXPECT_GT(Loudest(Listen(4.0)), Audible);
    EXPECT_TRUE(Engine->Playing());
}

// Levels in dBFS (full scale = 0 dB) of 16-bit samples, and of a shipped 16-bit mono or stereo
// PCM WAV file read plainly (its data chunk after a canonical 44-byte header).
double Dbfs(double fraction) { return 20.0 * std::log10(std::max(fraction, 1e-9)); }

struct Level {
    double RmsDbfs = -180;
    double PeakDbfs = -180;
};

Level LevelOf(const std::vector<int16_t>& samples)
{
    double sum = 0;
    int peak = 0;
    for (int16_t s : samples) {
        sum += double(s) * s;
        peak = std::max(peak, std::abs(int(s)));
    }
    const double rms = samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
    return { Dbfs(rms / 32768.0), Dbfs(peak / 32768.0) };
}

std::vector<int16_t> WaveSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll().mid(44);
    std::vector<int16_t> samples(size_t(data.size() / 2));
    std::memcpy(samples.data(), data.constData(), samples.size() * 2);
    return samples;
}

// The tune as a player hears it beside the event sounds: over the whole tune it is about as loud
// as the move sound (within 3 dB), its loudest chords come within 3 dB of the loudest event
// sound without passing it, and it stays clear of full scale (no clipping at the synthesizer).
TEST_F(MusicEngineTest, ShippedTuneSitsBesideTheEventSounds)
{
    const QString tune = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/music/Passport.mid");
    const QString sounds = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/sounds/");
    if (!QFile::exists(tune) || !QFile::exists(sounds + "PjdSom1.wav"))
        GTEST_SKIP() << "the tune or the sounds have not been generated yet";
    Engine->PlayFromStart(tune);
    std::vector<int16_t> heard;
    while (Engine->Playing() && heard.size() < size_t(Rate) * 2 * 240) {
        const std::vector<int16_t> part = Listen(1.0);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    const Level music = LevelOf(heard);
    const Level move = LevelOf(WaveSamples(sounds + "PjdSom1.wav"));
    double loudestSound = -180;
    for (const char* name : { "PjdSom1", "Captura", "Bell", "Cheque", "mate", "Empate" })
        loudestSound
            = std::max(loudestSound, LevelOf(WaveSamples(sounds + name + ".wav")).PeakDbfs);
    std::printf("tune: RMS %.1f dBFS, peak %.1f dBFS over %.0f s; move sound: RMS %.1f dBFS; "
                "loudest event sound peak %.1f dBFS\n",
        music.RmsDbfs, music.PeakDbfs, double(heard.size()) / 2 / Rate, move.RmsDbfs, loudestSound);
    EXPECT_NEAR(music.RmsDbfs, move.RmsDbfs, 3.0);
    EXPECT_LE(music.PeakDbfs, loudestSound);
    EXPECT_GE(music.PeakDbfs, loudestSound - 3.0);
    EXPECT_LT(music.PeakDbfs, -1.0);
}

// A short tune written into the folder; its path, empty when it cannot be written.
QString WriteShortTune(const QTemporaryDir& dir)
{
    QFile file(dir.filePath("tune.mid"));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(Tune(2));
    return file.fileName();
}

// A named pipe nobody writes to, as the tune or as the soundfont, is neither of them, at once.
TEST(MusicEngine, ANamedPipeIsNoTuneAndNoSoundfont)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath("Passport.mid");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    alarm(20); // a file that is waited for stops the test here
    EXPECT_FALSE(IsStandardMidiFile(pipe));
    TMusicEngine engine(pipe);
    EXPECT_FALSE(engine.Prepare(pipe));
    alarm(0);
}

TEST(MusicEngine, WithoutSoundfontEverythingIsSilence)
{
    QTemporaryDir dir;
    const QString tune = WriteShortTune(dir);
    ASSERT_FALSE(tune.isEmpty());
    for (const QString& font : { QString(), dir.filePath("none.sf2"), tune }) {
        TMusicEngine engine(font);
        EXPECT_FALSE(engine.HasSoundfont());
        engine.PlayFromStart(tune);
        EXPECT_FALSE(engine.Playing());
        EXPECT_LE(Loudest(engine.Render(Rate / 2)), Silent);
        engine.Stop();
    }
}

TEST(SoundfontLookup, PrefersTheDefaultLinkThenTheSmallFont)
{
    QTemporaryDir elsewhere;
    QFile rich(elsewhere.filePath("Rich.sf2"));
    ASSERT_TRUE(rich.open(QIODevice::WriteOnly));
    rich.close();

    QTemporaryDir folder;
    EXPECT_EQ(FindGeneralMidiSoundfont(folder.path()), QString());
    QFile small(folder.filePath("TimGM6mb.sf2"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.close();
    // A dangling link is passed over.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("gone.sf2"), folder.filePath("default-GM.sf2")));
    EXPECT_EQ(FindGeneralMidiSoundfont(folder.path()), folder.filePath("TimGM6mb.sf2"));
    ASSERT_TRUE(QFile::remove(folder.filePath("default-GM.sf2")));
    ASSERT_TRUE(QFile::link(rich.fileName(), folder.filePath("default-GM.sf2")));
    EXPECT_EQ(FindGeneralMidiSoundfont(folder.path()), folder.filePath("default-GM.sf2"));
}

// The real player on this machine (usually without an audio device): it writes nothing to the
// terminal, whatever the device, soundfont or file, and its end waits for its loading thread.
TEST(FluidMusicPlayer, WritesNothingToTheTerminalAndEndsCleanly)
{
    QTemporaryDir dir;
    const QString tune = WriteShortTune(dir);
    ASSERT_FALSE(tune.isEmpty());

    testing::internal::CaptureStderr();
    {
        TFluidMusicPlayer player;
        player.PlayFromStart(tune);
        player.Stop();
        player.PlayFromStart(tune);
        player.PlayFromStart(dir.filePath("gone.mid"));
        player.PlayFromStart(tune);
        player.WaitUntilApplied(); // every output tried, opened or not
    }
    {
        TFluidMusicPlayer player(dir.filePath("none.sf2"));
        player.PlayFromStart(tune);
        player.WaitUntilApplied();
    }
    {
        TFluidMusicPlayer unused;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

int ThreadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Held, the player takes its calls and makes no thread (so loads nothing) until it is released;
// held or not, it ends without waiting.
TEST(FluidMusicPlayer, HeldItStartsNothingUntilReleased)
{
    QTemporaryDir dir;
    const QString tune = WriteShortTune(dir);
    ASSERT_FALSE(tune.isEmpty());

    testing::internal::CaptureStderr();
    const int before = ThreadsOfThisProcess();
    {
        TFluidMusicPlayer player;
        player.Hold();
        player.PlayFromStart(tune);
        player.Stop();
        player.PlayFromStart(tune);
        player.WaitUntilApplied(); // at once: nothing is applied while held
        EXPECT_EQ(ThreadsOfThisProcess(), before);
        player.Release();
        EXPECT_GT(ThreadsOfThisProcess(), before);
        player.WaitUntilApplied();
    }
    {
        TFluidMusicPlayer player;
        player.Hold();
        player.PlayFromStart(tune);
    }
    {
        const int threads = ThreadsOfThisProcess();
        TFluidMusicPlayer player;
        player.Hold();
        player.Stop(); // nothing to stop: no thread when released either
        player.Release();
        EXPECT_EQ(ThreadsOfThisProcess(), threads);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// ---- The tune rendered at build time --------------------------------------------------------

// The renderer the build uses, run on a short tune: the game finds its rendering beside it only
// while it was made from that very file, and the rendering holds the very samples the engine
// plays the tune with.
class RenderedTuneTest : public MusicEngineTest {
protected:
    void SetUp() override
    {
        MusicEngineTest::SetUp();
        if (IsSkipped()) return;
        Rendering = RenderedTunePath(ShortTune);
        ASSERT_EQ(Rendering, Dir.filePath(QStringLiteral("short.wav")));
        ASSERT_EQ(
            std::system(QStringLiteral("'%1' '%2' '%3' '%4'")
                            .arg(QStringLiteral(QUORVANE_TUNE_RENDERER), ShortTune, Font, Rendering)
                            .toLocal8Bit()
                            .constData()),
            0);
    }
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QString Rendering;
};

TEST_F(RenderedTuneTest, HoldsTheSamplesTheEnginePlaysAndItsLastNotesDyingAway)
{
    const std::optional<TRecordingPlace> place = FindRenderedTune(ShortTune);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->SampleRate, Rate);
    EXPECT_EQ(place->Channels, 2);
    EXPECT_EQ(place->BitsPerSample, 16);
    const QByteArray file = Read(Rendering);
    ASSERT_EQ(place->Offset + place->Bytes, file.size());
    // One second of notes, the seconds the player takes to report its end, and a second more.
    const qint64 frames = place->Bytes / 4;
    EXPECT_GE(frames, 2 * Rate);
    EXPECT_LE(frames, 7 * Rate);

    // Heard as the game's audio output takes it, a period at a time.
    Engine->PlayFromStart(ShortTune);
    std::vector<int16_t> played;
    while (qint64(played.size()) < 2 * frames) {
        const std::vector<int16_t> period = Engine->Render(TMusicEngine::PeriodFrames);
        played.insert(played.end(), period.begin(), period.end());
    }
    ASSERT_EQ(qint64(played.size()) * 2, place->Bytes);
    EXPECT_EQ(
        std::memcmp(played.data(), file.constData() + place->Offset, size_t(place->Bytes)), 0);
    EXPECT_GT(Loudest(played), Audible);
}

struct DamagedRendering {
    const char* Name;
    std::function<void(QByteArray& midi, QByteArray& wav)> Damage;
};

class DamagedRenderingTest : public RenderedTuneTest,
                             public testing::WithParamInterface<DamagedRendering> { };

// The synthesizer plays the tune instead: a rendering that is not one of this tune's is never
// played.
TEST_P(DamagedRenderingTest, IsNotPlayed)
{
    QByteArray midi = Read(ShortTune);
    QByteArray wav = Read(Rendering);
    GetParam().Damage(midi, wav);
    Write(QStringLiteral("short.mid"), midi);
    QFile::remove(Rendering);
    if (!wav.isNull()) Write(QStringLiteral("short.wav"), wav);
    EXPECT_FALSE(FindRenderedTune(ShortTune).has_value());
}

INSTANTIATE_TEST_SUITE_P(RenderedTune, DamagedRenderingTest,
    testing::Values(DamagedRendering { "TuneChanged",
                        [](QByteArray& midi, QByteArray&) { midi[midi.size() - 5] = 'x'; } },
        DamagedRendering {
            "NoRendering", [](QByteArray&, QByteArray& wav) { wav = QByteArray(); } },
        DamagedRendering { "NoTuneChunk",
            [](QByteArray&, QByteArray& wav) {
                wav.replace(QByteArray("qmid"), QByteArray("junk"));
            } },
        DamagedRendering {
            "EightBitSamples", [](QByteArray&, QByteArray& wav) { wav[12 + 8 + 14] = char(8); } },
        DamagedRendering {
            "CutInTheHeader", [](QByteArray&, QByteArray& wav) { wav.truncate(30); } },
        DamagedRendering {
            "NotAWaveFile", [](QByteArray&, QByteArray& wav) { wav.replace(0, 4, "RIFX"); } }),
    [](const testing::TestParamInfo<DamagedRendering>& info) {
        return std::string(info.param.Name);
    });

// Against a real sound server (run by the tests that start one; skipped without it): the
// rendering plays on a stream of its own to its end, a new Play starts it again from the start
// and Stop ends it at once.
TEST_F(RenderedTuneTest, PlaysToItsEndOnARealServer)
{
    const TSoundOutputModule* module = OpenSoundOutputModule();
    ASSERT_NE(module, nullptr);
    std::unique_ptr<TRecordingStream> stream(module->NewRecordingStream());
    const std::optional<TRecordingPlace> place = FindRenderedTune(ShortTune);
    ASSERT_TRUE(place.has_value());
    if (!stream->Play(*place)) GTEST_SKIP() << "no sound server";
    const auto waitUntilEnded = [&](std::chrono::milliseconds bound) {
        const auto start = std::chrono::steady_clock::now();
        while (stream->Playing() && std::chrono::steady_clock::now() - start < bound)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::chrono::steady_clock::now() - start;
    };
    const auto length = std::chrono::milliseconds(place->Bytes * 1000 / (4 * Rate));
    std::this_thread::sleep_for(length / 2);
    EXPECT_TRUE(stream->Playing());
    ASSERT_TRUE(stream->Play(*place)); // from the start again
    const auto played = waitUntilEnded(length + std::chrono::seconds(5));
    EXPECT_FALSE(stream->Playing());
    EXPECT_GE(played, length - std::chrono::milliseconds(300));
    EXPECT_LT(played, length + std::chrono::seconds(4));
    ASSERT_TRUE(stream->Play(*place));
    stream->Stop();
    EXPECT_FALSE(stream->Playing());
    // A file that went away meanwhile plays nothing.
    TRecordingPlace gone = *place;
    gone.Path = Dir.filePath(QStringLiteral("gone.wav"));
    EXPECT_FALSE(stream->Play(gone));
}

// A sound card is one ALSA can play on: a playback device, not only a capture one.
TEST(AlsaPlaybackDevice, IsAPlaybackDeviceInTheFolder)
{
    QTemporaryDir dir;
    const auto touch = [&](const char* name) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    EXPECT_FALSE(HasAlsaPlaybackDevice(dir.filePath(QStringLiteral("gone"))));
    EXPECT_FALSE(HasAlsaPlaybackDevice(dir.path()));
    touch("controlC0");
    touch("pcmC0D0c");
    EXPECT_FALSE(HasAlsaPlaybackDevice(dir.path()));
    touch("pcmC0D3p");
    EXPECT_TRUE(HasAlsaPlaybackDevice(dir.path()));
}

} // namespace
