// The event sounds: the WAV header read for the synchronous wait, the rules of the sound player
// (sync, async, missing file, no device) through a recording output, and the real output's wait
// that lets no event of the window thread run.
#include "services/sound/SoundPlayer.h"
#include "support/SeededRandom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;
using namespace std::chrono_literals;

namespace {

QByteArray Le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(const char* id, const QByteArray& body, qint64 declaredSize = -1)
{
    QByteArray chunk(id, 4);
    chunk += Le32(quint32(declaredSize < 0 ? body.size() : declaredSize));
    chunk += body;
    if (body.size() % 2) chunk += '\0';
    return chunk;
}

QByteArray Format(int sampleRate, int channels, int bits, int tag = 1)
{
    const int blockAlign = channels * bits / 8;
    return Le16(quint16(tag)) + Le16(quint16(channels)) + Le32(quint32(sampleRate))
        + Le32(quint32(sampleRate * blockAlign)) + Le16(quint16(blockAlign)) + Le16(quint16(bits));
}

QByteArray Riff(const QByteArray& chunks)
{
    return QByteArray("RIFF") + Le32(quint32(4 + chunks.size())) + QByteArray("WAVE") + chunks;
}

// A plain PCM file of the given format holding dataBytes of silence.
QByteArray Wave(int sampleRate, int channels, int bits, int dataBytes, int tag = 1)
{
    return Riff(Chunk("fmt ", Format(sampleRate, channels, bits, tag))
        + Chunk("data", QByteArray(dataBytes, '\0')));
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(bytes);
    return path;
}

struct WaveCase {
    const char* Name;
    QByteArray Bytes;
    std::optional<int> Milliseconds;
};

std::ostream& operator<<(std::ostream& out, const WaveCase& c) { return out << c.Name; }

class WaveLengthTest : public testing::TestWithParam<WaveCase> { };

TEST_P(WaveLengthTest, ReadsThePlayingLengthFromTheHeader)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "clip.wav", GetParam().Bytes);
    const auto length = WaveLength(path);
    ASSERT_EQ(length.has_value(), GetParam().Milliseconds.has_value());
    if (length) {
        EXPECT_EQ(length->count(), *GetParam().Milliseconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, WaveLengthTest,
    testing::Values(WaveCase { "Mono16At8k", Wave(8000, 1, 16, 8000), 500 },
        WaveCase { "Stereo16At44k", Wave(44100, 2, 16, 44100 * 4), 1000 },
        WaveCase { "Mono8At22k", Wave(22050, 1, 8, 11025), 500 },
        WaveCase { "OddChunkBeforeData",
            Riff(Chunk("fmt ", Format(8000, 1, 16)) + Chunk("LIST", "abc")
                + Chunk("data", QByteArray(4000, '\0'))),
            250 },
        // A header that claims more than the file holds: only the bytes present count.
        WaveCase { "DataSizeBeyondTheFile",
            Riff(Chunk("fmt ", Format(8000, 1, 16))
                + Chunk("data", QByteArray(800, '\0'), 400000000)),
            50 },
        // A header whose data chunk is empty plays for no time at all.
        WaveCase { "HeaderOnly", Wave(8000, 1, 16, 0), 0 },
        // A trailing half frame is not played.
        WaveCase { "HalfFrameAtTheEnd", Wave(8000, 2, 16, 8002), 250 },
        WaveCase { "Float32", Wave(8000, 1, 32, 32000, 3), 1000 },
        WaveCase { "TwentyFourBitsUnplayable", Wave(8000, 1, 24, 2400), std::nullopt },
        WaveCase { "CompressedUnplayable", Wave(8000, 1, 16, 800, 2), std::nullopt },
        WaveCase { "NotRiff", QByteArray("this is not a sound"), std::nullopt },
        WaveCase { "NoDataChunk", Riff(Chunk("fmt ", Format(8000, 1, 16))), std::nullopt },
        WaveCase { "DataBeforeFormat",
            Riff(Chunk("data", QByteArray(800, '\0')) + Chunk("fmt ", Format(8000, 1, 16))),
            std::nullopt },
        WaveCase { "NoChannels", Wave(8000, 0, 16, 800), std::nullopt },
        WaveCase {
            "ShortFormat", Riff(Chunk("fmt ", Le16(1)) + Chunk("data", "ab")), std::nullopt },
        WaveCase { "EmptyFile", QByteArray(), std::nullopt }),
    [](const testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.Name); });

