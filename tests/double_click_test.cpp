// SPDX-License-Identifier: GPL-3.0-or-later
// A child's double click, or double tap, is one action on every control of the window;
// two clicks on two places in quick succession stay two clicks.
#include "auto_player.h"
#include "game/place_state.h"
#include "game/uGame.h"
#include "window_fixture.h"

#include <QMetaMethod>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace rytm;

namespace {

QPointingDevice *Finger()
{
    static QPointingDevice *const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// Counts a control's Clicked signal, whatever the control's type.
std::unique_ptr<QSignalSpy> Spy_Clicks(QWidget *control)
{
    const QMetaObject *meta = control->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "Clicked")
            return std::make_unique<QSignalSpy>(control, method);
    }
    ADD_FAILURE() << control->objectName().toStdString() << " has no click signal";
    return nullptr;
}

// Two presses at one spot of a control within the double-click time, through the window
// system as a mouse or the glass sends them: the toolkit makes the second a double click.
void Double_Click(QWidget *control, bool finger, QPoint at = {-1, -1})
{
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    if (finger) {
        Tap(Finger(), control, at);
        Tap(Finger(), control, at);
    } else {
        QWidget *window = control->window();
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
    }
    QCoreApplication::processEvents();
}

// The window on screen over a store of every level's pictures, with a sound folder (of no
// files) so that every sound the rules ask for is requested; the rules put away.
struct Window {
    Window()
    {
        EXPECT_TRUE(Sounds.isValid());
        Form.Base_B = rytm::testing::Group_Store();
        Form.Base_S = Sounds.path() + QLatin1Char('/');
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Player.Click(Form.i_Help);
        EXPECT_TRUE(Form._Help->isHidden());
    }

    int Uncovered() const
    {
        int n = 0;
        for (int p = 0; p < Place_Count; ++p)
            n += Form.T_Border_Visb[p] ? 1 : 0;
        return n;
    }
    int Open_Questions() const
    {
        int n = 0;
        for (int q = 0; q < Question_Slots; ++q)
            n += Form.Game.Answer[static_cast<std::size_t>(q)] > No_Question ? 1 : 0;
        return n;
    }

    QTemporaryDir Sounds;
    T_Form Form;
    Auto_Player Player{Form};
};

class Double_Click_Test : public ::testing::TestWithParam<bool> {};

} // namespace

