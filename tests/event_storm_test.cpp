// SPDX-License-Identifier: GPL-3.0-or-later
// A child let loose on the window: thousands of clicks, hovers, scrolls, help toggles,
// keys tapped and held, presses of the teacher's badge and timer ticks in random order.
// The order is seeded, so a failure repeats.
#include "game/uGame.h"
#include "patterns/level_tables.h"
#include "record_checks.h"
#include "window_fixture.h"

#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace rytm;
using rytm::testing::Box_Watch;
using rytm::testing::Broken_Record_Rule;

namespace {

constexpr int Default_Events = 10000;
// A seed whose 10 000 events reach all six game states (most seeds do; the test checks).
constexpr std::uint32_t Default_Seed = 20261218;
constexpr int Picture_Side = 24;
constexpr int Scroll_Slack = 20; // scroll requests also go past both ends

// A store with every id of the level groups.
void Write_Group_Store(const QString &folder)
{
    std::vector<Store_Entry> entries;
    for (int id : rytm::testing::Level_Group_Ids())
        entries.push_back({id, rytm::testing::Solid_Png(QColor::fromHsv((id * 53) % 360, 180, 230), Picture_Side),
                           QString::number(id)});
    Write_Store(folder, Build_Store(entries));
}

// The place the current question asks about, or -1.
int Current_Place(const T_Form &form)
{
    const int q = form.Game.No_Answer;
    return q >= 0 && q < Question_Slots ? form.Game.Answer[static_cast<std::size_t>(q)] : -1;
}

// The keys a child presses; Space and Enter press the marked control.
constexpr std::array<Qt::Key, 14> Storm_Keys = {
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,
    Qt::Key_Return, Qt::Key_Space, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F1, Qt::Key_Escape,
};

// A key tapped, or held for a few auto-repeats, as the system sends it.
void Send_Key(QWidget &to, Qt::Key key, int repeats)
{
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    for (int r = 0; r <= repeats; ++r) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), r > 0);
        QApplication::sendEvent(&to, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&to, &release);
}

// Everything the game keeps, to tell that an event changed none of it.
struct Records {
    R_Game Game;
    R_Game_Arrays Arrays;
    R_Level_Game Level;
    bool operator==(const Records &) const = default;
};

Records Records_Of(const T_Form &form)
{
    return {form.Game, form, form.G_Level};
}

