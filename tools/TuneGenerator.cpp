// Writes the tune of the set-up screens, "Passport", as a standard MIDI file (format 1).
//
// A calm piece of our own in F major, 4/4 at 84 beats a minute, about 1 min 44 s, played once:
//
//   intro (2 bars)  harp and strings alone
//   A     (8 bars)  piano melody, ending on the dominant
//   A'    (8 bars)  the same opening, closing on the tonic
//   B     (8 bars)  the flute takes a contrasting phrase through the relative minor
//   A'    (8 bars)  piano and flute together
//   coda  (2 bars)  a plagal close, slowing down, on a rolled harp chord
//
// Tracks: 0 the tempo map, 1 piano (GM program 0), 2 harp (46), 3 slow strings (49), 4 acoustic
// bass (32), 5 flute (73). No percussion. The harp arpeggiates, the strings hold the chords and
// the bass walks root and fifth, all derived from one chord chart.
//
// Usage: make_tune OUTPUT.mid
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Ticks = 480; // per quarter note
constexpr int BarTicks = 4 * Ticks;

// ---------------------------------------------------------------------------------------------
// The score as text.

// Melody bars: "NOTE:BEATS" with notes as C4 = middle C, Bb4, F#3, and R for a rest.
struct Phrase {
    const char* Bars[8];
};

// Chord bars: one or two chords a bar ("F", "Dm", "C7", "Gm C7", "Bbmaj7").
struct Harmony {
    const char* Bars[8];
};

// clang-format off
constexpr Phrase MelodyA = {{
    "C5:1.5 A4:.5 F4:1 A4:1",  "D5:2 C5:1 A4:1",  "Bb4:1.5 C5:.5 D5:1 Bb4:1", "C5:2 Bb4:1 G4:1",
    "A4:1.5 Bb4:.5 C5:1 F5:1", "D5:1.5 C5:.5 A4:2", "Bb4:1 A4:1 G4:1 A4:1",     "G4:3 R:1",
}};
constexpr Harmony ChordsA = {{ "F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C" }};

constexpr Phrase MelodyA2 = {{
    "C5:1.5 A4:.5 F4:1 A4:1",  "D5:2 C5:1 A4:1",       "Bb4:1.5 C5:.5 D5:1 Bb4:1", "C5:2 Bb4:1 G4:1",
    "A4:1.5 Bb4:.5 C5:1 F5:1", "D5:1.5 C5:.5 Bb4:1 D5:1", "D5:1 Bb4:1 G4:1 E4:1",     "F4:3 R:1",
}};
constexpr Harmony ChordsA2 = {{ "F", "Dm", "Bb", "C", "F", "Bb", "Gm C7", "F" }};

constexpr Phrase MelodyB = {{
    "F5:1.5 E5:.5 D5:1 A4:1",  "C5:1.5 D5:.5 E5:2",    "D5:1.5 C5:.5 Bb4:1 D5:1", "C5:2 A4:2",
    "Bb4:1.5 A4:.5 G4:1 D5:1", "E5:1.5 D5:.5 C5:1 A4:1", "D5:1 F5:1 D5:1 Bb4:1",    "C5:2 Bb4:1 G4:1",
}};
constexpr Harmony ChordsB = {{ "Dm", "Am", "Bb", "F", "Gm", "Am", "Bb", "C7" }};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Pitches and chords.

int PitchClass(const std::string& text, size_t& pos)
{
    static const int natural[7] = { 9, 11, 0, 2, 4, 5, 7 }; // A B C D E F G
    int pc = natural[text.at(pos++) - 'A'];
    if (pos < text.size() && text[pos] == 'b') {
        --pc;
        ++pos;
    } else if (pos < text.size() && text[pos] == '#') {
        ++pc;
        ++pos;
    }
    return (pc + 12) % 12;
}

// "Bb4" -> 70; middle C is C4 = 60.
int Pitch(const std::string& name)
{
    size_t pos = 0;
    const int pc = PitchClass(name, pos);
    return 12 * (std::stoi(name.substr(pos)) + 1) + pc;
}

struct Chord {
    int Root; // pitch class
    std::vector<int> Intervals; // above the root, the root included
};

Chord ParseChord(const std::string& name)
{
    size_t pos = 0;
    Chord c { PitchClass(name, pos), {} };
    const std::string quality = name.substr(pos);
    if (quality == "m")
        c.Intervals = { 0, 3, 7 };
    else if (quality == "7")
        c.Intervals = { 0, 4, 7, 10 };
    else if (quality == "m7")
        c.Intervals = { 0, 3, 7, 10 };
    else if (quality == "maj7")
        c.Intervals = { 0, 4, 7, 11 };
    else
        c.Intervals = { 0, 4, 7 };
    return c;
}

// The lowest pitch of pitch class `pc` at or above `floor`.
int AtOrAbove(int pc, int floor) { return floor + ((pc - floor) % 12 + 12) % 12; }