// On every kind of control, a double click (or a double tap) makes one click: the
// control's click is heard once, the records change as for one click, and no more
// sounds are asked for than one click asks for.
TEST_P(Double_Click_Test, OneActionOnEveryControl)
{
    const bool finger = GetParam();
    struct Case {
        const char *What;
        std::function<void(Window &)> Before; // brings the window to the moment
        std::function<QWidget *(Window &)> Control;
        std::function<void(Window &)> Check;  // the records after one click
        int Sounds;                           // asked for by one click; -1: not looked at
        // Where the presses land: over the centre of this control (beneath the control
        // clicked, for the rules page), or the clicked control's own centre.
        std::function<QWidget *(Window &)> Over = nullptr;
    };
    int before = 0;
    bool down_before = false;
    const auto nothing = [](Window &) {};
    const auto open_rules = [](Window &w) { w.Player.Click(w.Form.tb_Help); };
    const auto rules_page = [](Window &w) { return static_cast<QWidget *>(w.Form.i_Help); };
    const auto rules_gone = [](Window &w) {
        EXPECT_TRUE(w.Form._Help->isHidden()) << "put away and brought back";
        EXPECT_EQ(w.Form.Game.State, Game_State::None) << "the second press started a game";
        EXPECT_EQ(w.Form.G_Level.B_Level, 0) << "the second press chose a level";
        EXPECT_FALSE(w.Form.tb_Warm_Play->Down()) << "the second press switched the mode";
    };
    const Case cases[] = {
        {"a covered border place",
         [&](Window &w) {
             w.Player.Start(0);
             before = w.Uncovered();
         },
         [](Window &w) {
             for (int k = 0; k < Window_Cells; ++k)
                 if (Border_Place_State(w.Form, w.Form.Game.Offset + k).Clickable)
                     return static_cast<QWidget *>(w.Form.Border_Cell[static_cast<std::size_t>(k)]);
             return static_cast<QWidget *>(nullptr);
         },
         [&](Window &w) { EXPECT_EQ(w.Uncovered(), before + 1); }, 1},
        {"a strip place that answers right",
         [&](Window &w) {
             w.Player.Start(0);
             w.Player.Reveal_Every_Letter();
             before = w.Open_Questions();
         },
         [](Window &w) {
             const int wanted = w.Form.T_Border_Pict[static_cast<std::size_t>(w.Player.Current_Place())];
             const int t = w.Player.Strip_Place_Showing(wanted);
             return t < 0 ? nullptr : static_cast<QWidget *>(w.Form.Strip_Cell[static_cast<std::size_t>(t)]);
         },
         [&](Window &w) {
             EXPECT_EQ(w.Open_Questions(), before - 1);
             EXPECT_TRUE(w.Form.No_Error) << "the second press answered the next question";
         },
         1},
        {"a question label", [](Window &w) { w.Player.Start(0); },
         [](Window &w) { return static_cast<QWidget *>(w.Form.Question_Label[1]); },
         [](Window &w) { EXPECT_EQ(w.Form.Game.No_Answer, 1); }, 0},
        {"Start", nothing, [](Window &w) { return static_cast<QWidget *>(w.Form.tb_Start); },
         [](Window &w) { EXPECT_EQ(w.Form.Game.State, Game_State::Warm_Up) << "started and ended again"; }, 1},
        {"the know button", [](Window &w) { w.Player.Start(Mode_Scored); },
         [](Window &w) { return static_cast<QWidget *>(w.Form.tb_Know); },
         [](Window &w) { EXPECT_EQ(w.Form.Game.State, Game_State::Answering); }, -1},
        {"the don't-know button",
         [](Window &w) {
             w.Player.Start(Mode_Scored);
             w.Player.Click(w.Form.tb_Know);
         },
         [](Window &w) { return static_cast<QWidget *>(w.Form.tb_NoKnow); },
         [](Window &w) { EXPECT_EQ(w.Form.Game.State, Game_State::Uncovering); }, -1},
        {"the mode button", [&](Window &w) { down_before = w.Form.tb_Warm_Play->Down(); },
         [](Window &w) { return static_cast<QWidget *>(w.Form.tb_Warm_Play); },
         [&](Window &w) { EXPECT_NE(w.Form.tb_Warm_Play->Down(), down_before) << "switched and switched back"; },
         -1},
        {"a level button", nothing, [](Window &w) { return static_cast<QWidget *>(w.Form.Level_Button[3]); },
         [](Window &w) { EXPECT_EQ(w.Form.G_Level.B_Level, 3); }, -1},
        {"the sound switch", [&](Window &w) { down_before = w.Form.tb_Sound->Down(); },
         [](Window &w) { return static_cast<QWidget *>(w.Form.tb_Sound); },
         [&](Window &w) { EXPECT_NE(w.Form.tb_Sound->Down(), down_before) << "switched and switched back"; }, -1},
        {"the rules page", [](Window &w) { w.Player.Click(w.Form.tb_Help); },
         [](Window &w) { return static_cast<QWidget *>(w.Form.i_Help); },
         [](Window &w) {
             EXPECT_TRUE(w.Form._Help->isHidden()) << "put away and brought back";
             EXPECT_EQ(w.Form.Game.State, Game_State::None) << "the second press reached the game below";
         },
         -1},
        {"the logo", nothing, [](Window &w) { return static_cast<QWidget *>(w.Form.i_Logo); }, nothing, -1},
        // The page lies over the whole window; the first press puts it away, and the
        // second, which comes where Start, a level or the mode lay under it, is no click.
        {"the rules page over Start", open_rules, rules_page, rules_gone, 0,
         [](Window &w) { return static_cast<QWidget *>(w.Form.tb_Start); }},
        {"the rules page over a level button", open_rules, rules_page, rules_gone, 0,
         [](Window &w) { return static_cast<QWidget *>(w.Form.Level_Button[3]); }},
        {"the rules page over the mode button", open_rules, rules_page, rules_gone, 0,
         [](Window &w) { return static_cast<QWidget *>(w.Form.tb_Warm_Play); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Window w;
        c.Before(w);
        QWidget *control = c.Control(w);
        ASSERT_NE(control, nullptr) << "no control for the case";
        w.Form.Refresh_Controls();
        const std::unique_ptr<QSignalSpy> clicks = Spy_Clicks(control);
        ASSERT_TRUE(clicks);
        QSignalSpy sounds(&w.Form, &T_Form::Sound_Requested);
        if (c.Over) {
            const QWidget *over = c.Over(w);
            Double_Click(control, finger, control->mapFrom(&w.Form, over->mapTo(&w.Form, over->rect().center())));
        } else {
            Double_Click(control, finger);
        }
        EXPECT_EQ(clicks->count(), 1);
        c.Check(w);
        if (c.Sounds >= 0) {
            EXPECT_EQ(sounds.count(), c.Sounds);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, Double_Click_Test, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Finger" : "Mouse"; });

// Presses on two neighbouring strip places, 2 pixels and no time apart, come as a double
// click from the toolkit: each place still answers once.
TEST(Double_Click, TwoPlacesStayTwoClicks)
{
    Window w;
    T_Form &form = w.Form;
    w.Player.Start(0);
    // A click on a strip place is heard whatever the place shows; the game judges it after.
    const int t = 0;
    T_Image *first = form.Strip_Cell[static_cast<std::size_t>(t)];
    T_Image *second = form.Strip_Cell[static_cast<std::size_t>(t + 1)];
    QSignalSpy first_clicks(first, &T_Image::Clicked);
    QSignalSpy second_clicks(second, &T_Image::Clicked);
    QWindow *window = form.windowHandle();
    const QPoint a = first->mapTo(&form, QPoint(first->width() - 1, first->height() / 2));
    const QPoint b = second->mapTo(&form, QPoint(0, second->height() / 2));
    ASSERT_LE((b - a).manhattanLength(), 5) << "the presses must be near enough to make a double click";
    // As the window system sends them: press and release on one place, then 50 ms later
    // on the other.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    const int at = QTest::lastMouseTimestamp;
    for (const auto &[where, when] : {std::pair{a, at}, std::pair{b, at + 50}}) {
        const QPointF global = window->mapToGlobal(QPointF(where));
        qt_handleMouseEvent(window, where, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, when);
        qt_handleMouseEvent(window, where, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, when);
    }
    QTest::lastMouseTimestamp = at + QTest::mouseDoubleClickInterval + 50;
    QCoreApplication::processEvents();
    EXPECT_EQ(first_clicks.count(), 1);
    EXPECT_EQ(second_clicks.count(), 1) << "the second place's press was taken as a double click";
}

// A double click that lands farther from the first press than a double click may is a
// press of its own, by mouse or by finger (Qt 6.8 makes a double click of two quick taps
// wherever they land): right after the click that put the rules page away, a press on
// Start starts a game. Sent to Start as the toolkit gives it, after the fixture's click.
TEST(Double_Click, FarFromTheFirstPressIsAPressOfItsOwn)
{
    const QPointingDevice *const devices[] = {QPointingDevice::primaryPointingDevice(), Finger()};
    for (const QPointingDevice *device : devices) {
        SCOPED_TRACE(device->name().toStdString());
        Window w;
        T_Picture_Button *start = w.Form.tb_Start;
        const QPointF at = start->rect().center();
        const QPointF global = start->mapToGlobal(at);
        const QPointF scene = start->mapTo(start->window(), at);
        for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, scene, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {}, device);
            QCoreApplication::sendEvent(start, &event);
        }
        EXPECT_EQ(w.Form.Game.State, Game_State::Warm_Up) << "the press on Start was taken as the rules page's second";
    }
}
