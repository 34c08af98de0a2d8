// The sound output module: the event sounds go to the desktop's sound server (PulseAudio, or
// PipeWire through its PulseAudio face) through the server's own client library.
//
// Why not Qt Multimedia's audio sink: in Qt 6.4 its PulseAudio back end hands the sink's own
// address to operations that can still complete on the library's thread after the sink is
// closed and deleted (a drain started when a clip runs out), calls the sink's state signal from
// that thread, keeps the library's lock after a failed write, and never connects again once one
// reconnection attempt has found no server. Each of these crashed, hung or silenced the game on
// a real desktop. Here every stream and the connection are made, fed and let go by this file
// alone, always under the library's lock, and their callbacks are cleared before they go, so no
// callback ever reaches something that is gone.
#include "services/sound/SoundOutput.h"

#include <QFile>
#include <QObject>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace quorvane {

namespace {

using Clock = std::chrono::steady_clock;

// How long a stream stays open after its clip's length: the server plays the last bytes it was
// given a little later than they were handed over. Past that the stream closes, so nothing of
// the game's stays open with the server between sounds.
constexpr std::chrono::milliseconds StreamTail { 1000 };
// The server's buffer for a stream: short enough that a sound follows its move at once, long
// enough that a busy machine feeds it in time.
constexpr std::chrono::milliseconds BufferLength { 80 };
// How long the sound thread waits for the server to accept a connection (or to list its
// outputs); a server that does not answer costs the sound thread no more than this.
constexpr std::chrono::milliseconds ConnectWait { 2000 };
constexpr std::chrono::milliseconds PollStep { 5 };
// While there is no server, a new connection is tried this often, so the sounds come back by
// themselves when the server starts (again).
constexpr std::chrono::milliseconds RetryEvery { 2000 };

// True while the connection to the server is up and the server has an output. Written on the
// library's thread and the sound thread, read on any.
std::atomic<bool> DeviceReady { false };

pa_sample_spec SampleOf(const TWaveClip& clip)
{
    pa_sample_spec sample {};
    if (clip.Float)
        sample.format = PA_SAMPLE_FLOAT32LE;
    else if (clip.BitsPerSample == 8)
        sample.format = PA_SAMPLE_U8;
    else if (clip.BitsPerSample == 16)
        sample.format = PA_SAMPLE_S16LE;
    else
        sample.format = PA_SAMPLE_S32LE;
    sample.rate = uint32_t(clip.SampleRate);
    sample.channels = uint8_t(clip.Channels);
    return sample;
}

bool SameSample(const pa_sample_spec& a, const pa_sample_spec& b)
{
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

void Unref(pa_operation* operation)
{
    if (operation) pa_operation_unref(operation);
}

// The library's lock, held for a scope.
class TLoopLock {
public:
    explicit TLoopLock(pa_threaded_mainloop* loop)
        : FLoop(loop)
    {
        pa_threaded_mainloop_lock(FLoop);
    }
    ~TLoopLock() { pa_threaded_mainloop_unlock(FLoop); }
    TLoopLock(const TLoopLock&) = delete;
    TLoopLock& operator=(const TLoopLock&) = delete;

private:
    pa_threaded_mainloop* FLoop;
};

// A connection of the game's to the server, named as the game (the server's volume controls
// show its name and icon); not connected yet. Under the library's lock.
pa_context* NewGameContext(pa_threaded_mainloop* loop)
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Quorvane");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.quorvane.Quorvane");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.quorvane.Quorvane");
    pa_context* context
        = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Quorvane", properties);
    pa_proplist_free(properties);
    return context;
}

class TPulseSoundStream : public QObject, public TSoundStream {
public:
    TPulseSoundStream();
    ~TPulseSoundStream() override;
    void Play(const TWaveClip& clip) override;

private:
    // One stream of the server's, for one sample format. Its fields are touched under the
    // library's lock only (its callbacks run with the lock held).
    struct TOutput {
        pa_sample_spec Sample {};
        pa_stream* Stream = nullptr;
        QByteArray Pending; // the clips being handed over
        qsizetype Written = 0; // how much of them the server has
        qsizetype Ended = 0; // the part of them that belongs to clips that have ended
        bool Triggered = false; // playback asked to start without waiting for a full buffer
        // The server has run out of what it was given. It may go on moving its play position
        // meanwhile (PipeWire does), so what comes next is written from that position, not
        // after the last bytes written, which would lose its start.
        bool RanOut = false;
        bool Failed = false;
        Clock::time_point CloseAt;
    };

