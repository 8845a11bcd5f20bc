// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen: asked for at the start or by a maximise, the zoom that fits, the content
// centred, and the window given back as it was.
#include "app/display.h"
#include "app/entry.h"
#include "app/zoom.h"
#include "game/uGame.h"
#include "view/full_screen.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace rytm;

namespace {

// Waits up to 5 s for the window system to carry out a change. (QTest's QTRY_ macros
// report to QTest, not to this suite: a failure in them would pass unseen.)
bool wait_for(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done);
}

} // namespace

// Only "--fullscreen" after the program's own name asks for full screen; anything
// else is ignored.
TEST(FullScreen, AskedForByTheOption)
{
    struct Case {
        QStringList Arguments;
        bool Full;
    };
    const Case cases[] = {
        {{"rytmownik"}, false},
        {{"rytmownik", "--fullscreen"}, true},
        {{"rytmownik", "--unknown", "--fullscreen"}, true},
        {{"rytmownik", "--fullscreen=yes"}, false},
        {{"rytmownik", "-fullscreen"}, false},
        {{"--fullscreen"}, false}, // the program's own name
        {{}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Wants_Full_Screen(c.Arguments), c.Full);
    }
}

// The window is drawn at the largest uniform scale at which it fits the screen, never
// smaller than laid out, and stands in the middle.
TEST(FullScreen, ScaleThatFitsAndTheMiddle)
{
    const QSize window(Client_Width, Client_Height);
    struct Case {
        QSize Screen;
        qreal Scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 1080.0 / 570},  // the height decides on a wide screen
        {{3840, 2160}, 2160.0 / 570},
        {{1024, 1280}, 1024.0 / 794},  // the width on a tall one
        {{794, 570}, 1.0},             // exactly the window
        {{800, 600}, 800.0 / 794},
        {{640, 480}, 1.0},             // never below the laid-out size
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.Screen.width()) + "x" + std::to_string(c.Screen.height()));
        EXPECT_DOUBLE_EQ(Fit_Scale(c.Screen, window), c.Scale);
    }
    EXPECT_EQ(Centre_Offset({1013, 570}, window), QPoint(109, 0));
    EXPECT_EQ(Centre_Offset({794, 823}, window), QPoint(0, 126));
    EXPECT_EQ(Centre_Offset(window, window), QPoint(0, 0));
    EXPECT_EQ(Centre_Offset({700, 500}, window), QPoint(0, 0)) << "a window that does not fit keeps its corner";
    // The zoom is that scale over the toolkit's own ratio: the layout takes every device
    // pixel that fits, on a 200 % desktop as on a plain one.
    EXPECT_DOUBLE_EQ(Full_Screen_Zoom(1, {1920, 1080}, window), 1080.0 / 570);
    EXPECT_DOUBLE_EQ(Full_Screen_Zoom(2, {3840, 2160}, window), 2160.0 / 570 / 2);
    EXPECT_DOUBLE_EQ(Full_Screen_Zoom(2, {1024, 768}, window), 1024.0 / 794 / 2);
}

// Full screen fills the screen with the content zoomed to fit and centred, and leaves the
// screen's own scale alone; leaving gives back the zoom, the window's size and its
// place, the content at the corner again.
TEST(FullScreen, GivesBackTheWindowAsItWas)
{
    T_Form form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QScreen *screen = form.screen();
    const qreal scale = screen->devicePixelRatio();
    const qreal zoom = Zoom_Owner::Zoom();
    const QSize window = form.size();
    const QPoint place = form.pos(); // of the frame, as the window system places it

    form.Set_Full_Screen(true);
    EXPECT_TRUE(wait_for([&] { return form.size() == screen->geometry().size(); }));
    EXPECT_TRUE(form.Is_Full_Screen());
    EXPECT_TRUE(form.isFullScreen());
    EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), Full_Screen_Zoom(*screen));
    const QSize content = Zoomed(QSize(Client_Width, Client_Height), Zoom_Owner::Zoom());
    EXPECT_TRUE(QRect(QPoint(0, 0), form.size()).contains(QRect(form.p_Game->pos(), content)));
    const QPoint middle = Centre_Offset(form.size(), content);
    EXPECT_EQ(form.p_Game->pos(), middle);
    EXPECT_EQ(form._Help->pos(), middle);
    EXPECT_EQ(form.p_Game->size(), content);
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), scale) << "the screen's scale is the desktop's";

    form.Set_Full_Screen(false);
    EXPECT_TRUE(wait_for([&] { return form.size() == window; }));
    EXPECT_FALSE(form.Is_Full_Screen());
    EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), zoom);
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), scale);
    EXPECT_EQ(form.pos(), place);
    EXPECT_EQ(form.p_Game->pos(), QPoint(0, 0));
    EXPECT_EQ(form._Help->pos(), QPoint(0, 0));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the window is of a fixed size again";
}

// A maximise asked of the window, as a title bar's button asks it, takes the screen as F11
// does, once the window system has answered it: asked before, the full screen would be
// asked over a maximise the compositor keeps and gives back when it ends. Until then the
// window's size is free, for a compositor that tells it is maximised. F11 gives back the
// window of its size, not maximised.
TEST(FullScreen, MaximiseTakesTheScreen)
{
    T_Form form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QScreen *screen = form.screen();
    const QSize window = form.size();

    form.windowHandle()->setWindowStates(Qt::WindowMaximized);
    EXPECT_FALSE(form.Is_Full_Screen()) << "full screen asked before the maximise is answered";
    EXPECT_NE(form.minimumSize(), form.maximumSize()) << "the window's size is free to be maximised";
    EXPECT_TRUE(wait_for([&] { return form.Is_Full_Screen(); }));
    EXPECT_TRUE(wait_for([&] { return form.size() == screen->geometry().size(); }));
    EXPECT_EQ(form.p_Game->pos(), Centre_Offset(form.size(), form.p_Game->size()));

    form.Set_Full_Screen(false);
    EXPECT_TRUE(wait_for([&] { return form.size() == window; }));
    EXPECT_FALSE(form.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    QTest::qWait(50); // a maximise handled late would take the screen again here
    EXPECT_FALSE(form.Is_Full_Screen());
}

// Full screen entered or left by the window system itself (a window manager's menu or
// key, here the window's own state set behind the game's back, which the platform
// answers as a window manager does) is followed as F11's: the zoom, the fixed size and
// the content's place.
TEST(FullScreen, FollowsTheWindowSystem)
{
    T_Form form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QScreen *screen = form.screen();
    const qreal zoom = Zoom_Owner::Zoom();
    const QSize window = form.size();

    form.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    EXPECT_TRUE(wait_for([&] { return form.Is_Full_Screen(); }));
    EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), Full_Screen_Zoom(*screen));
    EXPECT_NE(form.minimumSize(), form.maximumSize()) << "the window's size is free to fill the screen";

    form.windowHandle()->setWindowStates(Qt::WindowNoState);
    EXPECT_TRUE(wait_for([&] { return !form.Is_Full_Screen(); }));
    EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), zoom);
    EXPECT_TRUE(wait_for([&] { return form.size() == window; }));
    EXPECT_EQ(form.p_Game->pos(), QPoint(0, 0));

    // F11 then does what it says: it takes the screen.
    form.Set_Full_Screen(true);
    EXPECT_TRUE(form.Is_Full_Screen());
    EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), Full_Screen_Zoom(*screen));
    form.Set_Full_Screen(false);
}
