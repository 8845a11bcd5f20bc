// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/level_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace rytm;

namespace {

// Cuts the item into fields of Group_Field_Width characters and reads each as a number. std::stoi
// skips the leading spaces, so "    5    7" gives 5 and 7, but a field with no digits would throw.
std::vector<int> parse_ids(std::string_view item)
{
    std::vector<int> ids;
    // The bound admits whole fields only: a short remainder at the end is dropped without a word,
    // which is why GroupItems checks the item's length on its own.
    for (std::size_t at = 0; at + Group_Field_Width <= item.size(); at += Group_Field_Width)
        ids.push_back(std::stoi(std::string(item.substr(at, Group_Field_Width))));
    return ids;
}

} // namespace

// Each level number resolves to the group, questions mode and neighbour rule of its row.
TEST(LevelTables, LevelPresets)
{
    struct Row {
        int Group;
        bool Show;
        int Neighboring;
    };
    // Indexed by level from 0. Levels 0..6 show the question and have a neighbour rule of 1 to 3;
    // levels 7..13 have false and 0.
    const Row rows[Level_Count] = {{0, true, 3},  {0, true, 3},  {1, true, 2},  {1, true, 1},  {2, true, 1},
                                   {2, true, 1},  {4, true, 3},  {0, false, 0}, {0, false, 0}, {1, false, 0},
                                   {1, false, 0}, {2, false, 0}, {2, false, 0}, {3, false, 0}};
    for (int s = 0; s < Level_Count; ++s) {
        SCOPED_TRACE("level " + std::to_string(s));
        const R_Level_Game &row = Tab_Level_Game[static_cast<std::size_t>(s)];
        EXPECT_EQ(row.Group, rows[s].Group);
        EXPECT_EQ(row.Show_Question, rows[s].Show);
        // Compared with the same column as Show_Question, so the two flags must agree on every
        // row.
        EXPECT_EQ(row.While_Question, rows[s].Show);
        EXPECT_EQ(row.Neighboring, rows[s].Neighboring);
        EXPECT_EQ(row.T_Level, 0);
        EXPECT_EQ(row.B_Level, 0);
        EXPECT_EQ(row.S_Level, 0);
        EXPECT_EQ(row.MultiSets, R_MultiSets{});
        // The extra parentheses keep the comma of the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ(row.Result_Level, (std::array<int, Level_Count>{}));
    }
}

// The class slots of each level: the listed classes, then -1 up to slot 31.
TEST(LevelTables, MultiSets)
{
    // Each row is the count, then the listed classes. The count is written out because it can't be
    // taken from the list: level 7 has count 0 yet lists class 4. Level 13 lists 32 classes and
    // leaves no slot at -1.
    const std::vector<std::pair<int, std::vector<int>>> rows = {
        {1, {1}}, {1, {3}}, {1, {8}}, {2, {9, 14}}, {3, {11, 16, 19}}, {1, {58}}, {1, {0}},
        {0, {4}}, {1, {2}}, {1, {6}}, {2, {24, 28}}, {1, {38}}, {3, {40, 43, 46}},
        {32, {15, 16, 17, 18, 20, 21, 23, 24, 25, 26, 27, 28, 32, 35, 36, 37,
              38, 39, 40, 41, 42, 45, 46, 49, 50, 51, 52, 54, 55, 56, 57, 58}},
    };
    int level13_patterns = 0;
    for (int s = 0; s < Level_Count; ++s) {
        SCOPED_TRACE("level " + std::to_string(s));
        const R_MultiSets &row = Tab_MultiSets[static_cast<std::size_t>(s)];
        const auto &[count, listed] = rows[static_cast<std::size_t>(s)];
        EXPECT_EQ(row.Count, count);
        for (int slot = 0; slot < Class_Slots; ++slot) {
            // For level 4, slots 0..2 expect 11, 16 and 19, and slot 3 onward expects Not_Set.
            const int expected = slot < static_cast<int>(listed.size()) ? listed[static_cast<std::size_t>(slot)] : Not_Set;
            EXPECT_EQ(row.Set_MS[static_cast<std::size_t>(slot)], expected) << "slot " << slot;
        }
        // No level draws a pattern of more than 7 letters, so sound ids stay within 0..16.
        for (int c : listed) {
            // From is the index of the class's first row in Tab_Sequence. Only that row's letter
            // count is checked, so it has to stand for the whole class.
            const R_Sequence &first = Tab_Sequence[static_cast<std::size_t>(Tab_Record_Sequences[static_cast<std::size_t>(c)].From)];
            EXPECT_LE(first.Count, 7);
            if (s == 13)
                level13_patterns += Tab_Record_Sequences[static_cast<std::size_t>(c)].Count;
        }
    }
    // The sum of the sequence counts of level 13's 32 classes; adding, removing or resizing one of
    // them changes it.
    EXPECT_EQ(level13_patterns, 2423);
}