TEST(WaveLength, MissingFileHasNone) { EXPECT_FALSE(WaveLength("no/such/file.wav")); }

// An output that writes down what the player asked of it.
class TRecordingOutput : public TWaveOutput {
public:
    TRecordingOutput(bool device, std::vector<std::string>* log)
        : Device(device)
        , Log(log)
    {
    }
    bool HasDevice() override { return Device; }
    void Start(const TWaveClip& clip) override
    {
        Log->push_back("start " + QFileInfo(clip.Path).fileName().toStdString() + " "
            + std::to_string(clip.Samples.size()));
    }
    void Beep() override { Log->push_back("beep"); }
    void Hold(std::chrono::milliseconds length) override
    {
        Log->push_back("hold " + std::to_string(length.count()));
    }

private:
    bool Device;
    std::vector<std::string>* Log;
};

// NamedPipe: a pipe nobody writes to, under the sound's name.
enum class TFile { Wave, Missing, NotWave, NamedPipe };

struct PlayCase {
    const char* Name;
    bool Device;
    bool Sync;
    TFile File;
    std::vector<std::string> Expected;
};

std::ostream& operator<<(std::ostream& out, const PlayCase& c) { return out << c.Name; }

class SoundRulesTest : public testing::TestWithParam<PlayCase> { };

TEST_P(SoundRulesTest, PlaysBeepsOrHoldsAsTheRulesSay)
{
    QTemporaryDir dir;
    WriteFile(dir, "clip.wav", Wave(8000, 1, 16, 6400)); // 400 ms
    WriteFile(dir, "text.wav", "not a sound at all");
    ::mkfifo(QFile::encodeName(dir.filePath("pipe.wav")).constData(), 0600);
    const QString name = GetParam().File == TFile::Wave ? "clip.wav"
        : GetParam().File == TFile::NotWave             ? "text.wav"
        : GetParam().File == TFile::NamedPipe           ? "pipe.wav"
                                                        : "gone.wav";
    std::vector<std::string> log;
    TWaveSoundPlayer player(std::make_unique<TRecordingOutput>(GetParam().Device, &log));
    alarm(20); // a sound that waits for its file stops the test here
    if (GetParam().Sync)
        player.PlaySync(dir.filePath(name));
    else
        player.PlayAsync(dir.filePath(name));
    alarm(0);
    EXPECT_EQ(log, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, SoundRulesTest,
    testing::Values(
        // The move sound is waited for, for exactly the clip's length.
        PlayCase {
            "SyncWaitsForTheClip", true, true, TFile::Wave, { "start clip.wav 6400", "hold 400" } },
        PlayCase { "SyncMissingIsSilent", true, true, TFile::Missing, {} },
        PlayCase { "SyncNotWaveIsSilent", true, true, TFile::NotWave, {} },
        PlayCase { "AsyncReturnsAtOnce", true, false, TFile::Wave, { "start clip.wav 6400" } },
        PlayCase { "AsyncMissingBeeps", true, false, TFile::Missing, { "beep" } },
        PlayCase { "AsyncNotWaveBeeps", true, false, TFile::NotWave, { "beep" } },
        PlayCase { "SyncNamedPipeIsSilentAtOnce", true, true, TFile::NamedPipe, {} },
        PlayCase { "AsyncNamedPipeBeepsAtOnce", true, false, TFile::NamedPipe, { "beep" } },
        PlayCase { "NoDeviceSyncIsSilent", false, true, TFile::Wave, {} },
        PlayCase { "NoDeviceAsyncIsSilent", false, false, TFile::Wave, {} },
        PlayCase { "NoDeviceNoBeep", false, false, TFile::Missing, {} }),
    [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.Name); });

