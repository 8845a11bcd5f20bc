// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char **argv)
{
    // Widget tests run the real window; without a display they draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // The program's own application object: its message hook and error route are
    // part of what the window tests see.
    rytm::T_Application app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Qt 6.4's PulseAudio backend can abort while the process tears down its static
    // objects (its dispatch thread still runs), on a busy machine now and then. The
    // results are in by now: check for leaks here, with every test's objects gone,
    // and end without that teardown.
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    _exit(result);
}
