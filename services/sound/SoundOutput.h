// The audio side of the event sounds: the sound server's client library, built into a module of
// its own that ships beside the program (SoundOutputModuleName, "quorvane_sound_output.so") and
// is opened by the sound thread at the first sound, so the program neither links the audio
// libraries nor loads them at start-up.
#pragma once

#include "services/sound/WaveClip.h"

namespace quorvane {

// The game's connection to the sound server. Made, used and deleted on the sound thread, whose
// event loop it needs for its timers; making it connects (waiting a bounded time for the
// server). When the server goes away (stopped, restarted, upgraded) it connects again by itself
// every few seconds, so the sounds come back with the server. One is made per program.
class TSoundStream {
public:
    virtual ~TSoundStream() = default;
    // Starts the clip on the desktop's default output and returns at once; nothing without
    // samples or without a server. A clip still within its own length (counted from its Play) is
    // cut off; one whose length has passed is heard to its end, and this one follows it. The
    // server's stream closes a moment after the last clip's end.
    virtual void Play(const TWaveClip& clip) = 0;
};

// Where a long recording lies in its file: PCM samples from Offset, Bytes of them.
struct TRecordingPlace {
    QString Path;
    qint64 Offset = 0;
    qint64 Bytes = 0;
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 16; // signed 16-bit little-endian only
};

// A long recording (the tune) on a server stream of its own, read from its file a piece at a time
// as the server asks for it, so it never sits in memory whole. Has a connection of its own and
// may be used from any one thread at a time.
class TRecordingStream {
public:
    virtual ~TRecordingStream() = default;
    // Plays the recording from its start, cutting off one that plays; false without a server
    // (connecting waits a bounded time) or when the file cannot be opened.
    virtual bool Play(const TRecordingPlace& place) = 0;
    // Stops at once and lets the server's stream go; nothing happens when none plays.
    virtual void Stop() = 0;
    // True from Play until the server has played the last sample, or Stop.
    virtual bool Playing() const = 0;
};

// What the module gives.
struct TSoundOutputModule {
    // True while the sound server is connected and has an output. Any thread; it tells what the
    // last stream made knows, false before one is made.
    bool (*HasDevice)();
    // The connection, owned by the caller. On the sound thread.
    TSoundStream* (*NewStream)();
    // A recording stream, owned by the caller.
    TRecordingStream* (*NewRecordingStream)();
};

// The one symbol the module exports: a function returning its TSoundOutputModule.
inline constexpr char SoundOutputEntry[] = "QuorvaneSoundOutput";
using TSoundOutputEntry = const TSoundOutputModule* (*)();

} // namespace quorvane
