// Synthesizes the six event sounds of the game as WAV files (PCM, 16 bit, mono, 44100 Hz):
//
//   PjdSom1.wav  a piece set down on the board: a short wooden click (played on every move,
//                synchronously, so it lasts only 100 ms)
//   Captura.wav  a piece taken: a heavier knock and a lighter one as the piece is put aside
//   Bell.wav     a promotion: one stroke of a small bell
//   Cheque.wav   a check: two bright chime notes, a fourth apart
//   mate.wav     a checkmate: a short brass fanfare ending on a major chord
//   Empate.wav   a draw: a soft, slowly rising major-seventh chord
//
// Everything is computed from fixed numbers and a seeded noise source, so every run writes the
// same bytes. The wood is a set of damped resonators excited by a short contact pulse, the bells
// are inharmonic partials decaying exponentially, the fanfare is additive brass whose upper
// harmonics grow with loudness. Every sound ends its life the same way: a high-pass against any
// offset, fades at both ends so the first and last samples are zero, and a peak well under full
// scale.
//
// Usage: make_sounds OUTPUT_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Signal = std::vector<double>;

double Seconds(size_t sample) { return double(sample) / SampleRate; }

// A small xorshift generator: the same noise on every machine and every run.
class Noise {
public:
    explicit Noise(uint64_t seed)
        : State(seed)
    {
    }
    // Uniform in [-1, 1).
    double Next()
    {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return double(State >> 11) / double(uint64_t(1) << 52) - 1.0;
    }

private:
    uint64_t State;
};

// Adds `part` into `mix` starting at `at` seconds, growing `mix` when needed.
void MixIn(Signal& mix, const Signal& part, double at, double gain = 1.0)
{
    const size_t start = size_t(std::lround(at * SampleRate));
    if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += gain * part[i];
}

// ---------------------------------------------------------------------------------------------
// Wood: resonators excited by a contact pulse.

// One mode of a struck body: its frequency, the time constant of its amplitude decay and its
// share of the strike.
struct Mode {
    double Frequency;
    double Decay;
    double Gain;
};

// A Hann-shaped pulse of `contact` seconds, the force of a piece meeting the board, roughened by
// a little noise. A longer contact is a softer, duller knock: it excites the high modes less.
Signal ContactPulse(double contact, double roughness, Noise& noise)
{
    Signal pulse(size_t(std::lround(contact * SampleRate)) + 1);
    const double n = double(pulse.size() - 1);
    for (size_t i = 0; i < pulse.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * Pi * double(i) / n);
        pulse[i] = hann * (1.0 + roughness * noise.Next());
    }
    return pulse;
}

// A two-pole resonator with zeros at DC and at the Nyquist frequency, so it adds no offset. Its
// impulse response is about 2 r^n cos(w n): every mode answers an impulse with the same strength
// whatever its decay, and `Gain` alone sets the balance.
Signal Resonate(const Signal& excitation, const Mode& mode, size_t length)
{
    const double r = std::exp(-1.0 / (mode.Decay * SampleRate));
    const double a1 = 2.0 * r * std::cos(2.0 * Pi * mode.Frequency / SampleRate);
    const double a2 = -r * r;
    Signal out(length, 0.0);
    double y1 = 0.0, y2 = 0.0;
    for (size_t i = 0; i < length; ++i) {
        const double x0 = i < excitation.size() ? excitation[i] : 0.0;
        const double x2 = i >= 2 && i - 2 < excitation.size() ? excitation[i - 2] : 0.0;
        const double y = a1 * y1 + a2 * y2 + 0.5 * mode.Gain * (x0 - x2);
        y2 = y1;
        y1 = y;
        out[i] = y;
    }
    return out;
}

// The body's modes ringing after the contact, and the contact's own short crack: noise that dies
// within a few milliseconds, its low part taken away by a first difference.
Signal Knock(const std::vector<Mode>& modes, double contact, double seconds, uint64_t seed)
{
    constexpr double CrackDecay = 0.0025;
    constexpr double CrackGain = 0.35;
    Noise noise(seed);
    const Signal pulse = ContactPulse(contact, 0.35, noise);
    Signal mix(size_t(std::lround(seconds * SampleRate)), 0.0);
    for (const Mode& mode : modes)
        MixIn(mix, Resonate(pulse, mode, mix.size()), 0.0);
    double previous = 0.0;
    for (size_t i = 0; i < mix.size() && Seconds(i) < 10.0 * CrackDecay; ++i) {
        const double crack = noise.Next() * std::exp(-Seconds(i) / CrackDecay);
        mix[i] += CrackGain * (crack - previous);
        previous = crack;
    }
    return mix;
}

