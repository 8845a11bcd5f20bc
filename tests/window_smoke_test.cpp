// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/uGame.h"

#include <gtest/gtest.h>

using namespace rytm;

// The window builds with every indexed row filled and each control found by its name.
TEST(Window, RowsAreFilledAndNamed)
{
    T_Form form;
    for (int k = 0; k < Strip_Cells; ++k) {
        ASSERT_NE(form.Strip_Cell[k], nullptr);
        EXPECT_EQ(form.findChild<T_Image *>(QString::asprintf("i_NH_%02d", k)), form.Strip_Cell[k]);
    }
    for (int k = 0; k < Window_Cells; ++k)
        EXPECT_EQ(form.findChild<T_Image *>(QString::asprintf("i_%02d", k)), form.Border_Cell[k]);
    EXPECT_EQ(form.objectName(), QStringLiteral("_Form"));
    EXPECT_EQ(form.Game.State, Game_State::None);
}
