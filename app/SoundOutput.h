// The audio side of the event sounds: Qt Multimedia, built as a module of its own that ships
// beside the program ("quorvane_sound_output.so") and is opened by the sound thread at the first
// sound, so the program neither links Qt Multimedia nor loads its libraries at start-up.
#pragma once

#include "app/WaveClip.h"

namespace quorvane {

// The stream of the sound that plays. Made, used and deleted on the sound thread, whose event
// loop feeds the audio. Each sound gets a stream of its own, so nothing of one sound's stream
// (its position, its state, a stall) carries over to the next.
class TSoundStream {
public:
    virtual ~TSoundStream() = default;
    // Cuts off the sound still playing, also when it is this one, and starts the clip on the
    // desktop's default output; nothing without samples or without an output. The stream closes
    // once the clip's bytes have been heard, whatever state the audio library reports.
    virtual void Play(const TWaveClip& clip) = 0;
};

// What the module gives.
struct TSoundOutputModule {
    // True when the desktop has an audio output. Any thread.
    bool (*HasDevice)();
    // A new stream, owned by the caller. On the sound thread.
    TSoundStream* (*NewStream)();
};

// The module's file name, looked for in the program's folder.
inline constexpr char SoundOutputModuleName[] = "quorvane_sound_output.so";
// The one symbol the module exports: a function returning its TSoundOutputModule.
inline constexpr char SoundOutputEntry[] = "QuorvaneSoundOutput";
using TSoundOutputEntry = const TSoundOutputModule* (*)();

} // namespace quorvane
