// Lists the sounds heard in a recording: a 16-bit PCM WAV file (what parec writes) is cut into
// 5 ms windows, and a sound is a run of windows louder than the threshold; runs parted by less
// than 50 ms of quiet are one sound. One line per sound: its start and length in milliseconds
// and its peak level in dBFS. Given a second WAV file (a clip the game plays, at the recording's
// rate), each line also tells how whole that clip is heard at the sound's start: the best
// normalised correlation of the clip's audible part (its quiet tail left out) with the recording
// within 40 ms of the start (1 for the clip heard whole, far less for one cut off after a part).
//   sound_onsets FILE.wav [THRESHOLD_DBFS [CLIP.wav]]   (default threshold -45)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

constexpr double WindowSeconds = 0.005;
constexpr int JoinWindows = 10; // 50 ms
constexpr double MatchSeconds = 0.040;

uint32_t Le32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

struct TWave {
    int Rate = 0;
    // One value a frame: the frame's loudest channel, with its sign, in -1 to 1.
    std::vector<double> Samples;
};

std::optional<TWave> ReadWave(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return std::nullopt;
    int channels = 0, rate = 0, bits = 0;
    size_t data = 0, dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Le32(&bytes[at + 4]);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 24 <= bytes.size()) {
            channels = Le16(&bytes[at + 10]);
            rate = int(Le32(&bytes[at + 12]));
            bits = Le16(&bytes[at + 22]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            data = at + 8;
            // A recording cut short leaves the size unset: take what is there.
            dataSize = std::min<size_t>(size, bytes.size() - data);
            if (size == 0 || size == 0xffffffffu) dataSize = bytes.size() - data;
            break;
        }
        at += 8 + size + (size & 1);
    }
    if (bits != 16 || channels < 1 || rate < 1000 || data == 0) return std::nullopt;
    TWave wave;
    wave.Rate = rate;
    const size_t frames = dataSize / size_t(2 * channels);
    wave.Samples.reserve(frames);
    for (size_t f = 0; f < frames; ++f) {
        double loudest = 0;
        for (int c = 0; c < channels; ++c) {
            const double v
                = int16_t(Le16(&bytes[data + (f * size_t(channels) + size_t(c)) * 2])) / 32768.0;
            if (std::fabs(v) > std::fabs(loudest)) loudest = v;
        }
        wave.Samples.push_back(loudest);
    }
    return wave;
}

// The best normalised correlation of the clip with the recording at a start within the window
// around the given frame.
double Match(const TWave& recording, const TWave& clip, size_t around)
{
    const std::vector<double>& r = recording.Samples;
    const std::vector<double>& t = clip.Samples;
    double clipEnergy = 0;
    for (const double v : t)
        clipEnergy += v * v;
    const size_t reach = size_t(recording.Rate * MatchSeconds);
    double best = 0;
    for (size_t start = around > reach ? around - reach : 0;
         start <= around + reach && start + t.size() <= r.size(); ++start) {
        double product = 0, energy = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            product += r[start + i] * t[i];
            energy += r[start + i] * r[start + i];
        }
        if (energy > 0 && clipEnergy > 0)
            best = std::max(best, product / std::sqrt(energy * clipEnergy));
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_onsets FILE.wav [THRESHOLD_DBFS [CLIP.wav]]\n");
        return 2;
    }
    const double threshold = argc > 2 ? std::atof(argv[2]) : -45.0;
    const std::optional<TWave> recording = ReadWave(argv[1]);
    if (!recording) {
        std::fprintf(stderr, "sound_onsets: %s is not a 16-bit PCM WAV file\n", argv[1]);
        return 2;
    }
    std::optional<TWave> clip;
    if (argc > 3) {
        clip = ReadWave(argv[3]);
        if (!clip || clip->Rate != recording->Rate) {
            std::fprintf(
                stderr, "sound_onsets: %s is not 16-bit PCM at the recording's rate\n", argv[3]);
            return 2;
        }
        // The clip's quiet tail is not part of what is heard: a sound that follows at once may
        // stand there.
        const double audible = std::pow(10.0, threshold / 20);
        while (!clip->Samples.empty() && std::fabs(clip->Samples.back()) < audible)
            clip->Samples.pop_back();
    }
    const size_t window = size_t(recording->Rate * WindowSeconds);
    std::vector<double> level; // dBFS per window
    for (size_t w = 0; (w + 1) * window <= recording->Samples.size(); ++w) {
        double peak = 0;
        for (size_t f = w * window; f < (w + 1) * window; ++f)
            peak = std::max(peak, std::fabs(recording->Samples[f]));
        level.push_back(peak > 0 ? 20 * std::log10(peak) : -120);
    }
    const double ms = WindowSeconds * 1000;
    for (size_t w = 0; w < level.size();) {
        if (level[w] < threshold) {
            ++w;
            continue;
        }
        const size_t start = w;
        size_t last = w, quiet = 0;
        double peak = level[w];
        for (; w < level.size() && quiet < JoinWindows; ++w) {
            if (level[w] >= threshold) {
                last = w;
                quiet = 0;
                peak = std::max(peak, level[w]);
            } else {
                ++quiet;
            }
        }
        std::printf("%.0f %.0f %.1f", start * ms, (last + 1 - start) * ms, peak);
        if (clip) std::printf(" %.2f", Match(*recording, *clip, start * window));
        std::printf("\n");
    }
    return 0;
}
