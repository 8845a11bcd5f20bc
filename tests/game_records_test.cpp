// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_records.h"

#include <gtest/gtest.h>

using namespace rytm;

// Clearing the level forgets the loaded preset and every best result.
TEST(GameRecords, ClearLevel)
{
    R_Level_Game level{};
    level.T_Level = 7;
    level.B_Level = 3;
    level.S_Level = 10;
    level.Group = 2;
    level.Neighboring = 2;
    level.Show_Question = level.While_Question = true;
    level.MultiSets.Count = 3;
    level.Result_Level[9] = 12;
    // Each value set above differs from its cleared one, so a field that Clear_Level skipped would
    // fail its check below.
    Clear_Level(level);
    EXPECT_EQ(level.T_Level, 0);
    EXPECT_EQ(level.B_Level, 0);
    EXPECT_EQ(level.S_Level, 0);
    EXPECT_EQ(level.Group, -1);
    EXPECT_EQ(level.MultiSets.Count, -1);
    for (int slot : level.MultiSets.Set_MS)
        EXPECT_EQ(slot, -1);
    EXPECT_FALSE(level.Show_Question);
    EXPECT_FALSE(level.While_Question);
    EXPECT_EQ(level.Neighboring, 0);
    for (int result : level.Result_Level)
        EXPECT_EQ(result, 193);
}

// A reset leaves no game: every slot unset, every place covered and free, only the sentinel set.
TEST(GameRecords, ResetValues)
{
    R_Game_Data data;
    data.Game.State = 3;
    data.Game.Answer[2] = 40;
    data.Game.No_Answer = 2;
    data.Game.Count_NoHide = 17;
    data.Game.Offset = 12;
    data.Game.Show_Question = true;
    data.Game.Sequence = Tab_Sequence[100];
    // Both ends of the range are dirtied except -2, which must come out of the reset set.
    data.T_Border_Visb[0] = data.T_Border_Visb[193] = data.T_Border_Visb[-1] = true;
    // Blocking the neighbours of place 0 or 191 writes to -1 or 192, so these guard slots have to
    // be cleared too.
    data.T_Border_Used[-1] = data.T_Border_Used[192] = true;
    data.T_Border_Pict[191] = 5;
    data.T_Mixed[0] = 1;
    data.No_Error = false;
    data.Show_Mod = 1;
    data.Show_Pos = 3;

    Reset_Game_Record(data.Game);
    // The call above receives only data.Game, so the arrays, No_Error, Show_Mod and Show_Pos are
    // left to this one.
    Reset_Game_Arrays(data);

    const R_Game &g = data.Game;
    EXPECT_EQ(g.State, Game_State::None);
    // Offset is -1 only while idle: a started game has 0, so code that turns it into a cell index
    // must clamp it first.
    for (int field : {g.Nr_MultiSet, g.Group, g.From, g.Count, g.Nr_Sequence, g.Rec_Sequences.From,
                      g.Rec_Sequences.Count, g.Offset, g.Pos_16, g.No_Answer, g.Sequence.Count, g.Sequence.Period})
        EXPECT_EQ(field, -1);
    EXPECT_TRUE(g.Sequence.Sequence.view().empty());
    EXPECT_TRUE(g.Sequence.Collection.view().empty());
    EXPECT_TRUE(g.Sequence.MultiSet.view().empty());
    EXPECT_FALSE(g.Show_Question);
    for (int a : g.Answer)
        EXPECT_EQ(a, No_Question);
    EXPECT_EQ(g.Count_NoHide, 0);

    // The braced list of pointers compiles only while all six arrays have the same type; one of
    // another length needs its own loop.
    for (const auto *slots : {&data.T_Set_Pikto, &data.T_Mixed, &data.T_Collection, &data.T_Sequece,
                              &data.T_Sound, &data.T_Convert})
        for (int v : *slots)
            EXPECT_EQ(v, -1);
    for (int p = -2; p <= 193; ++p)
        EXPECT_EQ(data.T_Border_Visb[p], p == -2) << "place " << p;
    for (int p = -1; p <= 192; ++p)
        EXPECT_FALSE(data.T_Border_Used[p]) << "place " << p;
    for (int p = 0; p < Place_Count; ++p) {
        EXPECT_EQ(data.T_Border_Pict[static_cast<std::size_t>(p)], -1);
        EXPECT_EQ(data.T_Border_Sound[static_cast<std::size_t>(p)], -1);
    }
    EXPECT_TRUE(data.No_Error);
    EXPECT_EQ(data.Show_Mod, 0);
    EXPECT_EQ(data.Show_Pos, 0);
}

#ifndef NDEBUG
// The guarded flag arrays refuse an index outside their range in debug builds.
TEST(GameRecordsDeathTest, RangeArrayCatchesStrayIndex)
{
    // This style runs the death test in a freshly started process instead of a bare fork, which is
    // unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Range_Array<bool, -2, 193> flags;
    // 194 and -3 are the nearest indices outside -2..193, so a bound that is off by one is caught
    // at either end.
    EXPECT_DEATH(flags[194] = true, "");
    EXPECT_DEATH(flags[-3] = true, "");
}
#endif