TEST(SoundRules, EverySoundGoesToTheOutputWhichCutsOffTheLastOne)
{
    QTemporaryDir dir;
    const QString move = WriteFile(dir, "move.wav", Wave(8000, 1, 16, 1600));
    const QString check = WriteFile(dir, "check.wav", Wave(8000, 1, 16, 800));
    std::vector<std::string> log;
    TWaveSoundPlayer player(std::make_unique<TRecordingOutput>(true, &log));
    player.PlaySync(move);
    player.PlayAsync(check);
    player.PlayAsync(dir.filePath("gone.wav"));
    player.PlayAsync(check);
    const std::vector<std::string> expected = { "start move.wav 1600", "hold 100",
        "start check.wav 800", "beep", "start check.wav 800" };
    EXPECT_EQ(log, expected);
}

// A widget that counts the key presses it is given.
class TKeyCounter : public QWidget {
public:
    int Presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++Presses; }
};

TEST(ServerWaveOutput, HoldRunsNoEventOfTheWindowThread)
{
    TKeyCounter widget;
    bool timerRan = false;
    bool queuedRan = false;
    QTimer::singleShot(0, &widget, [&] { timerRan = true; });
    QMetaObject::invokeMethod(
        &widget, [&] { queuedRan = true; }, Qt::QueuedConnection);
    QCoreApplication::postEvent(
        &widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));

    TServerWaveOutput output;
    output.Hold(20ms);
    EXPECT_FALSE(timerRan);
    EXPECT_FALSE(queuedRan);
    EXPECT_EQ(widget.Presses, 0);

    // They were kept, not lost: they run once the window thread is back in its loop.
    for (int round = 0; round < 50 && !(timerRan && queuedRan && widget.Presses == 1); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(queuedRan);
    EXPECT_EQ(widget.Presses, 1);
}

// The real player on this machine: without an audio device it must neither hang nor complain;
// with one it plays (the sync call then takes the clip's 100 ms).
TEST(WaveSoundPlayer, RealOutputReturnsForEveryKindOfCall)
{
    QTemporaryDir dir;
    const QString clip = WriteFile(dir, "clip.wav", Wave(8000, 1, 16, 1600));
    TWaveSoundPlayer player;
    player.PlaySync(clip);
    player.PlayAsync(clip);
    player.PlayAsync(clip); // cuts off the one before
    player.PlaySync(dir.filePath("gone.wav"));
    player.PlayAsync(dir.filePath("gone.wav"));
    SUCCEED();
}