int Env_Or(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// After every event of a seeded random storm the records keep their rules: Start is down
// exactly in states 0..3, an open question has a valid No_Answer, the count stays in
// 0..192, the guard flags of places -2 and 193 keep their values, and the teacher's badge,
// pressed or let go, changes no record. RYTM_STORM_EVENTS and RYTM_STORM_SEED change the
// length and the order.
TEST(Event_Storm, RecordsKeepTheirRules)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path() + QStringLiteral("/Base/");
    Write_Group_Store(base);

    T_Form form;
    form.t_End_Game->blockSignals(true); // ticks come from the storm, in its order
    form.Base_B = base;
    form.Base_S = dir.path() + QStringLiteral("/Sound/"); // no sound folder: a silent storm
    form.Base_W = dir.path() + QStringLiteral("/Work/");
    std::uint32_t seed_source = 1;
    form.Random.Set_Seed_Source([&seed_source] { return ++seed_source; });
    Box_Watch boxes;
    // Shown, so that hovers arrive as real mouse moves with their enter and leave.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const int events = Env_Or("RYTM_STORM_EVENTS", Default_Events);
    const auto seed = static_cast<std::uint32_t>(Env_Or("RYTM_STORM_SEED", static_cast<int>(Default_Seed)));
    std::mt19937 random(seed);
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };

    // Everything a click can land on.
    std::vector<QWidget *> clickable{form.tb_Start, form.tb_Know,  form.tb_NoKnow, form.tb_Warm_Play,
                                     form.tb_Sound, form.tb_Help,  form._Help,     form.i_Help,
                                     form.i_Logo,   form.i_Projekt};
    for (auto *w : form.Level_Button)
        clickable.push_back(w);
    for (auto *w : form.Question_Label)
        clickable.push_back(w);
    // Cells of the board weigh more: that is where a child clicks most.
    std::vector<QWidget *> cells;
    for (auto *w : form.Border_Cell)
        cells.push_back(w);
    for (auto *w : form.Strip_Cell)
        cells.push_back(w);
    std::vector<QWidget *> hoverable = cells;
    for (auto *w : form.Level_Button)
        hoverable.push_back(w);
    hoverable.push_back(form.tb_Warm_Play);
    hoverable.push_back(form.i_Projekt);

    // The badge works while the teacher's marker file is there; it is put there only
    // for a press, so that a click on the logo does not end the storm.
    ASSERT_TRUE(QDir().mkpath(form.Base_W));
    const QString marker = form.Base_W + QStringLiteral("A.txt");
    bool badge_held = false;

    std::array<int, 8> done{};
    std::set<int> states_seen;
    for (int e = 0; e < events; ++e) {
        const int kind = below(12);
        std::string what;
        if (kind >= 10) {
            const Records before = Records_Of(form);
            if (kind == 10) {
                const Qt::Key key = Storm_Keys[static_cast<std::size_t>(below(static_cast<int>(Storm_Keys.size())))];
                const int repeats = below(4) == 0 ? 1 + below(5) : 0;
                what = "key " + std::to_string(key) + " with " + std::to_string(repeats) + " repeats";
                Send_Key(form, key, repeats);
                ++done[6];
            } else {
                const Qt::KeyboardModifiers keys = below(2) ? Qt::ControlModifier : Qt::NoModifier;
                if (!badge_held) {
                    what = "badge pressed";
                    QFile(marker).open(QIODevice::WriteOnly);
                    QTest::mousePress(form.i_Projekt, Qt::LeftButton, keys);
                    QFile::remove(marker);
                } else {
                    what = "badge let go";
                    QTest::mouseRelease(form.i_Projekt, Qt::LeftButton, keys);
                }
                badge_held = !badge_held;
                ASSERT_TRUE(Records_Of(form) == before) << "event " << e << " (" << what << "), seed " << seed;
                ++done[7];
            }
        } else if (kind < 3) {
            // Half of these are a right answer where one is in sight, so games get won
            // and the show and the game-over state get their share of the storm.
            QWidget *w = cells[static_cast<std::size_t>(below(static_cast<int>(cells.size())))];
            const int asked = Current_Place(form);
            if (asked >= 0 && below(2) == 0)
                for (int t = 0; t < Strip_Cells; ++t)
                    if (form.T_Border_Visb[t] && form.T_Border_Pict[static_cast<std::size_t>(t)] ==
                                                     form.T_Border_Pict[static_cast<std::size_t>(asked)])
                        w = form.Strip_Cell[static_cast<std::size_t>(t)];
            what = "click on " + w->objectName().toStdString();
            QTest::mouseClick(w, Qt::LeftButton);
            ++done[0];
        } else if (kind < 5) {
            QWidget *w = clickable[static_cast<std::size_t>(below(static_cast<int>(clickable.size())))];
            what = "click on " + w->objectName().toStdString();
            QTest::mouseClick(w, Qt::LeftButton);
            ++done[1];
        } else if (kind < 7) {
            QWidget *w = hoverable[static_cast<std::size_t>(below(static_cast<int>(hoverable.size())))];
            what = "hover over " + w->objectName().toStdString();
            QTest::mouseMove(w, QPoint(below(std::max(w->width(), 1)), below(std::max(w->height(), 1))));
            ++done[2];
        } else if (kind < 8) {
            const int value = below(Last_Offset + 2 * Scroll_Slack) - Scroll_Slack;
            what = "scroll to " + std::to_string(value);
            form.sc_Navig->setValue(value);
            ++done[3];
        } else if (kind < 9) {
            QWidget *w = form._Help->isVisibleTo(&form) ? static_cast<QWidget *>(form._Help) : form.tb_Help;
            what = "help toggle on " + w->objectName().toStdString();
            QTest::mouseClick(w, Qt::LeftButton);
            ++done[4];
        } else {
            what = "end-show tick";
            form.t_End_GameTimer();
            ++done[5];
        }
        QApplication::processEvents();
        const std::string broken = Broken_Record_Rule(form);
        ASSERT_EQ(broken, "") << "event " << e << " (" << what << "), seed " << seed;
        ASSERT_EQ(Box_Watch::Open_Boxes(), 0) << "event " << e << " (" << what << ")";
        states_seen.insert(form.Game.State);
    }
    EXPECT_EQ(boxes.Shown, 0);
    for (int count : done)
        EXPECT_GT(count, 0);
    if (events >= Default_Events) {
        EXPECT_EQ(states_seen.size(), 6u) << "the storm did not reach every game state";
    }
}

} // namespace