    bool ContextReady() const;
    void Connect();
    void WaitFor(const std::function<bool()>& done);
    void CountOutputs();
    void ScheduleRetry();
    TOutput* OutputFor(const pa_sample_spec& sample);
    static void Feed(TOutput& output);
    static void KeepOnlyEnded(TOutput& output, bool currentEnded);
    static void Close(TOutput& output);
    void CloseAll();
    void CloseQuietOutputs();
    void Disconnect();

    static void ContextState(pa_context* context, void* self);
    static void StreamState(pa_stream* stream, void* output);
    static void StreamWrite(pa_stream* stream, size_t bytes, void* output);
    static void StreamRanOut(pa_stream* stream, void* output);
    static void ServerEvent(pa_context*, pa_subscription_event_type_t event, uint32_t, void* self);
    static void OutputListed(pa_context*, const pa_sink_info* info, int last, void* self);

    pa_threaded_mainloop* FLoop = nullptr;
    pa_context* FContext = nullptr;
    std::vector<std::unique_ptr<TOutput>> FOutputs;
    TOutput* FCurrent = nullptr; // the stream of the last clip
    Clock::time_point FCurrentEnd; // when the last clip has played its length
    int FOutputsCounted = 0; // outputs listed so far by the running count
    bool FCounting = false;
    QTimer FCloser;
    QTimer FRetry;
};

TPulseSoundStream::TPulseSoundStream()
{
    FCloser.setSingleShot(true);
    connect(&FCloser, &QTimer::timeout, this, [this] { CloseQuietOutputs(); });
    FRetry.setSingleShot(true);
    FRetry.setInterval(RetryEvery);
    connect(&FRetry, &QTimer::timeout, this, [this] {
        if (!ContextReady()) Connect();
    });
    FLoop = pa_threaded_mainloop_new();
    if (FLoop && pa_threaded_mainloop_start(FLoop) != 0) {
        pa_threaded_mainloop_free(FLoop);
        FLoop = nullptr;
    }
    Connect();
}

TPulseSoundStream::~TPulseSoundStream()
{
    if (!FLoop) return;
    Disconnect();
    // Stopping the library's thread waits for it: no callback runs after this line.
    pa_threaded_mainloop_stop(FLoop);
    pa_threaded_mainloop_free(FLoop);
    DeviceReady = false;
}

bool TPulseSoundStream::ContextReady() const
{
    if (!FLoop) return false;
    TLoopLock lock(FLoop);
    return FContext && pa_context_get_state(FContext) == PA_CONTEXT_READY;
}

// Polls, with the lock let go in between, until done says so or the wait is over.
void TPulseSoundStream::WaitFor(const std::function<bool()>& done)
{
    const Clock::time_point until = Clock::now() + ConnectWait;
    while (Clock::now() < until) {
        {
            TLoopLock lock(FLoop);
            if (done()) return;
        }
        std::this_thread::sleep_for(PollStep);
    }
}

void TPulseSoundStream::Connect()
{
    if (!FLoop) return;
    Disconnect();
    {
        TLoopLock lock(FLoop);
        FContext = NewGameContext(FLoop);
        if (FContext) {
            pa_context_set_state_callback(FContext, &ContextState, this);
            if (pa_context_connect(FContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
                pa_context_set_state_callback(FContext, nullptr, nullptr);
                pa_context_unref(FContext);
                FContext = nullptr;
            }
        }
    }
    WaitFor([this] {
        return !FContext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(FContext))
            || pa_context_get_state(FContext) == PA_CONTEXT_READY;
    });
    if (!ContextReady()) {
        ScheduleRetry();
        return;
    }
    {
        TLoopLock lock(FLoop);
        pa_context_set_subscribe_callback(FContext, &ServerEvent, this);
        Unref(pa_context_subscribe(FContext, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr));
        CountOutputs();
    }
    WaitFor([this] { return !FCounting; });
}

// Asks the server for its outputs; the answer sets DeviceReady. Under the lock.
void TPulseSoundStream::CountOutputs()
{
    FOutputsCounted = 0;
    FCounting = true;
    pa_operation* listing = pa_context_get_sink_info_list(FContext, &OutputListed, this);
    if (!listing) {
        FCounting = false;
        return;
    }
    pa_operation_unref(listing);
}

