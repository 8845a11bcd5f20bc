// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace rytm {

// The one exception type of the program: every failure of the pictogram store ends
// in one, and its message is what the player is shown.
class Error : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace rytm
