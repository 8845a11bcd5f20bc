// SPDX-License-Identifier: GPL-3.0-or-later
// Which presses of a key are the child's own and which are the repeats of a key held
// down. The toolkit flags the repeats it recognises, but on X11 it tells a repeat only by
// the press that follows a release at once, and a press that has not reached it yet when
// it looks makes a real release and a real press of one pair. The events' own times tell
// them apart: a finger takes far longer than a few milliseconds to come down again.
#pragma once

#include <cstdint>

namespace rytm {

// A press this many milliseconds or less after the same key's release is a repeat.
constexpr std::uint64_t Repeat_Gap_Ms = 10;

class Held_Keys {
public:
    // Whether a press of `key` at `time` (the event's time in ms; 0 when it carries none,
    // then only the flag tells) is a new press of the key, rather than a repeat.
    bool Press(int key, std::uint64_t time, bool flagged_repeat) const;
    void Release(int key, std::uint64_t time);

private:
    int Released_Key = 0;
    std::uint64_t Released_At = 0;
    bool Released = false;
};

} // namespace rytm