// Question bands: n questions, each band inside places 0..179 and at least one place wide.
TEST(LevelTables, Questions)
{
    using Bands = std::vector<std::pair<int, int>>;
    // Each pair is the first place and the number of places, so {10, 5} covers 10..14. Within a
    // level each band starts where the one before it ends.
    const std::vector<std::pair<int, Bands>> rows = {
        {3, {{1, 4}, {5, 5}, {10, 5}}},
        {3, {{0, 8}, {8, 8}, {16, 8}}},
        {3, {{0, 10}, {10, 20}, {30, 50}}},
        {3, {{0, 10}, {10, 20}, {30, 50}}},
        {3, {{0, 10}, {10, 20}, {30, 50}}},
        {3, {{0, 10}, {10, 20}, {30, 50}}},
        {1, {{0, 1}}},
        {3, {{0, 10}, {10, 20}, {30, 50}}},
        {3, {{0, 10}, {10, 20}, {30, 150}}},
        {3, {{0, 10}, {10, 20}, {30, 150}}},
        {3, {{0, 10}, {10, 20}, {30, 150}}},
        {4, {{0, 10}, {10, 20}, {30, 50}, {80, 60}}},
        {4, {{0, 10}, {10, 20}, {30, 50}, {80, 60}}},
        {5, {{20, 40}, {60, 40}, {100, 20}, {120, 20}, {140, 40}}},
    };
    for (int s = 0; s < Level_Count; ++s) {
        SCOPED_TRACE("level " + std::to_string(s));
        const R_Questions &row = Tab_Questions[static_cast<std::size_t>(s)];
        const auto &[n, bands] = rows[static_cast<std::size_t>(s)];
        // A wrong count ends the whole test here, before bands beyond the row's count are
        // compared; later levels are then not checked.
        ASSERT_EQ(row.Count, n);
        for (int i = 0; i < n; ++i) {
            const R_Question_Band &b = row.Bands[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::make_pair(b.Base, b.Range), bands[static_cast<std::size_t>(i)]);
            EXPECT_GE(b.Range, 1);
            // Base is itself one of the Range places, hence the -1: {140, 40} ends at 179, exactly
            // on the limit.
            EXPECT_LE(b.Base + b.Range - 1, 179);
        }
    }
    // The unread tail of the warm-up rows 2..5 still holds the pairs the table lists.
    EXPECT_EQ(Tab_Questions[2].Bands[4].Base, 120);
    // Row 2 counts three bands, so index 4 lies past its count and the loop above never compares
    // it.
    EXPECT_EQ(Tab_Questions[2].Bands[4].Range, 60);
}

// Every mixing row is a permutation of 0..k-1, unused entries -1; with two letters every row is (1, 0).
TEST(LevelTables, MixRowsArePermutations)
{
    for (int k = 1; k <= Max_Letters; ++k)
        for (int row = 0; row < Mix_Rows; ++row) {
            const auto &mix = Tab_Mix(k, row);
            // A sorted copy of the first k entries must read 0, 1, 2 and so on: {2, 3, 0, 1}
            // passes, while a repeated or missing index shows up as a mismatch.
            std::vector<int> used(mix.begin(), mix.begin() + k);
            std::sort(used.begin(), used.end());
            for (int i = 0; i < k; ++i)
                EXPECT_EQ(used[static_cast<std::size_t>(i)], i) << "k=" << k << " row=" << row;
            for (int i = k; i < Max_Letters; ++i)
                EXPECT_EQ(mix[static_cast<std::size_t>(i)], Not_Set);
            // The permutation check alone would also accept (0, 1), which leaves two letters in
            // place; this pins the swap.
            if (k == 2) {
                EXPECT_EQ(std::vector<int>(mix.begin(), mix.begin() + 2), (std::vector<int>{1, 0}));
            }
        }
}

