// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/wav.h"

#include <QByteArray>

#include <chrono>
#include <memory>

namespace rytm {

// A sound that waits longer than this (for its file to be decoded, or for the output to
// come up) is dropped rather than heard late.
inline constexpr auto Sound_Stale_After = std::chrono::milliseconds(500);

// Where the sound player's samples go: the system's sound service. The player and the
// game know only this; another system's service is another class behind it.
class Sound_Output {
public:
    virtual ~Sound_Output() = default;

    // Starts connecting in the background if no connection stands or is being made.
    virtual void Open() = 0;

    // The device to play to, by the service's name; empty for its default.
    virtual void Set_Sink(const QByteArray &name) = 0;

    // Plays `sound` from its start at once, cutting off the sound that plays; a sound
    // requested before the output is up starts as soon as it is, unless it has gone stale
    // since `requested`, when the game asked for it (its file may have been read after
    // that). Null: silence.
    virtual void Play(std::shared_ptr<const Pcm> sound, std::chrono::steady_clock::time_point requested) = 0;

    // Whether the output is up and can play (what tests wait for).
    virtual bool Ready() const = 0;

protected:
    Sound_Output() = default;
    Sound_Output(const Sound_Output &) = delete;
    Sound_Output &operator=(const Sound_Output &) = delete;
};

// The output of this system (PulseAudio).
std::unique_ptr<Sound_Output> Make_Sound_Output();

} // namespace rytm
