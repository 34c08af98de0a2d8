// The sound of a WAV file as the game plays it, shared by the sound player and the sound output
// module.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace quorvane {

// The sound of a PCM WAV file as the file really holds it: its format and the sample bytes that
// are present (whole frames only). A data chunk that claims more bytes than the file holds gives
// only the bytes present; a header without samples gives an empty clip.
struct TWaveClip {
    QString Path;
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0; // 8 (unsigned), 16 or 32 (signed), or 32 with Float
    bool Float = false;
    QByteArray Samples;

    int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
    // The playing length of the samples present.
    std::chrono::milliseconds Length() const
    {
        const qint64 bytesPerSecond = qint64(SampleRate) * BytesPerFrame();
        if (bytesPerSecond <= 0) return std::chrono::milliseconds(0);
        return std::chrono::milliseconds(Samples.size() * 1000 / bytesPerSecond);
    }
};

} // namespace quorvane
