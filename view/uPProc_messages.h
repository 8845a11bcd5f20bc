// SPDX-License-Identifier: GPL-3.0-or-later
// Module uPProc: the two boxes that explain why the program will not run on this
// display.
#pragma once

#include <QString>

#include <functional>

class QMessageBox;

namespace rytm {

// Modes of Msg_Resolution: the program goes on, or it will not run.
constexpr int Resolution_Tolerated = 0;
constexpr int Resolution_Refused = 1;

// The texts of the two boxes; empty for a mode Msg_Resolution does not know.
QString Resolution_Text(int dpi, int mode);
QString Screen_Size_Text(int screen_width, int screen_height, int program_width, int program_height);

// A modal box with no owner, no icon and an OK button; returns once it is closed.
// Msg_Resolution shows nothing for an unknown mode.
void Msg_Resolution(int dpi, int mode);
void Msg_Screen_Size(int screen_width, int screen_height, int program_width, int program_height);

// Tests see each box, built and ready, instead of waiting on it.
using Message_Box_Hook = std::function<void(QMessageBox &box)>;
void Set_Message_Box_Hook(Message_Box_Hook hook);

} // namespace rytm
