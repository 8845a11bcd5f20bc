// SPDX-License-Identifier: GPL-3.0-or-later
// A long afternoon in a classroom: one window plays game after game on every level
// with the shipped pictograms and sounds. RYTM_SOAK_GAMES sets how many (a few in the
// suite; 10 000 by hand under the sanitizer build).
#include "auto_player.h"
#include "game/uGame.h"
#include "record_checks.h"

#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

using namespace rytm;
using rytm::testing::Broken_Record_Rule;

namespace {

constexpr int Default_Games = 2 * Level_Count;
constexpr int Warm_Up_Games = 100;       // the memory the window settles at
constexpr int Memory_Check_From = 1000;  // shorter runs say too little about growth
constexpr double Memory_Growth_Allowed = 0.05;

// Resident memory of this process in kB, from /proc/self/status.
long Resident_Kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Game after game on all 14 levels, spotless and spoilt in turn: each is finished with
// right records and best results, and the window's resident memory at the end of a long
// run stays within 5 % of what it was after the first 100 games.
TEST(Soak, ManyGamesKeepRecordsAndMemory)
{
    const int games = qEnvironmentVariableIsSet("RYTM_SOAK_GAMES") ? qEnvironmentVariableIntValue("RYTM_SOAK_GAMES")
                                                                    : Default_Games;
    T_Form form; // the shipped Base/ and Sound/ beside the test program
    form.t_End_Game->blockSignals(true); // the player ticks the show itself
    std::uint32_t seed = 77;
    form.Random.Set_Seed_Source([&seed] { return ++seed; });
    QTest::mouseClick(form._Help, Qt::LeftButton); // the rules over the game, clicked away
    Auto_Player player(form);

    std::array<int, Level_Count> best;
    best.fill(No_Result);
    long settled = -1;
    int given_up = 0;
    for (int game = 0; game < games; ++game) {
        if (game == Warm_Up_Games)
            settled = Resident_Kb();
        const int s_level = game % Level_Count;
        const bool spoil = (game / Level_Count) % 2 == 1;
        const bool won = player.Play_Game(s_level, spoil);
        QApplication::processEvents();
        ASSERT_EQ(Broken_Record_Rule(form), "") << "game " << game;
        if (!won) {
            // The neighbour rule can block every strip place that shows the asked
            // picture: the game cannot be won, and the child gives it up with Start.
            ASSERT_TRUE(form.Game.State == Game_State::Warm_Up || form.Game.State == Game_State::Answering ||
                        form.Game.State == Game_State::Uncovering)
                << "game " << game << " level " << s_level << " stopped in state " << form.Game.State;
            ++given_up;
            player.Press_Start();
            ASSERT_EQ(form.Game.State, Game_State::None);
            ASSERT_EQ(form.G_Level.Result_Level, best) << "game " << game;
            continue;
        }
        if (form.No_Error) // a spoilt game whose strip offered no wrong picture stays spotless
            best[static_cast<std::size_t>(s_level)] =
                std::min(best[static_cast<std::size_t>(s_level)], form.Game.Count_NoHide);
        ASSERT_EQ(form.G_Level.Result_Level, best) << "game " << game;
        ASSERT_EQ(form.Error_Box(), nullptr) << "game " << game << ": " << form.Error_Box()->text().toStdString();
    }
    EXPECT_LT(given_up, games / 10 + 1) << "most games should be winnable";
    const long end = Resident_Kb();
    std::printf("soak: %d games (%d given up), resident memory %ld kB after %d games, %ld kB at the end\n", games,
                given_up, settled, Warm_Up_Games, end);
    if (games >= Memory_Check_From) {
        ASSERT_GT(settled, 0);
        EXPECT_LE(end, static_cast<long>(static_cast<double>(settled) * (1.0 + Memory_Growth_Allowed)));
    }
}

} // namespace
