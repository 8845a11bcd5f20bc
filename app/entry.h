// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

namespace rytm {

class T_Form;

// Whether the program's arguments (the first is the program) ask it to start in full
// screen: "--fullscreen". Other arguments are ignored.
bool Wants_Full_Screen(const QStringList &arguments);

// The program: application object, main window, splash and message loop. A benchmark
// may pass a step to run on the window once the message loop has started.
int Run_Program(int argc, char **argv, const std::function<void(T_Form &)> &started = {});

} // namespace rytm
