// Renders the tune of the set-up screens with the game's own music engine (the same synthesizer
// settings and soundfont the game would play it with) into a 16-bit stereo WAV file, which the
// game plays in its place. The file carries the SHA-1 of the MIDI file it was made from, so a
// changed tune is played by the synthesizer again rather than by an old rendering.
//
// The rendering runs to the tune's end and a second past it, as the game's own output stays
// open for the last notes to die away.
//
// Usage: make_tune_audio TUNE.mid SOUNDFONT.sf2 OUTPUT.wav
#include "services/music/MusicPlayer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using quorvane::TMusicEngine;

void Le16(QByteArray& out, uint32_t v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}
void Le32(QByteArray& out, uint32_t v)
{
    Le16(out, v & 0xffff);
    Le16(out, v >> 16);
}

// The longest tune rendered: past this the MIDI player is taken to be stuck.
constexpr int LongestSeconds = 15 * 60;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_tune_audio TUNE.mid SOUNDFONT.sf2 OUTPUT.wav\n");
        return 2;
    }
    const QString tune = QString::fromLocal8Bit(argv[1]);
    QFile midi(tune);
    if (!midi.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_tune_audio: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray hash = QCryptographicHash::hash(midi.readAll(), QCryptographicHash::Sha1);

    TMusicEngine engine(QString::fromLocal8Bit(argv[2]));
    if (!engine.HasSoundfont() || !engine.Prepare(tune)) {
        std::fprintf(stderr, "make_tune_audio: cannot play %s with %s\n", argv[1], argv[2]);
        return 1;
    }
    engine.PlayFromStart(tune);
    std::vector<int16_t> samples;
    const int period = TMusicEngine::PeriodFrames;
    const int longest = LongestSeconds * TMusicEngine::SampleRate;
    while (engine.Playing() && int(samples.size() / 2) < longest) {
        const std::vector<int16_t> part = engine.Render(period);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    for (int tail = 0; tail < TMusicEngine::SampleRate; tail += period) {
        const std::vector<int16_t> part = engine.Render(period);
        samples.insert(samples.end(), part.begin(), part.end());
    }

    QByteArray data;
    data.reserve(int(samples.size() * 2));
    for (int16_t s : samples)
        Le16(data, uint16_t(s));
    QByteArray wav("RIFF");
    const uint32_t riffSize = 4 + (8 + 16) + (8 + 20) + (8 + uint32_t(data.size()));
    Le32(wav, riffSize);
    wav.append("WAVE");
    wav.append("fmt ");
    Le32(wav, 16);
    Le16(wav, 1); // PCM
    Le16(wav, 2);
    Le32(wav, TMusicEngine::SampleRate);
    Le32(wav, TMusicEngine::SampleRate * 4);
    Le16(wav, 4);
    Le16(wav, 16);
    wav.append(quorvane::RenderedTuneChunk, 4);
    Le32(wav, 20);
    wav.append(hash);
    wav.append("data");
    Le32(wav, uint32_t(data.size()));
    wav.append(data);

    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size() || !out.commit()) {
        std::fprintf(stderr, "make_tune_audio: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