void TPulseSoundStream::ScheduleRetry()
{
    if (!FRetry.isActive()) FRetry.start();
}

// The open stream for the format, made when there is none. Under the lock.
TPulseSoundStream::TOutput* TPulseSoundStream::OutputFor(const pa_sample_spec& sample)
{
    for (const auto& output : FOutputs)
        if (!output->Failed && SameSample(output->Sample, sample)) return output.get();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    pa_stream* stream
        = pa_stream_new_with_proplist(FContext, "Sounds", &sample, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream) return nullptr;
    auto output = std::make_unique<TOutput>();
    output->Sample = sample;
    output->Stream = stream;
    pa_stream_set_state_callback(stream, &StreamState, output.get());
    pa_stream_set_write_callback(stream, &StreamWrite, output.get());
    pa_stream_set_underflow_callback(stream, &StreamRanOut, output.get());
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(
        pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(BufferLength).count()), &sample));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(
            stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
        < 0) {
        output->Failed = true;
        Close(*output);
        return nullptr;
    }
    FOutputs.push_back(std::move(output));
    return FOutputs.back().get();
}

// Hands the server as much of the pending clip as it takes now; the rest follows from the
// stream's write callback. Once the whole clip is there, playback starts even when the clip is
// shorter than the server's start threshold. Under the lock.
void TPulseSoundStream::Feed(TOutput& output)
{
    if (output.Failed || pa_stream_get_state(output.Stream) != PA_STREAM_READY) return;
    const size_t room = pa_stream_writable_size(output.Stream);
    if (room == size_t(-1)) return;
    const qsizetype frame = qsizetype(pa_frame_size(&output.Sample));
    qsizetype chunk = std::min<qsizetype>(qsizetype(room), output.Pending.size() - output.Written);
    chunk -= chunk % frame;
    if (chunk > 0) {
        // The library copies the bytes: the clip may go as soon as this returns.
        const pa_seek_mode_t from = output.RanOut ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
        if (pa_stream_write(output.Stream, output.Pending.constData() + output.Written,
                size_t(chunk), nullptr, 0, from)
            < 0)
            return;
        output.Written += chunk;
        output.RanOut = false;
    }
    // Until the stream closes, silence follows the clip: a stream that never runs dry keeps its
    // place, and the next clip is heard whole right after what the server still holds. (A
    // stream that runs dry anyway is written from the server's read position, see RanOut.)
    const qsizetype left = qsizetype(room) - chunk;
    if (output.Written >= output.Pending.size() && left >= frame && Clock::now() < output.CloseAt) {
        void* buffer = nullptr;
        size_t bytes = size_t(left - left % frame);
        if (pa_stream_begin_write(output.Stream, &buffer, &bytes) == 0 && buffer) {
            bytes -= bytes % size_t(frame);
            // Unsigned 8-bit samples are silent at their middle value.
            std::memset(buffer, output.Sample.format == PA_SAMPLE_U8 ? 0x80 : 0, bytes);
            const pa_seek_mode_t from = output.RanOut ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
            if (bytes == 0 || pa_stream_write(output.Stream, buffer, bytes, nullptr, 0, from) < 0)
                pa_stream_cancel_write(output.Stream);
            else
                output.RanOut = false;
        }
    }
    if (!output.Triggered && output.Written >= output.Pending.size()) {
        output.Triggered = true;
        Unref(pa_stream_trigger(output.Stream, nullptr, nullptr));
    }
}

// Drops what the server was not handed yet of a clip that is cut off, and keeps what it was not
// handed yet of clips that have ended (all of them, with currentEnded). Under the lock.
void TPulseSoundStream::KeepOnlyEnded(TOutput& output, bool currentEnded)
{
    const qsizetype left = output.Pending.size() - output.Written;
    const qsizetype kept
        = currentEnded ? left : std::clamp<qsizetype>(output.Ended - output.Written, 0, left);
    output.Pending = output.Pending.mid(output.Written, kept);
    output.Written = 0;
    output.Ended = kept;
}

// Lets a stream go: its callbacks are cleared first, so none reaches it afterwards. Under the
// lock.
void TPulseSoundStream::Close(TOutput& output)
{
    if (!output.Stream) return;
    pa_stream_set_state_callback(output.Stream, nullptr, nullptr);
    pa_stream_set_write_callback(output.Stream, nullptr, nullptr);
    pa_stream_set_underflow_callback(output.Stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(output.Stream))) pa_stream_disconnect(output.Stream);
    pa_stream_unref(output.Stream);
    output.Stream = nullptr;
}

