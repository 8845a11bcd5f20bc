// SPDX-License-Identifier: GPL-3.0-or-later
// Rest: while nothing on the screen moves, nothing in the window ticks, so a child who
// thinks long between two clicks costs the laptop's battery nothing.
#include "auto_player.h"
#include "game/uGame.h"
#include "patterns/catalogue.h"
#include "window_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace rytm;

namespace {

// The shortest show: a period of 8 steps back to the start in 5 ticks.
constexpr int Class_Of_Period_8 = 13;
constexpr int Show_Ticks_Of_Period_8 = 5;
// Longer than the end show's interval: a timer left running is heard within it.
constexpr int Rest_Watch_Ms = 600;
// The whole show at 500 ms a tick, with room for a slow sanitized run.
constexpr int Show_Wait_Ms = 20000;

// The names of the window's timers that run.
std::vector<std::string> running_timers(const QObject &window)
{
    std::vector<std::string> running;
    for (const QTimer *timer : window.findChildren<QTimer *>())
        if (timer->isActive())
            running.push_back(timer->objectName().toStdString());
    return running;
}

// Counts the timer events the application delivers to the window and its controls,
// QTimer's and the toolkit's own alike, by the receiver's class and name.
class Timer_Watch : public QObject {
public:
    explicit Timer_Watch(const QObject &window) : Window(window) { qApp->installEventFilter(this); }
    ~Timer_Watch() override { qApp->removeEventFilter(this); }

    std::map<std::string, int> Heard;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            for (const QObject *o = receiver; o; o = o->parent()) {
                if (o == &Window) {
                    ++Heard[std::string(receiver->metaObject()->className()) + " "
                            + receiver->objectName().toStdString()];
                    break;
                }
            }
        }
        return false;
    }

private:
    const QObject &Window;
};

std::string describe(const std::map<std::string, int> &heard)
{
    std::string text;
    for (const auto &[who, count] : heard)
        text += who + " x" + std::to_string(count) + "; ";
    return text;
}

// A shown window over a store of every level's pictures and a sound folder of its own.
class Rest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Sounds.isValid());
        Form = std::make_unique<T_Form>();
        Form->Base_B = rytm::testing::Group_Store();
        Form->Base_S = Sounds.path() + QLatin1Char('/');
        Form->Random.Set_Seed_Source([this] { return ++Seed; });
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Played = std::make_unique<QSignalSpy>(Form.get(), &T_Form::Sound_Requested);
        Player = std::make_unique<Auto_Player>(*Form);
    }

    // A warm-up game whose pattern has a period of 8, all its questions answered: the
    // show has begun.
    void Win_Period_8()
    {
        if (Form->_Help->isVisible())
            Player->Click(Form->_Help);
        Player->Start(0);
        const R_Record_Sequences &cls = Tab_Record_Sequences[Class_Of_Period_8];
        Form->Game.Sequence = Tab_Sequence[static_cast<std::size_t>(cls.From)];
        Form->Pick_Pictograms();
        Form->Build_Period();
        Form->Build_Border();
        ASSERT_EQ(Form->Game.Sequence.Period, 8);
        ASSERT_TRUE(Player->Answer_All());
        ASSERT_EQ(Form->Game.State, Game_State::End_Show);
    }

    QTemporaryDir Sounds;
    std::unique_ptr<T_Form> Form;
    std::unique_ptr<QSignalSpy> Played;
    std::unique_ptr<Auto_Player> Player;
    std::uint32_t Seed = 500;
};

} // namespace

// In every state where the child is to act next, no timer of the window runs and no
// timer event reaches it; only the end show's own timer runs, while the show does.
TEST_F(Rest, NothingTicksWhileTheChildThinks)
{
    struct Case {
        const char *What;
        std::function<void()> Reach;
        std::vector<std::string> Running;
    };
    const std::vector<Case> cases = {
        {"rules up, no game", [] {}, {}},
        {"rules away, no game", [this] { Player->Click(Form->_Help); }, {}},
        {"warm-up game", [this] { Player->Start(0); Player->Uncover(5); }, {}},
        {"scored game, uncovering", [this] { Player->Start(8); Player->Uncover(5); }, {}},
        {"scored game, answering",
         [this] { Player->Start(8); Player->Reveal_Every_Letter(); Player->Click(Form->tb_Know); }, {}},
        {"end show", [this] { Win_Period_8(); }, {"t_End_Game"}},
        {"game over after the show", [this] { Player->Run_Show(); }, {}},
        {"show abandoned by Start", [this] { Win_Period_8(); Player->Press_Start(); }, {}},
        {"full screen, warm-up game", [this] { Form->Set_Full_Screen(true); Player->Start(0); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        c.Reach();
        if (c.Running.empty()) {
            QCoreApplication::processEvents();
            const Timer_Watch watch(*Form);
            QTest::qWait(Rest_Watch_Ms);
            EXPECT_TRUE(watch.Heard.empty()) << describe(watch.Heard);
        }
        EXPECT_EQ(running_timers(*Form), c.Running);
    }
    // The screen's scale belongs to the whole test program: given back for the tests after.
    Form->Set_Full_Screen(false);
}

// The show runs on its own timer from the last right answer: the first tick comes one
// interval later, every tick sounds, and the timer stops with the tick that ends the game.
TEST_F(Rest, EndShowTicksOnItsOwnThenStops)
{
    Win_Period_8();
    const int start_position = Form->sc_Navig->value();
    Played->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->sc_Navig->value(), start_position) << "a tick came at once";
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->Game.State == Game_State::Over; }, Show_Wait_Ms))
        << "the show did not end by itself";
    std::vector<int> sounds;
    for (const QList<QVariant> &call : *Played)
        sounds.push_back(call.at(0).toInt());
    EXPECT_EQ(sounds, std::vector<int>(Show_Ticks_Of_Period_8, Sound_End_Spotless));
    EXPECT_EQ(Form->sc_Navig->value(), 0);
    EXPECT_TRUE(running_timers(*Form).empty());
}
