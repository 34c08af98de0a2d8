// The shipped event sounds and set-up tune, checked as a listener would hear them: each WAV is
// a valid 16-bit PCM file, short, audible but never near full scale, centred on zero and silent
// at both ends; the MIDI file parses, plays for one to two minutes by its own tempo map, uses
// several instruments and leaves no note hanging.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector rather than an error, because the iterator of
// a failed stream already equals the end. The callers check for emptiness or size before they
// parse.
Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const fs::path Resources = QUORVANE_RESOURCES_DIR;

// Reads from the last byte down to the first, so the byte at the lowest address ends up least
// significant: 22 56 00 00 gives 0x5622, which is 22050. The result holds at most four bytes, and
// at() throws when the range leaves the file.
uint32_t Le(const Bytes& b, size_t at, int size)
{
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + size_t(i));
    return v;
}

// The mirror of Le for MIDI numbers, first byte most significant: 07 A1 20 gives 500000.
uint32_t Be(const Bytes& b, size_t at, int size)
{
    uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | b.at(at + size_t(i));
    return v;
}

// ---------------------------------------------------------------------------------------------
// WAV

struct Wav {
    int Rate = 0;
    std::vector<double> Samples; // full scale = 1
    // One sample is one frame here because ParseWav accepts mono only. Rate must be set first;
    // ParseWav returns no Wav without samples, and no samples without a format.
    double Seconds() const { return double(Samples.size()) / Rate; }
};

// Walks the RIFF chunks; accepts only mono 16-bit PCM at 22050 or 44100 Hz.
std::optional<Wav> ParseWav(const Bytes& b, std::string& why)
{
    // The length test has to come first: the two tags are copied through iterators, which check no
    // bounds.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF"
        || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        why = "not a RIFF WAVE file";
        return std::nullopt;
    }
    // The RIFF size leaves out its own tag and size field, hence the 8: a 144-byte file declares
    // 136.
    if (Le(b, 4, 4) + 8 != b.size()) {
        why = "RIFF size does not match the file";
        return std::nullopt;
    }
    Wav wav;
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // Checked for every chunk, known or not, so the reads below stay inside both the chunk and
        // the file.
        if (body + size > b.size()) {
            why = "chunk " + id + " runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ") {
            // Offsets in the chunk body: 0 format tag (1 is PCM), 2 channels, 4 rate, 8 bytes a
            // second, 12 bytes a frame, 14 bits a sample. The last ends at byte 16, so a shorter
            // chunk is refused before any is read.
            if (size < 16 || Le(b, body, 2) != 1 || Le(b, body + 2, 2) != 1
                || Le(b, body + 14, 2) != 16) {
                why = "not mono 16-bit PCM";
                return std::nullopt;
            }
            wav.Rate = int(Le(b, body + 4, 4));
            // With one two-byte sample a frame, the byte rate must be twice the sample rate: 88200
            // for 44100 Hz.
            if ((wav.Rate != 22050 && wav.Rate != 44100)
                || Le(b, body + 8, 4) != uint32_t(wav.Rate) * 2 || Le(b, body + 12, 2) != 2) {
                why = "unexpected rate or block layout";
                return std::nullopt;
            }
            format = true;
        } else if (id == "data") {
            if (!format || size % 2) {
                why = "data before fmt, or an odd data size";
                return std::nullopt;
            }
            // The cast to int16_t restores the sign that Le drops: bytes 00 80 read as 32768,
            // become -32768 and are stored as -1.0.
            for (size_t i = 0; i < size; i += 2)
                wav.Samples.push_back(int16_t(Le(b, body + i, 2)) / 32768.0);
        }
        // Chunk bodies are padded to an even length, but the size does not count the pad. A 3-byte
        // body starting at 20 is therefore followed by a chunk at 24, not 23.
        at = body + size + (size & 1);
    }
    if (wav.Samples.empty()) {
        why = "no samples";
        return std::nullopt;
    }
    return wav;
}

struct SoundCase {
    const char* File;
    double MinSeconds;
    double MaxSeconds;
};

// GoogleTest finds this by argument-dependent lookup; otherwise it would print the raw bytes of
// the struct, pointer included.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.File; }

class SoundFile : public ::testing::TestWithParam<SoundCase> { };

