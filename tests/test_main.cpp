// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/language.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Widget tests run the real window; without a display they draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // The program's own application object: its message hook and error route are
    // part of what the window tests see.
    rytm::T_Application app(argc, argv);
    // Polish, as the program starts without a choice: its counts in their plural forms.
    const rytm::Language_Scope language(rytm::Language::Polish);
    return RUN_ALL_TESTS();
}
