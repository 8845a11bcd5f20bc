// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rytm {

// The program: application object, main window, splash and message loop.
int Run_Program(int argc, char **argv);

} // namespace rytm