TEST_P(SoundFile, IsShortCleanAndAudible)
{
    const SoundCase& c = GetParam();
    const Bytes bytes = ReadAll(Resources / "sounds" / c.File);
    ASSERT_FALSE(bytes.empty()) << c.File << " is missing";
    std::string why;
    const std::optional<Wav> wav = ParseWav(bytes, why);
    ASSERT_TRUE(wav) << why;
    const std::vector<double>& s = wav->Samples;

    EXPECT_GE(wav->Seconds(), c.MinSeconds);
    EXPECT_LE(wav->Seconds(), c.MaxSeconds);

    double peak = 0.0, sum = 0.0;
    for (double v : s) {
        peak = std::max(peak, std::fabs(v));
        sum += v;
    }
    EXPECT_LT(peak, 0.9) << "too close to full scale";
    EXPECT_GT(peak, 0.2) << "too quiet to hear beside the others";
    // The mean of all samples; 0.002 is about 65 steps of the 16-bit range.
    EXPECT_LT(std::fabs(sum / double(s.size())), 0.002) << "offset from zero";

    // Both ends sit at silence and move off it smoothly: a jump between neighbouring samples near
    // an end is the click heard when the sound starts or is cut.
    const size_t edge = size_t(wav->Rate / 2000); // half a millisecond
    EXPECT_LT(std::fabs(s.front()), 0.002);
    // At 22050 Hz edge is 11, so i runs from 0 to 9: ten steps among the first eleven samples, and
    // the last ten samples. The start may rise gently, while the end must already be silent.
    for (size_t i = 0; i + 1 < edge; ++i) {
        EXPECT_LT(std::fabs(s[i + 1] - s[i]), 0.1) << "jump at the start, sample " << i;
        EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.002) << "not silent at the end, sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundFile,
    ::testing::Values(SoundCase { "PjdSom1.wav", 0.08, 0.15 },
        SoundCase { "Captura.wav", 0.1, 0.5 }, SoundCase { "Bell.wav", 0.3, 1.5 },
        SoundCase { "Cheque.wav", 0.2, 1.0 }, SoundCase { "mate.wav", 0.8, 3.0 },
        SoundCase { "Empate.wav", 0.5, 2.5 }),
    [](const ::testing::TestParamInfo<SoundCase>& info) {
        std::string name = info.param.File;
        // Test names may hold only letters, digits and underscores, so the extension is cut:
        // "Bell.wav" becomes "Bell".
        return name.substr(0, name.find('.'));
    });

// ---------------------------------------------------------------------------------------------
// MIDI

struct Midi {
    int Format = -1;
    int Division = 0;
    int TrackCount = 0;
    uint32_t EndTick = 0; // of the longest track
    // Filled from all tracks and kept in tick order, which Seconds relies on. Of two changes at
    // the same tick, the one parsed last stays.
    std::map<uint32_t, uint32_t> Tempo; // tick -> microseconds a quarter note
    std::set<std::pair<int, int>> Programs; // channel, program
    int NotesStarted = 0;
    int HangingNotes = 0; // started and never ended within their track

    // Adds up the stretches between tempo changes, starting from the MIDI default of 500000. With
    // Division 480, a change to 250000 at tick 960 and the end at 1920, that is 1.0 + 0.5 = 1.5
    // seconds. Division must not be zero; ParseMidi refuses that.
    double Seconds() const
    {
        double seconds = 0.0;
        uint32_t tick = 0, micro = 500000;
        for (const auto& [at, value] : Tempo) {
            if (at >= EndTick) break;
            seconds += double(at - tick) * micro / Division / 1e6;
            tick = at;
            micro = value;
        }
        return seconds + double(EndTick - tick) * micro / Division / 1e6;
    }
};

// Seven bits a byte, high bit set on all but the last: 83 60 is 3 * 128 + 96 = 480. Moves at past
// the bytes it reads, so the caller continues right behind the number.
uint32_t Vlq(const Bytes& b, size_t& at, size_t end)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) throw std::runtime_error("number runs past the track");
        const uint8_t byte = b[at++];
        v = (v << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return v;
    }
    throw std::runtime_error("number longer than four bytes");
}