void TPulseSoundStream::CloseAll()
{
    for (const auto& output : FOutputs)
        Close(*output);
    FOutputs.clear();
    FCurrent = nullptr;
}

void TPulseSoundStream::CloseQuietOutputs()
{
    if (!FLoop) return;
    TLoopLock lock(FLoop);
    const Clock::time_point now = Clock::now();
    Clock::time_point next = Clock::time_point::max();
    for (auto output = FOutputs.begin(); output != FOutputs.end();) {
        if ((*output)->Failed || (*output)->CloseAt <= now) {
            if (output->get() == FCurrent) FCurrent = nullptr;
            Close(**output);
            output = FOutputs.erase(output);
        } else {
            next = std::min(next, (*output)->CloseAt);
            ++output;
        }
    }
    if (next != Clock::time_point::max())
        FCloser.start(std::chrono::duration_cast<std::chrono::milliseconds>(next - now)
            + std::chrono::milliseconds(1));
}

void TPulseSoundStream::Disconnect()
{
    TLoopLock lock(FLoop);
    CloseAll();
    if (FContext) {
        pa_context_set_state_callback(FContext, nullptr, nullptr);
        pa_context_set_subscribe_callback(FContext, nullptr, nullptr);
        pa_context_disconnect(FContext);
        pa_context_unref(FContext);
        FContext = nullptr;
    }
    FCounting = false;
    DeviceReady = false;
}

void TPulseSoundStream::Play(const TWaveClip& clip)
{
    if (clip.Samples.isEmpty() || !FLoop) return;
    if (!ContextReady()) {
        Connect();
        if (!ContextReady()) return;
    }
    const Clock::time_point now = Clock::now();
    TLoopLock lock(FLoop);
    // The server is only ever handed a moment's worth ahead of what it plays, and nothing it
    // has is taken back: a clip still within its length is cut off by dropping what it has not
    // been handed yet of it. A clip whose length has passed has ended for the game; what the
    // server was not handed of it yet (its length passed while the server still played what
    // came before) is handed over first, and the next clip follows it.
    const bool ended = now >= FCurrentEnd;
    TOutput* const previous = FCurrent;
    TOutput* output = OutputFor(SampleOf(clip));
    if (previous && previous != output && !ended) KeepOnlyEnded(*previous, false);
    FCurrent = output;
    if (!output) return;
    // Another stream's last clip is older than the one that played last: it has ended.
    KeepOnlyEnded(*output, ended || output != previous);
    output->Pending += clip.Samples;
    output->Triggered = false;
    FCurrentEnd = now + clip.Length();
    output->CloseAt = FCurrentEnd + StreamTail;
    Feed(*output);
    if (!FCloser.isActive() || FCloser.remainingTimeAsDuration() > clip.Length() + StreamTail)
        FCloser.start(clip.Length() + StreamTail + std::chrono::milliseconds(1));
}

// The callbacks run on the library's thread with its lock held.

void TPulseSoundStream::ContextState(pa_context* context, void* self)
{
    if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) return;
    DeviceReady = false;
    // The server is gone (stopped, restarted, crashed): the sound thread connects again.
    auto* stream = static_cast<TPulseSoundStream*>(self);
    QMetaObject::invokeMethod(
        stream, [stream] { stream->ScheduleRetry(); }, Qt::QueuedConnection);
}

void TPulseSoundStream::StreamState(pa_stream* stream, void* output)
{
    auto* playing = static_cast<TOutput*>(output);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY)
        Feed(*playing);
    else if (!PA_STREAM_IS_GOOD(state))
        playing->Failed = true;
}

void TPulseSoundStream::StreamWrite(pa_stream*, size_t, void* output)
{
    Feed(*static_cast<TOutput*>(output));
}

void TPulseSoundStream::StreamRanOut(pa_stream*, void* output)
{
    static_cast<TOutput*>(output)->RanOut = true;
}

void TPulseSoundStream::ServerEvent(
    pa_context*, pa_subscription_event_type_t event, uint32_t, void* self)
{
    const auto kind = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (kind == PA_SUBSCRIPTION_EVENT_NEW || kind == PA_SUBSCRIPTION_EVENT_REMOVE)
        static_cast<TPulseSoundStream*>(self)->CountOutputs();
}

