// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/wav.h"

#include <QByteArray>

#include <memory>

namespace rytm {

// One PulseAudio playback stream, kept open from the first use to the end, fed by a
// thread of libpulse's own: the current sound's samples, silence otherwise. A sound is
// written straight over the stream's queue at the point the server reads next, so it is
// heard after the sink's own short latency, never after a queue or a new stream. No
// server, a server that goes away, or one that refuses the stream: silence, and a new
// connection is tried on a later request (at most once a second).
class Sound_Output {
public:
    Sound_Output();
    ~Sound_Output();
    Sound_Output(const Sound_Output &) = delete;
    Sound_Output &operator=(const Sound_Output &) = delete;

    // Starts connecting in the background if no connection stands or is being made.
    void Open();

    // The sink to play to, by name; empty for the server's default. A change moves the
    // stream.
    void Set_Sink(const QByteArray &name);

    // Plays `sound` from its start at once, cutting off the sound that plays; a sound
    // requested before the stream is up starts as soon as it is. Null: silence.
    void Play(std::shared_ptr<const Pcm> sound);

    // Whether the stream is up and playing (what tests wait for).
    bool Ready() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace rytm
