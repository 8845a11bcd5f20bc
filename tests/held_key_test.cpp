// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a child's presses from the repeats of a key held down, by the events' own times.
#include "view/held_key.h"

#include <Qt>

#include <gtest/gtest.h>

#include <cstdint>

using namespace rytm;

// A press is a repeat when the toolkit flags it, or when it comes no more than a few
// milliseconds after the same key's release; a press after a real pause, of another key,
// or without a time of its own, is the child's.
TEST(Held_Keys, A_Press_At_Once_After_Its_Release_Is_A_Repeat)
{
    struct Case {
        const char *What;
        int Released;          // the key released before, 0: none
        std::uint64_t Released_At;
        std::uint64_t Pressed_At; // of Space
        bool Flagged;
        bool New_Press;
    };
    const Case cases[] = {
        {"the first press", 0, 0, 5000, false, true},
        {"a repeat the toolkit flags", Qt::Key_Space, 5000, 5000, true, false},
        {"a repeat the toolkit missed, at the same time", Qt::Key_Space, 5000, 5000, false, false},
        {"a repeat the toolkit missed, 1 ms on", Qt::Key_Space, 5000, 5001, false, false},
        {"the gap's end", Qt::Key_Space, 5000, 5000 + Repeat_Gap_Ms, false, false},
        {"a quick second press", Qt::Key_Space, 5000, 5000 + Repeat_Gap_Ms + 1, false, true},
        {"a real pause", Qt::Key_Space, 5000, 5300, false, true},
        {"another key's release", Qt::Key_Return, 5000, 5001, false, true},
        {"events without a time", Qt::Key_Space, 0, 0, false, true},
        {"a clock that went back", Qt::Key_Space, 5000, 4000, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Held_Keys held;
        if (c.Released)
            held.Release(c.Released, c.Released_At);
        EXPECT_EQ(held.Press(Qt::Key_Space, c.Pressed_At, c.Flagged), c.New_Press);
    }
}
