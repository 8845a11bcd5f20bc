// SPDX-License-Identifier: GPL-3.0-or-later
// The output on PulseAudio: one playback stream, kept open from the first use to the
// end, fed by a thread of libpulse's own. A sound is written straight over the stream's
// queue at the point the server reads next, so it is heard after the sink's own short
// latency, never after a queue or a new stream. A second after a sound has ended, once
// the queue holds only silence, the stream is corked, so that the server can let the
// sound card sleep; the next sound uncorks it. No server, a server that goes away, or
// one that refuses the stream: silence, and a new connection is tried on a later
// request (at most once a second).
//
// Why PulseAudio's own API: the server's queue can be overwritten from its read point
// (the lowest latency a new sound can have), the buffer sizes are ours to choose, and
// the connection's thread is started and stopped here, so nothing of it outlives the
// window.
#include "assets/sound_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace rytm {

namespace {

using Clock = std::chrono::steady_clock;

// How much the server keeps queued ahead of the sink, and in how small steps it asks
// for more. The sink's latency follows from these (the stream asks for it to be
// adjusted), and a new sound is heard after about that latency.
constexpr pa_usec_t Queue_Us = 40'000;
constexpr pa_usec_t Request_Us = 10'000;
// What a request writes over the queue at once: more than the queue, so nothing of the
// sound it replaces is left behind.
constexpr pa_usec_t Replace_Us = 100'000;
// How long the stream stays awake after a sound has ended: sounds that follow one
// another (the end show's every 500 ms, quick play) find it running, and it sleeps only
// when the game has gone quiet.
constexpr pa_usec_t Idle_Hold_Us = 1'000'000;
// A new connection is tried at most this often while there is none.
constexpr auto Retry_Interval = std::chrono::seconds(1);

constexpr pa_sample_spec Stream_Format = {PA_SAMPLE_S16LE, Output_Rate, Output_Channels};

class Loop_Lock {
public:
    explicit Loop_Lock(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Loop_Lock() { pa_threaded_mainloop_unlock(loop_); }
    Loop_Lock(const Loop_Lock &) = delete;
    Loop_Lock &operator=(const Loop_Lock &) = delete;

private:
    pa_threaded_mainloop *loop_;
};

// Everything below runs with the loop's lock held: either on the loop's thread (the
// callbacks) or on the caller's after taking it.
class Pulse_Output final : public Sound_Output {
public:
    Pulse_Output() = default;
    ~Pulse_Output() override;
    void Open() override;
    void Set_Sink(const QByteArray &name) override;
    void Play(std::shared_ptr<const Pcm> sound, Clock::time_point requested) override;
    bool Ready() const override;

private:
    pa_threaded_mainloop *Loop = nullptr;
    pa_context *Context = nullptr;
    pa_stream *Stream = nullptr;
    QByteArray Sink;
    bool Tried = false;
    Clock::time_point Last_Attempt;

    std::shared_ptr<const Pcm> Sound; // playing, or waiting for the stream
    std::size_t Next = 0;             // its next sample to write
    Clock::time_point Requested;
    bool Corked = true;               // the stream starts corked, and sleeps when idle
    std::size_t Idle_Bytes = 0;       // silence written since the last sample of a sound

    bool Start_Loop()
    {
        if (Loop)
            return true;
        Loop = pa_threaded_mainloop_new();
        if (Loop && pa_threaded_mainloop_start(Loop) < 0) {
            pa_threaded_mainloop_free(Loop);
            Loop = nullptr;
        }
        return Loop != nullptr;
    }

    void Connect()
    {
        if (Context) {
            if (PA_CONTEXT_IS_GOOD(pa_context_get_state(Context))) {
                // A stream the server ended (its sink went away, say) is opened anew.
                if (Stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(Stream)))
                    Drop_Stream();
                if (!Stream && pa_context_get_state(Context) == PA_CONTEXT_READY)
                    Open_Stream();
                return;
            }
            if (Clock::now() - Last_Attempt < Retry_Interval)
                return;
            Drop_Context();
        } else if (Tried && Clock::now() - Last_Attempt < Retry_Interval) {
            return;
        }
        Tried = true;
        Last_Attempt = Clock::now();
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Rytmownik");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
        Context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(Loop), "Rytmownik", props);
        pa_proplist_free(props);
        if (!Context)
            return;
        pa_context_set_state_callback(Context, &Pulse_Output::Context_State, this);
        // Never start a server of our own: a machine without one stays silent.
        if (pa_context_connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Drop_Context();
    }

    void Open_Stream()
    {
        Stream = pa_stream_new(Context, "Efekty dźwiękowe", &Stream_Format, nullptr);
        if (!Stream)
            return;
        pa_stream_set_state_callback(Stream, &Pulse_Output::Stream_State, this);
        pa_stream_set_write_callback(Stream, &Pulse_Output::Stream_Write, this);
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(pa_usec_to_bytes(Queue_Us, &Stream_Format));
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(pa_usec_to_bytes(Request_Us, &Stream_Format));
        attr.fragsize = std::uint32_t(-1);
        // A sink chosen by name is kept to: when it goes, the stream ends, and a later
        // request opens it again there. The default one follows the server's choice.
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED
                                             | (Sink.isEmpty() ? 0 : PA_STREAM_DONT_MOVE));
        Corked = true;
        if (pa_stream_connect_playback(Stream, Sink.isEmpty() ? nullptr : Sink.constData(), &attr, flags, nullptr,
                                       nullptr)
            < 0)
            Drop_Stream();
    }