// ---------------------------------------------------------------------------------------------
// Events and tracks.

struct Event {
    int Tick;
    int Order; // at one tick: settings first, then note-offs, then note-ons
    std::vector<uint8_t> Bytes;
};

class Track {
public:
    Track(const std::string& name, int channel, int program, int volume, int pan, int reverb)
        : Channel(channel)
    {
        Meta(0, 0x03, name);
        if (program >= 0) {
            Add(0, 0, { uint8_t(0xC0 | channel), uint8_t(program) });
            Control(7, volume);
            Control(10, pan);
            Control(91, reverb);
            Control(93, 0);
        }
    }

    void Meta(int tick, uint8_t type, const std::string& data)
    {
        std::vector<uint8_t> bytes = { 0xFF, type };
        PutLength(bytes, uint32_t(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        Add(tick, 0, bytes);
    }

    void Tempo(int tick, int beatsPerMinute)
    {
        const uint32_t micro = uint32_t((60000000 + beatsPerMinute / 2) / beatsPerMinute);
        Meta(tick, 0x51,
            std::string { char(micro >> 16), char((micro >> 8) & 0xFF), char(micro & 0xFF) });
    }

    void Note(int tick, int length, int pitch, int velocity)
    {
        velocity = std::clamp(velocity, 1, 127);
        Add(tick, 2, { uint8_t(0x90 | Channel), uint8_t(pitch), uint8_t(velocity) });
        Add(tick + length, 1, { uint8_t(0x80 | Channel), uint8_t(pitch), 64 });
    }

    // The track chunk; the track ends at `endTick` or at its last event if that is later.
    std::vector<uint8_t> Chunk(int endTick) const
    {
        std::vector<Event> events = Events;
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
        });
        std::vector<uint8_t> body;
        int now = 0;
        for (const Event& e : events) {
            PutLength(body, uint32_t(e.Tick - now));
            body.insert(body.end(), e.Bytes.begin(), e.Bytes.end());
            now = e.Tick;
        }
        PutLength(body, uint32_t(std::max(0, endTick - now)));
        body.insert(body.end(), { 0xFF, 0x2F, 0x00 });

        std::vector<uint8_t> chunk = { 'M', 'T', 'r', 'k' };
        PutBig(chunk, uint32_t(body.size()), 4);
        chunk.insert(chunk.end(), body.begin(), body.end());
        return chunk;
    }

    static void PutBig(std::vector<uint8_t>& out, uint32_t value, int size)
    {
        for (int i = size - 1; i >= 0; --i)
            out.push_back(uint8_t((value >> (8 * i)) & 0xFF));
    }

private:
    void Control(int controller, int value)
    {
        Add(0, 0, { uint8_t(0xB0 | Channel), uint8_t(controller), uint8_t(value) });
    }

    void Add(int tick, int order, std::vector<uint8_t> bytes)
    {
        Events.push_back({ tick, order, std::move(bytes) });
    }

    // A variable-length quantity: seven bits a byte, the high bit set on all but the last.
    static void PutLength(std::vector<uint8_t>& out, uint32_t value)
    {
        uint8_t groups[5];
        int n = 0;
        do {
            groups[n++] = uint8_t(value & 0x7F);
            value >>= 7;
        } while (value);
        while (n-- > 0)
            out.push_back(uint8_t(groups[n] | (n ? 0x80 : 0)));
    }

    int Channel;
    std::vector<Event> Events;
};

// ---------------------------------------------------------------------------------------------
// The arrangement.

struct Band {
    Track Conductor { "Passport", 0, -1, 0, 0, 0 };
    Track Piano { "Piano", 0, 0, 110, 56, 50 };
    Track Harp { "Harp", 1, 46, 82, 84, 60 };
    Track Strings { "Strings", 2, 49, 74, 64, 70 };
    Track Bass { "Bass", 3, 32, 94, 64, 30 };
    Track Flute { "Flute", 4, 73, 90, 44, 60 };
};

// Lays a melody bar on `track`; stresses beats one and three a little.
void PlayMelody(Track& track, int barTick, const char* bar, int velocity)
{
    std::istringstream in(bar);
    std::string token;
    double beat = 0.0;
    while (in >> token) {
        const size_t colon = token.find(':');
        const std::string name = token.substr(0, colon);
        const double beats = std::stod(token.substr(colon + 1));
        if (name != "R") {
            const int tick = barTick + int(beat * Ticks + 0.5);
            const int length = int(beats * Ticks + 0.5) - 24;
            const int accent = beat == 0.0 ? 8 : beat == 2.0 ? 4 : 0;
            track.Note(tick, length, Pitch(name), velocity + accent);
        }
        beat += beats;
    }
}

