// SPDX-License-Identifier: GPL-3.0-or-later
// Why PulseAudio's own API rather than Qt's audio sink: the server's queue can be
// overwritten from its read point (the lowest latency a new sound can have), the
// buffer sizes are ours to choose, and the connection's thread is started and stopped
// here, so nothing of it outlives the window (Qt's backend keeps a thread of its own
// that can still run while the process tears down).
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
// A new connection is tried at most this often while there is none.
constexpr auto Retry_Interval = std::chrono::seconds(1);
// A sound that waited longer than this for the stream is dropped rather than heard late.
constexpr auto Stale_After = std::chrono::milliseconds(500);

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

} // namespace

// Everything below runs with the loop's lock held: either on the loop's thread (the
// callbacks) or on the caller's after taking it.
struct Sound_Output::Impl {
    pa_threaded_mainloop *Loop = nullptr;
    pa_context *Context = nullptr;
    pa_stream *Stream = nullptr;
    QByteArray Sink;
    bool Tried = false;
    Clock::time_point Last_Attempt;

    std::shared_ptr<const Pcm> Sound; // playing, or waiting for the stream
    std::size_t Next = 0;             // its next sample to write
    Clock::time_point Requested;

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
        pa_context_set_state_callback(Context, &Impl::Context_State, this);
        // Never start a server of our own: a machine without one stays silent.
        if (pa_context_connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Drop_Context();
    }

    void Open_Stream()
    {
        Stream = pa_stream_new(Context, "Efekty dźwiękowe", &Stream_Format, nullptr);
        if (!Stream)
            return;
        pa_stream_set_state_callback(Stream, &Impl::Stream_State, this);
        pa_stream_set_write_callback(Stream, &Impl::Stream_Write, this);
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(pa_usec_to_bytes(Queue_Us, &Stream_Format));
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(pa_usec_to_bytes(Request_Us, &Stream_Format));
        attr.fragsize = std::uint32_t(-1);
        // A sink chosen by name is kept to: when it goes, the stream ends, and a later
        // request opens it again there. The default one follows the server's choice.
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | (Sink.isEmpty() ? 0 : PA_STREAM_DONT_MOVE));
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
        }
        std::fill(out + taken, out + samples, std::int16_t(0));
        if (Sound && Next >= Sound->size())
            Sound.reset();
    }

    // Writes the start of the current sound over whatever the server holds unread.
    void Replace_Queue()
    {
        const std::size_t bytes = pa_usec_to_bytes(Replace_Us, &Stream_Format);
        Pcm chunk(bytes / sizeof(std::int16_t));
        Fill(chunk.data(), bytes);
        pa_stream_write(Stream, chunk.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE_ON_READ);
    }

    static void Context_State(pa_context *context, void *self)
    {
        auto *d = static_cast<Impl *>(self);
        if (pa_context_get_state(context) == PA_CONTEXT_READY && !d->Stream)
            d->Open_Stream();
        // A failed connection is left as it is: the next request drops it and, in
        // time, tries again.
    }

    static void Stream_State(pa_stream *stream, void *self)
    {
        auto *d = static_cast<Impl *>(self);
        if (pa_stream_get_state(stream) == PA_STREAM_READY && d->Sound && d->Next == 0
            && Clock::now() - d->Requested > Stale_After)
            d->Sound.reset();
    }

    static void Stream_Write(pa_stream *stream, std::size_t bytes, void *self)
    {
        auto *d = static_cast<Impl *>(self);
        void *data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        size = std::min(size, bytes) / pa_frame_size(&Stream_Format) * pa_frame_size(&Stream_Format);
        d->Fill(static_cast<std::int16_t *>(data), size);
        pa_stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE);
    }
};

Sound_Output::Sound_Output() : d_(std::make_unique<Impl>()) {}

Sound_Output::~Sound_Output()
{
    if (!d_->Loop)
        return;
    {
        Loop_Lock lock(d_->Loop);
        d_->Drop_Context();
    }
    // Joins the loop's thread: nothing of the connection runs after this.
    pa_threaded_mainloop_stop(d_->Loop);
    pa_threaded_mainloop_free(d_->Loop);
}

void Sound_Output::Open()
{
    if (!d_->Start_Loop())
        return;
    Loop_Lock lock(d_->Loop);
    d_->Connect();
}

void Sound_Output::Set_Sink(const QByteArray &name)
{
    if (!d_->Start_Loop())
        return;
    Loop_Lock lock(d_->Loop);
    if (name == d_->Sink)
        return;
    d_->Sink = name;
    d_->Drop_Stream();
    if (d_->Context && pa_context_get_state(d_->Context) == PA_CONTEXT_READY)
        d_->Open_Stream();
}

void Sound_Output::Play(std::shared_ptr<const Pcm> sound)
{
    if (!d_->Start_Loop())
        return;
    Loop_Lock lock(d_->Loop);
    d_->Connect();
    d_->Sound = std::move(sound);
    d_->Next = 0;
    d_->Requested = Clock::now();
    if (d_->Stream_Ready())
        d_->Replace_Queue();
}

bool Sound_Output::Ready() const
{
    if (!d_->Loop)
        return false;
    Loop_Lock lock(d_->Loop);
    return d_->Stream_Ready();
}

} // namespace rytm