void TPulseSoundStream::OutputListed(pa_context*, const pa_sink_info* info, int last, void* self)
{
    auto* stream = static_cast<TPulseSoundStream*>(self);
    if (info) ++stream->FOutputsCounted;
    if (last) {
        DeviceReady = stream->FOutputsCounted > 0;
        stream->FCounting = false;
    }
}

// ---- A long recording -----------------------------------------------------------------------

// The tune's stream: its own connection and library thread, the file read in the stream's write
// callback a piece at a time (on the library's thread, under its lock), so only a buffer's worth
// of it is ever in memory. Everything it holds is touched under the library's lock.
class TPulseRecordingStream : public TRecordingStream {
public:
    TPulseRecordingStream();
    ~TPulseRecordingStream() override;
    bool Play(const TRecordingPlace& place) override;
    void Stop() override;
    bool Playing() const override;

private:
    bool Connected();
    void CloseStream();
    void Feed();
    void Disconnect();

    static void StreamWrite(pa_stream*, size_t, void* self);
    static void StreamRanOut(pa_stream*, void* self);
    static void StreamState(pa_stream* stream, void* self);

    // The server holds this much ahead of what it plays: long enough for a busy machine.
    static constexpr std::chrono::milliseconds Buffer { 250 };

    pa_threaded_mainloop* FLoop = nullptr;
    pa_context* FContext = nullptr;
    pa_stream* FStream = nullptr;
    pa_sample_spec FSample {};
    QFile FFile;
    qint64 FLeft = 0; // bytes of the recording not read yet
    bool FRanOut = false;
    bool FFinished = false; // everything was handed over and the server has played it
    Clock::time_point FAllHandedAt;
};

TPulseRecordingStream::TPulseRecordingStream()
{
    FLoop = pa_threaded_mainloop_new();
    if (FLoop && pa_threaded_mainloop_start(FLoop) != 0) {
        pa_threaded_mainloop_free(FLoop);
        FLoop = nullptr;
    }
}

TPulseRecordingStream::~TPulseRecordingStream()
{
    if (!FLoop) return;
    Disconnect();
    pa_threaded_mainloop_stop(FLoop);
    pa_threaded_mainloop_free(FLoop);
}

// Connects when not connected (a server gone since is connected again); true once ready.
bool TPulseRecordingStream::Connected()
{
    if (!FLoop) return false;
    {
        TLoopLock lock(FLoop);
        if (FContext && pa_context_get_state(FContext) == PA_CONTEXT_READY) return true;
    }
    Disconnect();
    {
        TLoopLock lock(FLoop);
        FContext = NewGameContext(FLoop);
        if (FContext
            && pa_context_connect(FContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            pa_context_unref(FContext);
            FContext = nullptr;
        }
        if (!FContext) return false;
    }
    const Clock::time_point until = Clock::now() + ConnectWait;
    while (Clock::now() < until) {
        {
            TLoopLock lock(FLoop);
            const pa_context_state_t state = pa_context_get_state(FContext);
            if (state == PA_CONTEXT_READY) return true;
            if (!PA_CONTEXT_IS_GOOD(state)) return false;
        }
        std::this_thread::sleep_for(PollStep);
    }
    return false;
}

bool TPulseRecordingStream::Play(const TRecordingPlace& place)
{
    Stop();
    if (place.BitsPerSample != 16 || place.Channels < 1 || place.Channels > 2
        || place.SampleRate <= 0 || !Connected())
        return false;
    TLoopLock lock(FLoop);
    FFile.setFileName(place.Path);
    if (!FFile.open(QIODevice::ReadOnly) || !FFile.seek(place.Offset)) {
        FFile.close();
        return false;
    }
    FSample.format = PA_SAMPLE_S16LE;
    FSample.rate = uint32_t(place.SampleRate);
    FSample.channels = uint8_t(place.Channels);
    FLeft = std::min(place.Bytes, FFile.size() - place.Offset);
    FLeft -= FLeft % qint64(pa_frame_size(&FSample));
    FAllHandedAt = Clock::now();
    FRanOut = false;
    FFinished = false;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    FStream = pa_stream_new_with_proplist(FContext, "Tune", &FSample, nullptr, properties);
    pa_proplist_free(properties);
    if (!FStream) {
        FFile.close();
        return false;
    }
    pa_stream_set_write_callback(FStream, &StreamWrite, this);
    pa_stream_set_underflow_callback(FStream, &StreamRanOut, this);
    pa_stream_set_state_callback(FStream, &StreamState, this);
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(
        pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(Buffer).count()), &FSample));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(
            FStream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
        < 0) {
        CloseStream();
        return false;
    }
    return true;
}

