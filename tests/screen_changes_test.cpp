// SPDX-License-Identifier: GPL-3.0-or-later
// A window moved to another screen under a running game: a laptop's screen and a
// projector beside it. The screens are the offscreen platform's, laid out by
// tests/screens/monitors.json, and ctest runs these tests with it on a desktop of 1x and
// of 2x (QT_SCALE_FACTOR); the window is handed to the other screen as a window system
// hands it. A screen
// resized or unplugged under the game is played on a real X server (system tests).
#include "app/display.h"
#include "app/zoom.h"
#include "auto_player.h"
#include "game/uGame.h"
#include "view/full_screen.h"
#include "view/keyboard.h"
#include "window_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace rytm;
using namespace rytm::testing;

namespace {

QScreen *Screen_Named(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

bool Window_Is_Whole_On(const T_Form &form, const QScreen &screen, bool full)
{
    return full ? form.geometry() == screen.geometry() : screen.availableGeometry().contains(form.frameGeometry());
}

} // namespace

// Moved to another screen, the window takes the window's rule on the screen it stands on,
// whole, windowed or in full screen, and never changes a screen's own scale; the game,
// the rules page and the keyboard mark go on as they were. At 2x the projector has too
// few logical pixels for the window at its own scale (1920 x 1080 at 200 %).
TEST(ScreenChanges, TheWindowFollowsItsScreen)
{
    struct Case {
        const char *Name;
        const char *From;
        const char *To;
        bool Full;
    };
    const Case cases[] = {
        {"windowed", "laptop", "projector", false},
        {"full screen", "laptop", "projector", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        QScreen *on = Screen_Named(QString::fromLatin1(c.From));
        QScreen *to = Screen_Named(QString::fromLatin1(c.To));
        if (!on || !to)
            GTEST_SKIP() << "the screens of tests/screens/monitors.json are not there: run through ctest";
        const qreal own_on = on->devicePixelRatio();
        const qreal own_to = to->devicePixelRatio();
        T_Form form;
        form.Base_B = Group_Store();
        form.winId();
        form.windowHandle()->setScreen(on);
        form.Set_Zoom(Zoom_On(on, false)); // as the start-up there gives it
        form.move(on->availableGeometry().topLeft() + QPoint(20, 20));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        Auto_Player player(form);
        player.Click(form.i_Help);
        player.Start(0);
        player.Uncover(3);
        player.Click(form.tb_Help); // the rules up over the game
        QTest::keyClick(&form, Qt::Key_Down); // and the keyboard's mark on them
        const R_Game game = form.Game;
        QWidget *const marked = form.Keyboard()->Marked();
        if (c.Full) {
            form.Set_Full_Screen(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == on->geometry(); }));
        }

        // The window system moves the window onto the projector and says which screen
        // holds it now; a window manager gives a full-screen window the whole of it.
        if (!c.Full)
            form.move(to->availableGeometry().topLeft() + QPoint(40, 40));
        form.windowHandle()->setScreen(to);
        if (c.Full)
            form.windowHandle()->setWindowStates(Qt::WindowFullScreen);
        ASSERT_EQ(form.screen(), to);
        EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), c.Full ? Full_Screen_Zoom(*to) : Windowed_Zoom(*to));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Window_Is_Whole_On(form, *to, c.Full); }))
            << "window " << form.frameGeometry().x() << "," << form.frameGeometry().y() << " "
            << form.frameGeometry().width() << "x" << form.frameGeometry().height();
        EXPECT_EQ(form.Is_Full_Screen(), c.Full);
        EXPECT_EQ(form._Help->pos(), Centre_Offset(form.size(), form._Help->size()));
        EXPECT_TRUE(form.Game == game) << "the game goes on";
        EXPECT_TRUE(form._Help->isVisible()) << "the rules stay up";
        EXPECT_EQ(form.Keyboard()->Marked(), marked);
        EXPECT_DOUBLE_EQ(on->devicePixelRatio(), own_on) << "a screen's own scale is the desktop's";
        EXPECT_DOUBLE_EQ(to->devicePixelRatio(), own_to);

        if (c.Full) {
            // Left, full screen gives the window of the screen it stands on.
            form.Set_Full_Screen(false);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isFullScreen(); }));
            QScreen *back_on = form.screen();
            ASSERT_TRUE(back_on);
            EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), Windowed_Zoom(*back_on));
            EXPECT_EQ(form.size(), Zoomed(QSize(Client_Width, Client_Height), Zoom_Owner::Zoom()));
        }
    }
}
