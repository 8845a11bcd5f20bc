// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/held_key.h"

namespace rytm {

bool Held_Keys::Press(int key, std::uint64_t time, bool flagged_repeat) const
{
    if (flagged_repeat)
        return false;
    // Only a press after the release of the same key, by a clock that has not gone back.
    const bool follows_release = time != 0 && Released && Released_Key == key && time >= Released_At;
    return !(follows_release && time - Released_At <= Repeat_Gap_Ms);
}

void Held_Keys::Release(int key, std::uint64_t time)
{
    Released_Key = key;
    Released_At = time;
    Released = true;
}

} // namespace rytm