// Harp, strings and bass for one bar of chords.
void Accompany(Band& band, int barTick, const char* bar, int velocity)
{
    std::istringstream in(bar);
    std::vector<Chord> chords;
    std::string name;
    while (in >> name)
        chords.push_back(ParseChord(name));
    const int span = BarTicks / int(chords.size());
    for (size_t i = 0; i < chords.size(); ++i) {
        const Chord& c = chords[i];
        const int start = barTick + int(i) * span;
        const int third = c.Intervals[1];
        // Harp: root, fifth, octave, tenth, twelfth, tenth, octave, fifth in eighths, from between
        // G2 and F#3 so that it stays under the melody.
        const int root = AtOrAbove(c.Root, 43);
        const int pattern[8] = { 0, 7, 12, 12 + third, 19, 12 + third, 12, 7 };
        for (int k = 0; k < span / (Ticks / 2); ++k)
            band.Harp.Note(
                start + k * Ticks / 2, Ticks, root + pattern[k], velocity - 10 - (k % 2) * 6);
        // Strings: the chord in close position between G3 and F#4, held.
        for (int interval : c.Intervals)
            band.Strings.Note(start, span, AtOrAbove((c.Root + interval) % 12, 55), velocity - 26);
        // Bass: the root, and the fifth on beat three when the chord lasts the bar.
        const int low = AtOrAbove(c.Root, 36);
        if (chords.size() == 1) {
            band.Bass.Note(start, 2 * Ticks - 40, low, velocity - 4);
            band.Bass.Note(start + 2 * Ticks, 2 * Ticks - 40, low + 7, velocity - 12);
        } else {
            band.Bass.Note(start, span - 40, low, velocity - 4);
        }
    }
}

std::vector<uint8_t> Compose()
{
    Band band;
    band.Conductor.Meta(0, 0x01, "Set-up music of Quorvane");
    band.Conductor.Meta(0, 0x58, std::string { 4, 2, 24, 8 }); // 4/4
    band.Conductor.Meta(0, 0x59, std::string { char(-1), 0 }); // F major
    band.Conductor.Tempo(0, 84);

    int bar = 0;
    auto tick = [&] { return bar * BarTicks; };

    // Intro.
    for (const char* chords : { "F", "Bb" }) {
        Accompany(band, tick(), chords, 64);
        ++bar;
    }
    // A, A', B, A'.
    struct Section {
        const Phrase* Melody;
        const Harmony* Chords;
        int Velocity;
        bool Piano;
        bool Flute;
    };
    const Section sections[] = {
        { &MelodyA, &ChordsA, 76, true, false },
        { &MelodyA2, &ChordsA2, 80, true, false },
        { &MelodyB, &ChordsB, 80, false, true },
        { &MelodyA2, &ChordsA2, 82, true, true },
    };
    for (const Section& s : sections) {
        for (int i = 0; i < 8; ++i) {
            if (s.Piano) PlayMelody(band.Piano, tick(), s.Melody->Bars[i], s.Velocity);
            if (s.Flute)
                PlayMelody(
                    band.Flute, tick(), s.Melody->Bars[i], s.Piano ? s.Velocity - 22 : s.Velocity);
            Accompany(band, tick(), s.Chords->Bars[i], 70);
            ++bar;
        }
    }
    // Coda: Bb to F, slowing down, the last chord rolled on the harp and held.
    band.Conductor.Tempo(tick(), 76);
    PlayMelody(band.Piano, tick(), "D5:2 C5:2", 70);
    Accompany(band, tick(), "Bb", 62);
    ++bar;
    band.Conductor.Tempo(tick(), 66);
    PlayMelody(band.Piano, tick(), "A4:4", 66);
    const int roll[6]
        = { Pitch("F2"), Pitch("C3"), Pitch("F3"), Pitch("A3"), Pitch("C4"), Pitch("F4") };
    for (int k = 0; k < 6; ++k)
        band.Harp.Note(tick() + 40 * k, BarTicks - 40 * k - 20, roll[k], 62 - 2 * k);
    for (int interval : { 0, 4, 7 })
        band.Strings.Note(tick(), BarTicks - 20, AtOrAbove((5 + interval) % 12, 55), 42);
    band.Bass.Note(tick(), BarTicks - 20, Pitch("F2"), 62);
    ++bar;
    const int end = tick();

    std::vector<uint8_t> file = { 'M', 'T', 'h', 'd' };
    Track::PutBig(file, 6, 4);
    Track::PutBig(file, 1, 2); // format 1
    Track::PutBig(file, 6, 2); // tracks
    Track::PutBig(file, Ticks, 2);
    for (const Track* t :
        { &band.Conductor, &band.Piano, &band.Harp, &band.Strings, &band.Bass, &band.Flute }) {
        const std::vector<uint8_t> chunk = t->Chunk(end);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.mid\n", argv[0]);
        return 2;
    }
    const std::vector<uint8_t> file = Compose();
    FILE* f = std::fopen(argv[1], "wb");
    bool ok = f && std::fwrite(file.data(), 1, file.size(), f) == file.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "make_tune: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
