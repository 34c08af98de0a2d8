// Lists the sounds heard in a recording: a 16-bit PCM WAV file (what parec writes) is cut into
// 5 ms windows, and a sound is a run of windows louder than the threshold; runs parted by less
// than 50 ms of quiet are one sound. One line per sound: its start and length in milliseconds
// and its peak level in dBFS.
//   sound_onsets FILE.wav [THRESHOLD_DBFS]   (default -45)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr double WindowSeconds = 0.005;
constexpr int JoinWindows = 10; // 50 ms

uint32_t Le32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_onsets FILE.wav [THRESHOLD_DBFS]\n");
        return 2;
    }
    const double threshold = argc > 2 ? std::atof(argv[2]) : -45.0;
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) {
        std::fprintf(stderr, "sound_onsets: %s is not a WAV file\n", argv[1]);
        return 2;
    }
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
    if (bits != 16 || channels < 1 || rate < 1000 || data == 0) {
        std::fprintf(stderr, "sound_onsets: %s is not 16-bit PCM\n", argv[1]);
        return 2;
    }
    const size_t frames = dataSize / size_t(2 * channels);
    const size_t window = size_t(rate * WindowSeconds);
    std::vector<double> level; // dBFS per window, loudest channel
    for (size_t w = 0; (w + 1) * window <= frames; ++w) {
        double peak = 0;
        for (size_t f = w * window; f < (w + 1) * window; ++f)
            for (int c = 0; c < channels; ++c) {
                const unsigned char* p = &bytes[data + (f * size_t(channels) + size_t(c)) * 2];
                peak = std::max(peak, std::fabs(double(int16_t(Le16(p)))) / 32768.0);
            }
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
        std::printf("%.0f %.0f %.1f\n", start * ms, (last + 1 - start) * ms, peak);
    }
    return 0;
}