    void Drop_Stream()
    {
        if (!Stream)
            return;
        pa_stream_set_state_callback(Stream, nullptr, nullptr);
        pa_stream_set_write_callback(Stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(Stream)))
            pa_stream_disconnect(Stream);
        pa_stream_unref(Stream);
        Stream = nullptr;
    }

    void Drop_Context()
    {
        Drop_Stream();
        if (!Context)
            return;
        pa_context_set_state_callback(Context, nullptr, nullptr);
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(Context)))
            pa_context_disconnect(Context);
        pa_context_unref(Context);
        Context = nullptr;
    }

    bool Stream_Ready() const { return Stream && pa_stream_get_state(Stream) == PA_STREAM_READY; }

    // Fills `bytes` (whole frames) with the sound from Next on, then silence.
    void Fill(std::int16_t *out, std::size_t bytes)
    {
        const std::size_t samples = bytes / sizeof(std::int16_t);
        std::size_t taken = 0;
        if (Sound && Next < Sound->size()) {
            taken = std::min(samples, Sound->size() - Next);
            std::memcpy(out, Sound->data() + Next, taken * sizeof(std::int16_t));
            Next += taken;
            Idle_Bytes = 0;
        }
        std::fill(out + taken, out + samples, std::int16_t(0));
        Idle_Bytes += (samples - taken) * sizeof(std::int16_t);
        if (Sound && Next >= Sound->size())
            Sound.reset();
    }

    // Writes the start of the current sound over whatever the server holds unread.
    void Replace_Queue()
    {
        const std::size_t bytes = pa_usec_to_bytes(Replace_Us, &Stream_Format);
        Pcm chunk(bytes / sizeof(std::int16_t));
        Idle_Bytes = 0; // the queue is this chunk alone now
        Fill(chunk.data(), bytes);
        pa_stream_write(Stream, chunk.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE_ON_READ);
    }

    void Cork(bool cork)
    {
        if (cork == Corked)
            return;
        Corked = cork;
        if (pa_operation *op = pa_stream_cork(Stream, cork ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(op);
    }

    // The current sound from its start, waking the stream; silence asked of a sleeping
    // stream leaves it asleep.
    void Start_Sound()
    {
        if (!Sound && Corked)
            return;
        Cork(false);
        Replace_Queue();
    }

    // Whether the stream may sleep: no sound for the hold time, and the server's queue
    // holds nothing but silence (it never holds more than its target length when it asks
    // for more, so that much silence written last is all it has).
    bool Drained() const
    {
        const pa_buffer_attr *attr = pa_stream_get_buffer_attr(Stream);
        const std::size_t queue = attr ? attr->tlength : pa_usec_to_bytes(Queue_Us, &Stream_Format);
        return !Sound && Idle_Bytes >= queue + pa_usec_to_bytes(Idle_Hold_Us, &Stream_Format);
    }

    static void Context_State(pa_context *context, void *self)
    {
        auto *d = static_cast<Pulse_Output *>(self);
        if (pa_context_get_state(context) == PA_CONTEXT_READY && !d->Stream)
            d->Open_Stream();
        // A failed connection is left as it is: the next request drops it and, in
        // time, tries again.
    }

    static void Stream_State(pa_stream *stream, void *self)
    {
        auto *d = static_cast<Pulse_Output *>(self);
        if (pa_stream_get_state(stream) != PA_STREAM_READY || !d->Sound)
            return;
        if (Clock::now() - d->Requested > Sound_Stale_After)
            d->Sound.reset();
        else
            d->Start_Sound();
    }

    static void Stream_Write(pa_stream *stream, std::size_t bytes, void *self)
    {
        auto *d = static_cast<Pulse_Output *>(self);
        if (d->Drained()) {
            d->Cork(true);
            return;
        }
        void *data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        size = std::min(size, bytes) / pa_frame_size(&Stream_Format) * pa_frame_size(&Stream_Format);
        d->Fill(static_cast<std::int16_t *>(data), size);
        pa_stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE);
    }
};

Pulse_Output::~Pulse_Output()
{
    if (!Loop)
        return;
    {
        Loop_Lock lock(Loop);
        Drop_Context();
    }
    // Joins the loop's thread: nothing of the connection runs after this.
    pa_threaded_mainloop_stop(Loop);
    pa_threaded_mainloop_free(Loop);
}

void Pulse_Output::Open()
{
    if (!Start_Loop())
        return;
    Loop_Lock lock(Loop);
    Connect();
}

void Pulse_Output::Set_Sink(const QByteArray &name)
{
    if (!Start_Loop())
        return;
    Loop_Lock lock(Loop);
    if (name == Sink)
        return;
    Sink = name;
    Drop_Stream();
    if (Context && pa_context_get_state(Context) == PA_CONTEXT_READY)
        Open_Stream();
}

void Pulse_Output::Play(std::shared_ptr<const Pcm> sound, Clock::time_point requested)
{
    if (!Start_Loop())
        return;
    Loop_Lock lock(Loop);
    Connect();
    Sound = std::move(sound);
    Next = 0;
    Requested = requested;
    if (Stream_Ready())
        Start_Sound();
}

bool Pulse_Output::Ready() const
{
    if (!Loop)
        return false;
    Loop_Lock lock(Loop);
    return Stream_Ready();
}

} // namespace

std::unique_ptr<Sound_Output> Make_Sound_Output()
{
    return std::make_unique<Pulse_Output>();
}

} // namespace rytm