// Hands the server what it has room for, read from the file now. Under the lock.
void TPulseRecordingStream::Feed()
{
    if (!FStream || pa_stream_get_state(FStream) != PA_STREAM_READY) return;
    size_t room = pa_stream_writable_size(FStream);
    if (room == size_t(-1)) return;
    const size_t frame = pa_frame_size(&FSample);
    while (room >= frame && FLeft > 0) {
        void* buffer = nullptr;
        size_t bytes = std::min<size_t>(room, size_t(FLeft));
        if (pa_stream_begin_write(FStream, &buffer, &bytes) < 0 || !buffer) return;
        bytes = std::min<size_t>(bytes, size_t(FLeft));
        const qint64 read = FFile.read(static_cast<char*>(buffer), qint64(bytes - bytes % frame));
        if (read <= 0) {
            // The file ended early (or went): what was handed over is the recording.
            pa_stream_cancel_write(FStream);
            FLeft = 0;
            FAllHandedAt = Clock::now();
            break;
        }
        const size_t whole = size_t(read) - size_t(read) % frame;
        const pa_seek_mode_t from = FRanOut ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
        if (whole == 0 || pa_stream_write(FStream, buffer, whole, nullptr, 0, from) < 0) {
            pa_stream_cancel_write(FStream);
            FLeft = 0;
            FAllHandedAt = Clock::now();
            break;
        }
        FRanOut = false;
        FLeft -= qint64(whole);
        room -= whole;
        if (FLeft == 0) FAllHandedAt = Clock::now();
    }
    if (FLeft == 0) {
        // A recording shorter than the server's start threshold starts all the same.
        Unref(pa_stream_trigger(FStream, nullptr, nullptr));
    }
}

void TPulseRecordingStream::CloseStream()
{
    if (FStream) {
        pa_stream_set_write_callback(FStream, nullptr, nullptr);
        pa_stream_set_underflow_callback(FStream, nullptr, nullptr);
        pa_stream_set_state_callback(FStream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(FStream))) pa_stream_disconnect(FStream);
        pa_stream_unref(FStream);
        FStream = nullptr;
    }
    FFile.close();
    FLeft = 0;
}

void TPulseRecordingStream::Stop()
{
    if (!FLoop) return;
    TLoopLock lock(FLoop);
    CloseStream();
    FFinished = false;
}

bool TPulseRecordingStream::Playing() const
{
    if (!FLoop) return false;
    TLoopLock lock(FLoop);
    if (!FStream || FFinished) return false;
    // A server that stops asking never says it ran out: a bound past the buffer's length.
    if (FLeft == 0 && Clock::now() - FAllHandedAt > Buffer + std::chrono::seconds(2)) return false;
    return true;
}

void TPulseRecordingStream::Disconnect()
{
    TLoopLock lock(FLoop);
    CloseStream();
    if (FContext) {
        pa_context_disconnect(FContext);
        pa_context_unref(FContext);
        FContext = nullptr;
    }
}

// The callbacks run on the library's thread with its lock held.

void TPulseRecordingStream::StreamWrite(pa_stream*, size_t, void* self)
{
    static_cast<TPulseRecordingStream*>(self)->Feed();
}

void TPulseRecordingStream::StreamRanOut(pa_stream*, void* self)
{
    auto* recording = static_cast<TPulseRecordingStream*>(self);
    // Running out after the last byte is the end; before it, a late feed on a busy machine.
    if (recording->FLeft == 0)
        recording->FFinished = true;
    else
        recording->FRanOut = true;
}

void TPulseRecordingStream::StreamState(pa_stream* stream, void* self)
{
    auto* recording = static_cast<TPulseRecordingStream*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY)
        recording->Feed();
    else if (!PA_STREAM_IS_GOOD(state))
        recording->FFinished = true;
}

bool HasDevice() { return DeviceReady; }

TSoundStream* NewStream() { return new TPulseSoundStream; }

TRecordingStream* NewRecordingStream() { return new TPulseRecordingStream; }

const TSoundOutputModule Module { &HasDevice, &NewStream, &NewRecordingStream };

} // namespace

} // namespace quorvane

extern "C" __attribute__((visibility("default"))) const quorvane::TSoundOutputModule*
QuorvaneSoundOutput()
{
    return &quorvane::Module;
}