// The mixing rows, row by row as the design lists them for k = 1..8 letters.
TEST(LevelTables, MixRowsAsListed)
{
    // The outer index is k - 1, the inner one the mixing row. Rows may repeat, as rows 0 and 1 do
    // for six letters.
    const std::vector<std::vector<int>> rows[Max_Letters] = {
        {{0}, {0}, {0}},
        {{1, 0}, {1, 0}, {1, 0}},
        {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}},
        {{2, 3, 0, 1}, {1, 2, 3, 0}, {3, 0, 1, 2}},
        {{4, 2, 1, 0, 3}, {3, 2, 1, 4, 0}, {1, 3, 4, 0, 2}},
        {{3, 2, 1, 0, 5, 4}, {3, 2, 1, 0, 5, 4}, {1, 3, 2, 5, 4, 0}},
        {{3, 2, 1, 0, 6, 5, 4}, {6, 3, 2, 1, 0, 5, 4}, {1, 3, 6, 2, 5, 4, 0}},
        {{3, 2, 1, 0, 7, 6, 5, 4}, {7, 6, 3, 2, 1, 0, 5, 4}, {1, 3, 6, 2, 5, 7, 4, 0}},
    };
    for (int k = 1; k <= Max_Letters; ++k)
        for (int row = 0; row < Mix_Rows; ++row) {
            const auto &mix = Tab_Mix(k, row);
            // Compares the order of the first k entries only; the -1 filling after them is covered
            // by MixRowsArePermutations.
            EXPECT_EQ(std::vector<int>(mix.begin(), mix.begin() + k), rows[k - 1][static_cast<std::size_t>(row)])
                << "k=" << k << " row=" << row;
        }
}

// The group items parse, field by field, to the id lists; the names follow them.
TEST(LevelTables, GroupItems)
{
    // Order and repeats count: 855 stands before 851 in group 2, and group 4 is the same id eight
    // times, so neither sorting nor removing duplicates keeps the match.
    const std::vector<std::vector<int>> groups = {
        {5, 7, 13, 29, 77, 145, 161, 293, 299, 339, 341, 649, 707, 989, 1005, 1035, 1361, 1419, 1511, 1517},
        {25, 57, 67, 73, 87, 95, 141, 247, 295, 373, 375, 393, 395, 481, 543, 659, 815, 833, 839, 885,
         917, 931, 991, 995, 1165, 1171, 1191, 1223, 1321, 1611},
        {53, 107, 179, 229, 285, 349, 351, 355, 363, 369, 389, 479, 503, 509, 519, 521, 523, 527, 545,
         573, 585, 611, 627, 651, 679, 699, 719, 721, 731, 765, 841, 855, 851, 887, 929, 939, 1095, 1123,
         1185, 1227, 1245, 1319, 1327, 1359, 1381, 1491, 1497, 1501, 1505, 1539, 1541, 1575, 1599, 1639, 1651},
        {1007, 1009, 1011, 1013, 1015, 1017, 1019, 1021, 1023, 1025},
        {337, 337, 337, 337, 337, 337, 337, 337},
    };
    for (int g = 0; g < Group_Count; ++g) {
        const std::string_view item = Tab_Group_Items[static_cast<std::size_t>(g)];
        EXPECT_EQ(item.size() % Group_Field_Width, 0u) << "group " << g;
        EXPECT_EQ(parse_ids(item), groups[static_cast<std::size_t>(g)]) << "group " << g;
        EXPECT_GE(groups[static_cast<std::size_t>(g)].size(), 8u);
    }
    // Parsing ignores the padding, so the raw text is compared too: ids are right-aligned in
    // fields of five characters.
    EXPECT_EQ(Tab_Group_Items[0].substr(0, 10), "    5    7");
    EXPECT_EQ(Tab_Group_Items[1].substr(Tab_Group_Items[1].size() - 5), " 1611");
    const std::vector<std::string_view> names = {"Owoce", "Warzywa", "Zwierzęta", "Postać chłopca i dziewczynki", "Bim"};
    // The names share the table with the id lists, in its second half: the name of group g is at
    // Group_Count + g.
    for (int g = 0; g < Group_Count; ++g)
        EXPECT_EQ(Tab_Group_Items[static_cast<std::size_t>(Group_Count + g)], names[static_cast<std::size_t>(g)]);
    EXPECT_EQ(Tab_Level_Hints[0], "1. poziom gry piktogramy przedstawiają owoce");
    // The index starts at 0 but the text counts levels from 1, so entry 6 speaks of level 7.
    EXPECT_EQ(Tab_Level_Hints[6], "7. poziom gry piktogramy przedstawiają postacie");
}