// Against a real sound server (run by the tests that start one; skipped without it): sounds in
// quick succession, in two formats, each cutting off or following the one before as its
// length says, some while a stream is still closing, and the output let go in the middle of a
// sound. The audio library's thread then calls back while the game's streams come and go: the
// sanitizers and valgrind watch this test for any use of a stream that is gone.
TEST(ServerWaveOutput, SoundsInQuickSuccessionOnARealServer)
{
    const auto clip = [](int sampleRate, int channels, int bits, int milliseconds, bool isFloat) {
        TWaveClip made;
        made.SampleRate = sampleRate;
        made.Channels = channels;
        made.BitsPerSample = bits;
        made.Float = isFloat;
        made.Samples = QByteArray(made.BytesPerFrame() * sampleRate * milliseconds / 1000, '\0');
        return made;
    };
    const std::vector<TWaveClip> clips { clip(44100, 1, 16, 100, false),
        clip(44100, 1, 16, 330, false), clip(48000, 2, 32, 250, true),
        clip(8000, 1, 8, 60, false) };
    test::SeededRandom random { 20270104 };
    for (int round = 0; round < 3; ++round) {
        TServerWaveOutput output;
        if (!output.HasDevice()) GTEST_SKIP() << "no sound server";
        for (int i = 0; i < 40; ++i) {
            const TWaveClip& played = clips[random.Next(clips.size())];
            output.Start(played);
            // Cut off at once, just after the clip has run out (while the server drains it),
            // or now and then long enough for the stream to close and open again.
            const int length = int(played.Length().count());
            const int pauses[] = { int(random.Next(150)), length + int(random.Next(120)), 1100 };
            const int pause = pauses[random.Next(8) == 0 ? 2 : random.Next(2)];
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
        EXPECT_TRUE(output.HasDevice());
    }
}

// ---- Damaged shipped sounds -----------------------------------------------------------------
// Each of the six sounds, damaged three ways, through the real output: the clip holds only the
// bytes that are there, the synchronous call waits no longer than those, and the player shuts
// down at once. Run once without a sound server and once against a private one.

enum class TDamage { Half, HeaderOnly, ClaimsMore };

const char* DamageName(TDamage damage)
{
    static const char* const names[] = { "Half", "HeaderOnly", "ClaimsMore" };
    return names[int(damage)];
}

// The file and the damage, "Bell.wav, ClaimsMore", rather than the name's address.
void PrintTo(const std::tuple<const char*, TDamage>& c, std::ostream* os)
{
    *os << std::get<0>(c) << ", " << DamageName(std::get<1>(c));
}

constexpr int WaveHeaderBytes = 44; // the shipped files: RIFF, "fmt " and the data chunk's head

QByteArray Damaged(const QByteArray& whole, TDamage damage)
{
    switch (damage) {
    case TDamage::Half:
        return whole.left(whole.size() / 2); // the header still claims the whole length
    case TDamage::HeaderOnly:
        return whole.left(WaveHeaderBytes);
    case TDamage::ClaimsMore: {
        QByteArray bytes = whole;
        bytes.replace(WaveHeaderBytes - 4, 4, Le32(0x7ffffff0u));
        return bytes;
    }
    }
    return whole;
}

class DamagedSoundTest : public testing::TestWithParam<std::tuple<const char*, TDamage>> {
protected:
    const char* File() const { return std::get<0>(GetParam()); }
    TDamage Damage() const { return std::get<1>(GetParam()); }
};

TEST_P(DamagedSoundTest, PlaysWhatIsThereAndNeverWaitsLonger)
{
    QFile shipped(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/sounds/") + File());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    ASSERT_EQ(whole.mid(WaveHeaderBytes - 8, 4), QByteArray("data"));
    QTemporaryDir dir;
    const QString path = WriteFile(dir, File(), Damaged(whole, Damage()));

    const std::optional<TWaveClip> clip = ReadWave(path);
    ASSERT_TRUE(clip);
    const qsizetype present = QFileInfo(path).size() - WaveHeaderBytes;
    EXPECT_EQ(clip->Samples.size(), present - present % clip->BytesPerFrame());

    QElapsedTimer timer;
    timer.start();
    {
        TWaveSoundPlayer player;
        player.PlaySync(path);
        EXPECT_LE(timer.elapsed(), clip->Length().count() + 2000) << "the synchronous wait";
        player.PlayAsync(path);
        QThread::msleep(50);
        timer.restart();
    }
    EXPECT_LE(timer.elapsed(), 3000) << "shutting the player down";
}

std::string DamageCaseName(const testing::TestParamInfo<DamagedSoundTest::ParamType>& info)
{
    std::string name = std::get<0>(info.param);
    name = name.substr(0, name.find('.'));
    return name + "_" + DamageName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, DamagedSoundTest,
    testing::Combine(testing::Values("PjdSom1.wav", "Captura.wav", "Bell.wav", "Cheque.wav",
                         "mate.wav", "Empate.wav"),
        testing::Values(TDamage::Half, TDamage::HeaderOnly, TDamage::ClaimsMore)),
    DamageCaseName);

} // namespace