// Reads one track chunk: running status, meta and system-exclusive events, and it must end with
// exactly one end-of-track event at its last bytes.
void ParseTrack(const Bytes& b, size_t at, size_t end, Midi& midi)
{
    uint32_t tick = 0;
    uint8_t status = 0;
    std::map<std::pair<int, int>, int> sounding;
    bool ended = false;
    while (at < end) {
        if (ended) throw std::runtime_error("events after the end of the track");
        tick += Vlq(b, at, end);
        if (at >= end) throw std::runtime_error("event missing after its time");
        // A byte without the high bit is already the first data byte of an event that reuses the
        // previous status, so it is not consumed here.
        if (b[at] & 0x80)
            status = b[at++];
        else if (!status)
            throw std::runtime_error("running status with no status");
        if (status == 0xFF) {
            const uint8_t type = b.at(at++);
            const uint32_t length = Vlq(b, at, end);
            if (at + length > end) throw std::runtime_error("meta event runs past the track");
            if (type == 0x51 && length == 3) midi.Tempo[tick] = Be(b, at, 3);
            ended = type == 0x2F;
            at += length;
            // Meta and system-exclusive events cancel running status; the next event must bring
            // its own or the track is refused.
            status = 0;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            // Vlq runs before the addition, so the length counts from behind its own bytes. A
            // length beyond the track ends the loop with ended still false, which throws below.
            at += Vlq(b, at, end);
            status = 0;
            continue;
        }
        const int kind = status >> 4, channel = status & 0x0F;
        // Program change and channel pressure carry one data byte, the other channel messages two.
        const int dataBytes = (kind == 0xC || kind == 0xD) ? 1 : 2;
        if (at + size_t(dataBytes) > end)
            throw std::runtime_error("channel event runs past the track");
        const int d1 = b[at], d2 = dataBytes == 2 ? b[at + 1] : 0;
        at += size_t(dataBytes);
        if (kind == 0xC)
            midi.Programs.insert({ channel, d1 });
        else if (kind == 0x9 && d2 > 0) {
            ++sounding[{ channel, d1 }];
            ++midi.NotesStarted;
        } else if (kind == 0x8 || kind == 0x9) {
            // A note-on with velocity 0 arrives here as a note-off. The count stops at 0, so a
            // stray note-off cannot cancel a note started later.
            auto& n = sounding[{ channel, d1 }];
            n = std::max(0, n - 1);
        }
    }
    if (!ended) throw std::runtime_error("track without an end-of-track event");
    for (const auto& [note, count] : sounding)
        midi.HangingNotes += count;
    midi.EndTick = std::max(midi.EndTick, tick);
}

Midi ParseMidi(const Bytes& b)
{
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be(b, 4, 4) != 6)
        throw std::runtime_error("no MIDI header");
    Midi midi;
    midi.Format = int(Be(b, 8, 2));
    const uint32_t declared = Be(b, 10, 2);
    midi.Division = int(Be(b, 12, 2));
    // The high bit marks a division in SMPTE frames, which Seconds cannot turn into time with a
    // tempo.
    if (midi.Division & 0x8000 || midi.Division == 0)
        throw std::runtime_error("division is not in ticks a quarter note");
    for (size_t at = 14; at < b.size();) {
        if (at + 8 > b.size()) throw std::runtime_error("truncated chunk header");
        const uint32_t size = Be(b, at + 4, 4);
        if (at + 8 + size > b.size())
            throw std::runtime_error("chunk runs past the end of the file");
        // Chunks of another type are stepped over and do not count towards the declared tracks.
        if (std::string(b.begin() + long(at), b.begin() + long(at) + 4) == "MTrk") {
            ParseTrack(b, at + 8, at + 8 + size, midi);
            ++midi.TrackCount;
        }
        at += 8 + size;
    }
    if (uint32_t(midi.TrackCount) != declared)
        throw std::runtime_error("header and track chunks disagree on the number of tracks");
    return midi;
}

TEST(Tune, IsAMultiTrackTuneOfOneToTwoMinutes)
{
    const Bytes bytes = ReadAll(Resources / "music" / "Passport.mid");
    ASSERT_FALSE(bytes.empty()) << "Passport.mid is missing";
    Midi midi;
    ASSERT_NO_THROW(midi = ParseMidi(bytes));
    EXPECT_EQ(midi.Format, 1);
    EXPECT_GE(midi.TrackCount, 3);
    EXPECT_FALSE(midi.Tempo.empty()) << "no tempo: players would assume 120 beats a minute";
    EXPECT_GE(midi.Seconds(), 60.0);
    EXPECT_LE(midi.Seconds(), 120.0);
    std::set<int> programs;
    // Drops the channel, so one instrument used on two channels counts once.
    for (const auto& [channel, program] : midi.Programs)
        programs.insert(program);
    EXPECT_GE(programs.size(), 3u) << "several instruments";
    EXPECT_GT(midi.NotesStarted, 200);
    EXPECT_EQ(midi.HangingNotes, 0);
}

// The checks above read the parser too: a broken file must be refused, not half-read.
TEST(Tune, ParserRefusesBrokenFiles)
{
    const Bytes good = ReadAll(Resources / "music" / "Passport.mid");
    ASSERT_GT(good.size(), 100u);
    // The last chunk still declares its full size and now runs past the end.
    Bytes truncated(good.begin(), good.end() - 10);
    EXPECT_ANY_THROW(ParseMidi(truncated));
    Bytes wrongCount = good;
    // Byte 11 is the low half of the track count; even a wrap from 255 to 0 makes it differ from
    // the real number.
    wrongCount[11] = uint8_t(wrongCount[11] + 1);
    EXPECT_ANY_THROW(ParseMidi(wrongCount));
    Bytes noHeader = good;
    noHeader[0] = 'X';
    EXPECT_ANY_THROW(ParseMidi(noHeader));
}

} // namespace
