// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/level_tables.h"

#include <QtGlobal>

namespace rytm {
namespace {

// A preset row: only the fields a start copies carry values.
constexpr R_Level_Game preset(int group, bool show_question, int neighboring)
{
    // Value-initialising the row gives the fields that are not assigned here the defaults of
    // R_Level_Game. Show_Question and While_Question take the same argument, so a preset cannot
    // set them apart.
    R_Level_Game row{};
    row.Group = group;
    row.Show_Question = show_question;
    row.While_Question = show_question;
    row.Neighboring = neighboring;
    return row;
}

// Count is passed by hand and not taken from the length of the list, because the two may differ:
// classes(0, 4) lists one class but carries a count of 0. When a class is added to a level, the
// first argument has to be raised as well.
template <typename... Classes>
constexpr R_MultiSets classes(int count, Classes... listed)
{
    R_MultiSets row{};
    row.Count = count;
    // The fill has to come before the listed numbers are written. Slots past the list need Not_Set
    // because 0 is itself a class number, used by warm-up 7.
    row.Set_MS.fill(Not_Set);
    // The comma fold below runs left to right, so slots fill in argument order: classes(2, 9, 14)
    // puts 9 in slot 0 and 14 in slot 1. A list longer than Set_MS fails to compile, since the
    // table is a constant expression.
    int slot = 0;
    ((row.Set_MS[static_cast<std::size_t>(slot++)] = listed), ...);
    return row;
}

using Mix_Row = std::array<int, Max_Letters>;
constexpr int _ = Not_Set; // unused tail of a mixing row

// Indexed by k - 1, then by row. The first k entries of a row are a permutation of 0..k-1, so no
// letter is lost or doubled; an edited row must stay one. Rows may coincide: k = 2 has only the
// swap, three times.
constexpr std::array<std::array<Mix_Row, Mix_Rows>, Max_Letters> Mix_Table = {{
    // k = 1, 2
    {{{0, _, _, _, _, _, _, _}, {0, _, _, _, _, _, _, _}, {0, _, _, _, _, _, _, _}}},
    {{{1, 0, _, _, _, _, _, _}, {1, 0, _, _, _, _, _, _}, {1, 0, _, _, _, _, _, _}}},
    // k = 3, 4
    {{{0, 2, 1, _, _, _, _, _}, {1, 0, 2, _, _, _, _, _}, {2, 1, 0, _, _, _, _, _}}},
    {{{2, 3, 0, 1, _, _, _, _}, {1, 2, 3, 0, _, _, _, _}, {3, 0, 1, 2, _, _, _, _}}},
    // k = 5, 6
    {{{4, 2, 1, 0, 3, _, _, _}, {3, 2, 1, 4, 0, _, _, _}, {1, 3, 4, 0, 2, _, _, _}}},
    {{{3, 2, 1, 0, 5, 4, _, _}, {3, 2, 1, 0, 5, 4, _, _}, {1, 3, 2, 5, 4, 0, _, _}}},
    // k = 7, 8
    {{{3, 2, 1, 0, 6, 5, 4, _}, {6, 3, 2, 1, 0, 5, 4, _}, {1, 3, 6, 2, 5, 4, 0, _}}},
    {{{3, 2, 1, 0, 7, 6, 5, 4}, {7, 6, 3, 2, 1, 0, 5, 4}, {1, 3, 6, 2, 5, 7, 4, 0}}},
}};

} // namespace

// Indices 0..6 are the warm-up levels and 7..13 the scored ones, in step with the two tables
// below. The extern declaration in the header gives these constexpr arrays external linkage;
// without it they would be local to this unit.
constexpr std::array<R_Level_Game, Level_Count> Tab_Level_Game = {
    // warm-up levels 1..7: questions at once, neighbour rules eased
    preset(0, true, 3), preset(0, true, 3), preset(1, true, 2), preset(1, true, 1),
    preset(2, true, 1), preset(2, true, 1), preset(4, true, 3),
    // scored levels 1..7: questions after "I know", both neighbours blocked
    preset(0, false, 0), preset(0, false, 0), preset(1, false, 0), preset(1, false, 0),
    preset(2, false, 0), preset(2, false, 0), preset(3, false, 0),
};

constexpr std::array<R_MultiSets, Level_Count> Tab_MultiSets = {
    // warm-up levels 1..7
    classes(1, 1), classes(1, 3), classes(1, 8), classes(2, 9, 14), classes(3, 11, 16, 19),
    classes(1, 58), classes(1, 0),
    // scored levels 1..6 (a count of 0 draws slot 0)
    classes(0, 4), classes(1, 2), classes(1, 6), classes(2, 24, 28), classes(1, 38),
    classes(3, 40, 43, 46),
    // scored level 7 mixes 32 classes
    classes(32, 15, 16, 17, 18, 20, 21, 23, 24, 25, 26, 27, 28, 32, 35, 36, 37, 38, 39, 40, 41,
            42, 45, 46, 49, 50, 51, 52, 54, 55, 56, 57, 58),
};

// A band {10, 20} covers places 10..29, so {30, 50} starts right after it; {0, 1} is place 0 alone
// and {0, 0} holds no place. The first Count bands of a row never overlap. Count can be lower than
// the number of filled bands, as in warm-up 3..6.
constexpr std::array<R_Questions, Level_Count> Tab_Questions = {{
    // warm-up levels 1..7
    {3, {{{1, 4}, {5, 5}, {10, 5}, {0, 0}, {0, 0}}}},
    {3, {{{0, 8}, {8, 8}, {16, 8}, {0, 0}, {0, 0}}}},
    {3, {{{0, 10}, {10, 20}, {30, 50}, {80, 60}, {120, 60}}}},
    {3, {{{0, 10}, {10, 20}, {30, 50}, {80, 60}, {120, 60}}}},
    {3, {{{0, 10}, {10, 20}, {30, 50}, {80, 60}, {120, 60}}}},
    {3, {{{0, 10}, {10, 20}, {30, 50}, {80, 60}, {120, 60}}}},
    {1, {{{0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    // scored levels 1..7
    {3, {{{0, 10}, {10, 20}, {30, 50}, {0, 0}, {0, 0}}}},
    {3, {{{0, 10}, {10, 20}, {30, 150}, {0, 0}, {0, 0}}}},
    {3, {{{0, 10}, {10, 20}, {30, 150}, {0, 0}, {0, 0}}}},
    {3, {{{0, 10}, {10, 20}, {30, 150}, {0, 0}, {0, 0}}}},
    {4, {{{0, 10}, {10, 20}, {30, 50}, {80, 60}, {0, 0}}}},
    {4, {{{0, 10}, {10, 20}, {30, 50}, {80, 60}, {0, 0}}}},
    {5, {{{20, 40}, {60, 40}, {100, 20}, {120, 20}, {140, 40}}}},
}};

// The reference points into a constant table, so it stays valid for the whole run. k counts from 1
// but row from 0.
const std::array<int, Max_Letters> &Tab_Mix(int k, int row)
{
    assert(k >= 1 && k <= Max_Letters && row >= 0 && row < Mix_Rows);
    return Mix_Table[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(row)];
}

// Adjacent literals without a comma join into one item, so each group is a single string; a stray
// comma would shift all later items. Leading spaces are part of the data: id n of a group starts
// at character 5 * n. The name of group g is item Group_Count + g.
constexpr std::array<std::string_view, 2 * Group_Count> Tab_Group_Items = {
    // group 0: fruit
    "    5    7   13   29   77  145  161  293  299  339"
    "  341  649  707  989 1005 1035 1361 1419 1511 1517",
    // group 1: vegetables
    "   25   57   67   73   87   95  141  247  295  373"
    "  375  393  395  481  543  659  815  833  839  885"
    "  917  931  991  995 1165 1171 1191 1223 1321 1611",
    // group 2: animals
    "   53  107  179  229  285  349  351  355  363  369"
    "  389  479  503  509  519  521  523  527  545  573"
    "  585  611  627  651  679  699  719  721  731  765"
    "  841  855  851  887  929  939 1095 1123 1185 1227"
    " 1245 1319 1327 1359 1381 1491 1497 1501 1505 1539"
    " 1541 1575 1599 1639 1651",
    // group 3: a boy and a girl
    " 1007 1009 1011 1013 1015 1017 1019 1021 1023 1025",
    // group 4: one picture, eight times
    "  337  337  337  337  337  337  337  337",
    // the group names
    "Owoce", "Warzywa", "Zwierzęta", "Postać chłopca i dziewczynki", "Bim",
};

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the literal unchanged.
// Translation happens at lookup, with the same context "Window" and the same text as key, so
// rewording a hint orphans its existing translations.
constexpr std::array<std::string_view, Level_Buttons> Tab_Level_Hints = {
    QT_TRANSLATE_NOOP("Window", "1. poziom gry piktogramy przedstawiają owoce"),
    QT_TRANSLATE_NOOP("Window", "2. poziom gry piktogramy przedstawiają owoce"),
    QT_TRANSLATE_NOOP("Window", "3. poziom gry piktogramy przedstawiają warzywa"),
    QT_TRANSLATE_NOOP("Window", "4. poziom gry piktogramy przedstawiają warzywa"),
    QT_TRANSLATE_NOOP("Window", "5. poziom gry piktogramy przedstawiają zwierzęta"),
    QT_TRANSLATE_NOOP("Window", "6. poziom gry piktogramy przedstawiają zwierzęta"),
    QT_TRANSLATE_NOOP("Window", "7. poziom gry piktogramy przedstawiają postacie"),
};

} // namespace rytm