// ---------------------------------------------------------------------------------------------
// Struck metal: inharmonic partials, each with its own exponential decay.

struct Partial {
    double Ratio; // to the strike note
    double Amplitude;
    double Decay; // seconds, amplitude time constant
};

Signal Strike(double frequency, const std::vector<Partial>& partials, double seconds)
{
    Signal out(size_t(std::lround(seconds * SampleRate)), 0.0);
    for (const Partial& p : partials) {
        const double f = frequency * p.Ratio;
        if (f >= 0.45 * SampleRate) continue;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = Seconds(i);
            out[i] += p.Amplitude * std::exp(-t / p.Decay) * std::sin(2.0 * Pi * f * t);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Brass: harmonics locked to one phase; the louder the note, the more its upper harmonics speak.

struct BrassNote {
    double Frequency;
    double Start; // seconds
    double Length; // seconds, from the attack to the release
    double Level;
};

Signal Brass(const BrassNote& note)
{
    constexpr double Attack = 0.035;
    constexpr double Release = 0.09;
    const double total = note.Length + 5.0 * Release;
    Signal out(size_t(std::lround(total * SampleRate)), 0.0);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // Envelope: a quick rise with a small overshoot, a steady tone, an exponential release.
        double env;
        if (t < Attack)
            env = 0.5 - 0.5 * std::cos(Pi * t / Attack);
        else
            env = 0.82 + 0.18 * std::exp(-(t - Attack) / 0.06);
        if (t > note.Length) env *= std::exp(-(t - note.Length) / Release);
        // The lips find the pitch from a little below; long notes get a gentle vibrato.
        const double scoop = -0.018 * std::exp(-t / 0.02);
        const double vibrato = 0.0035 * std::sin(2.0 * Pi * 5.2 * t)
            * std::min(1.0, std::max(0.0, (t - 0.25) / 0.3));
        phase += 2.0 * Pi * note.Frequency * (1.0 + scoop + vibrato) / SampleRate;
        double sample = 0.0;
        for (int n = 1; n <= 14 && n * note.Frequency < 9000.0; ++n)
            sample += std::pow(env, 1.0 + 0.45 * (n - 1)) / std::pow(double(n), 0.9)
                * std::sin(n * phase);
        out[i] = note.Level * sample;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Soft pad: two slightly detuned voices of a few harmonics, slow rise, long fall.

Signal PadNote(double frequency, double seconds)
{
    constexpr double Rise = 0.28;
    constexpr double Fall = 1.1;
    Signal out(size_t(std::lround(seconds * SampleRate)), 0.0);
    const double detune[2] = { 0.9988, 1.0012 };
    const double harmonic[3] = { 1.0, 0.22, 0.06 };
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double env
            = (t < Rise ? 0.5 - 0.5 * std::cos(Pi * t / Rise) : std::exp(-(t - Rise) / Fall));
        double sample = 0.0;
        for (double d : detune)
            for (int n = 1; n <= 3; ++n)
                sample += harmonic[n - 1] * std::sin(2.0 * Pi * frequency * d * n * t);
        out[i] = 0.5 * env * sample;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Room and finishing.

// A small room: four damped feedback combs in parallel, then two all-pass diffusers.
Signal Room(const Signal& dry, double wet, double tail)
{
    const size_t combDelay[4] = { 1116, 1188, 1277, 1356 };
    const size_t allpassDelay[2] = { 556, 441 };
    constexpr double Feedback = 0.74;
    constexpr double Damping = 0.3;
    Signal in = dry;
    in.resize(dry.size() + size_t(std::lround(tail * SampleRate)), 0.0);

    Signal reverb(in.size(), 0.0);
    for (size_t delay : combDelay) {
        std::vector<double> line(delay, 0.0);
        double low = 0.0;
        for (size_t i = 0; i < in.size(); ++i) {
            const double out = line[i % delay];
            low = out * (1.0 - Damping) + low * Damping;
            line[i % delay] = in[i] + Feedback * low;
            reverb[i] += 0.25 * out;
        }
    }
    for (size_t delay : allpassDelay) {
        std::vector<double> line(delay, 0.0);
        for (size_t i = 0; i < reverb.size(); ++i) {
            const double buffered = line[i % delay];
            const double x = reverb[i];
            line[i % delay] = x + 0.5 * buffered;
            reverb[i] = buffered - 0.5 * x;
        }
    }
    Signal out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = in[i] + wet * reverb[i];
    return out;
}

// Second-order Butterworth high-pass: takes away any offset and rumble below `cutoff`.
void HighPass(Signal& s, double cutoff)
{
    const double w = 2.0 * Pi * cutoff / SampleRate;
    const double alpha = std::sin(w) / std::sqrt(2.0);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + c) / 2.0 / a0, b1 = -(1.0 + c) / a0, b2 = (1.0 + c) / 2.0 / a0;
    const double a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : s) {
        const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = v;
        y2 = y1;
        y1 = y;
        v = y;
    }
}

// Raised-cosine fades: the first and the last sample become exactly zero.
void Fade(Signal& s, double in, double out)
{
    const size_t nIn = std::max<size_t>(1, size_t(std::lround(in * SampleRate)));
    const size_t nOut = std::max<size_t>(1, size_t(std::lround(out * SampleRate)));
    for (size_t i = 0; i <= nIn && i < s.size(); ++i)
        s[i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / double(nIn));
    for (size_t i = 0; i <= nOut && i < s.size(); ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * double(i) / double(nOut));
}

void Finish(Signal& s, double seconds, double fadeIn, double fadeOut, double peak)
{
    s.resize(size_t(std::lround(seconds * SampleRate)), 0.0);
    HighPass(s, 30.0);
    Fade(s, fadeIn, fadeOut);
    double top = 0.0;
    for (double v : s)
        top = std::max(top, std::fabs(v));
    if (top > 0.0)
        for (double& v : s)
            v *= peak / top;
}

// ---------------------------------------------------------------------------------------------
// The six sounds.

Signal MoveClick()
{
    // A boxwood piece on a wooden board: the board's hollow low mode, the short bright modes of
    // the piece. Damped enough to click rather than ring like a xylophone bar.
    const std::vector<Mode> modes = {
        { 210.0, 0.022, 0.35 },
        { 620.0, 0.014, 0.60 },
        { 1180.0, 0.012, 1.00 },
        { 1960.0, 0.009, 0.80 },
        { 2870.0, 0.006, 0.55 },
        { 4100.0, 0.004, 0.35 },
        { 5600.0, 0.003, 0.20 },
    };
    Signal s = Knock(modes, 0.0003, 0.100, 11);
    Finish(s, 0.100, 0.0006, 0.030, 0.50);
    return s;
}

Signal CaptureKnock()
{
    // Heavier: lower modes, a softer and longer contact, more of the board. Then the taken piece
    // knocks lightly as it leaves the board.
    const std::vector<Mode> modes = {
        { 140.0, 0.040, 0.55 },
        { 380.0, 0.026, 1.00 },
        { 820.0, 0.018, 0.85 },
        { 1450.0, 0.013, 0.60 },
        { 2300.0, 0.009, 0.40 },
        { 3500.0, 0.006, 0.22 },
    };
    std::vector<Mode> lighter;
    for (const Mode& m : modes)
        lighter.push_back({ m.Frequency * 1.09, m.Decay * 0.8, m.Gain });
    Signal s = Knock(modes, 0.0008, 0.33, 23);
    MixIn(s, Knock(lighter, 0.0005, 0.25, 29), 0.085, 0.42);
    Finish(s, 0.33, 0.0008, 0.060, 0.60);
    return s;
}

Signal PromotionBell()
{
    // A small hand bell on C6: hum, prime, a soft tierce, quint, nominal and the high shimmer; the
    // prime is split in two close partials that beat slowly.
    const std::vector<Partial> partials = {
        { 0.500, 0.20, 0.80 },
        { 1.000, 0.70, 0.55 },
        { 1.0016, 0.30, 0.50 },
        { 1.183, 0.18, 0.40 },
        { 1.506, 0.20, 0.35 },
        { 2.000, 0.50, 0.35 },
        { 2.514, 0.22, 0.20 },
        { 2.662, 0.15, 0.17 },
        { 3.011, 0.18, 0.13 },
        { 4.166, 0.10, 0.08 },
        { 5.433, 0.06, 0.05 },
    };
    Signal s = Room(Strike(1046.5, partials, 1.25), 0.12, 0.25);
    Finish(s, 1.40, 0.0006, 0.35, 0.42);
    return s;
}

Signal CheckChime()
{
    // Two glockenspiel-like bars, G5 then C6: a clear rising fourth.
    const std::vector<Partial> bar = {
        { 1.0, 1.00, 0.34 },
        { 2.0, 0.10, 0.18 },
        { 2.76, 0.28, 0.09 },
        { 5.40, 0.12, 0.04 },
        { 8.93, 0.04, 0.02 },
    };
    Signal s;
    MixIn(s, Strike(783.99, bar, 0.80), 0.0, 0.85);
    MixIn(s, Strike(1046.5, bar, 0.72), 0.15, 1.0);
    s = Room(s, 0.10, 0.10);
    Finish(s, 0.90, 0.0006, 0.25, 0.42);
    return s;
}

Signal MateFanfare()
{
    // G4 C5 E5 G5 - E5 G5, and under the last note the other horns hold C4 E4 C5.
    const std::vector<BrassNote> notes = {
        { 392.00, 0.00, 0.12, 1.0 },
        { 523.25, 0.15, 0.12, 1.0 },
        { 659.26, 0.30, 0.12, 1.0 },
        { 783.99, 0.45, 0.36, 1.0 },
        { 659.26, 0.90, 0.12, 0.9 },
        { 783.99, 1.05, 1.15, 1.0 },
        { 523.25, 1.05, 1.15, 0.55 },
        { 329.63, 1.05, 1.15, 0.50 },
        { 261.63, 1.05, 1.15, 0.50 },
    };
    Signal s;
    for (const BrassNote& note : notes)
        MixIn(s, Brass(note), note.Start);
    s = Room(s, 0.18, 0.4);
    Finish(s, 2.80, 0.0010, 0.35, 0.45);
    return s;
}

Signal DrawChord()
{
    // F major seventh, rolled gently from the bass up: F3 C4 A4 E5.
    const double chord[4] = { 174.61, 261.63, 440.00, 659.26 };
    const double level[4] = { 1.0, 0.8, 0.7, 0.45 };
    Signal s;
    for (int i = 0; i < 4; ++i)
        MixIn(s, PadNote(chord[i], 2.3 - 0.07 * i), 0.07 * i, level[i]);
    s = Room(s, 0.15, 0.2);
    Finish(s, 2.30, 0.0020, 0.70, 0.38);
    return s;
}

// ---------------------------------------------------------------------------------------------
// WAV writing.

void PutLe(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(char((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const Signal& s)
{
    constexpr uint32_t BytesPerSample = 2;
    const uint32_t dataSize = uint32_t(s.size()) * BytesPerSample;
    std::string bytes = "RIFF";
    PutLe(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLe(bytes, 16, 4); // fmt chunk size
    PutLe(bytes, 1, 2); // PCM
    PutLe(bytes, 1, 2); // mono
    PutLe(bytes, SampleRate, 4);
    PutLe(bytes, SampleRate * BytesPerSample, 4); // bytes per second
    PutLe(bytes, BytesPerSample, 2); // block align
    PutLe(bytes, 16, 2); // bits per sample
    bytes += "data";
    PutLe(bytes, dataSize, 4);
    for (double v : s) {
        const long q = std::clamp(std::lround(v * 32767.0), -32767L, 32767L);
        PutLe(bytes, uint32_t(int32_t(q)) & 0xFFFF, 2);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    struct Output {
        const char* Name;
        Signal (*Make)();
    };
    const Output outputs[] = {
        { "PjdSom1.wav", MoveClick },
        { "Captura.wav", CaptureKnock },
        { "Bell.wav", PromotionBell },
        { "Cheque.wav", CheckChime },
        { "mate.wav", MateFanfare },
        { "Empate.wav", DrawChord },
    };
    for (const Output& o : outputs) {
        if (!WriteWav(folder + o.Name, o.Make())) {
            std::fprintf(stderr, "make_sounds: cannot write %s%s\n", folder.c_str(), o.Name);
            return 1;
        }
    }
    return 0;
}
