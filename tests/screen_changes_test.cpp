// SPDX-License-Identifier: GPL-3.0-or-later
// Screens that change under a running game: a move to another screen, a screen whose
// size changes, a screen unplugged. The screens are the offscreen platform's own,
// added, changed and removed through its configuration while the window is up, as a
// window system announces them.
#include "app/display.h"
#include "app/screen_scale.h"
#include "auto_player.h"
#include "game/uGame.h"
#include "view/full_screen.h"
#include "view/keyboard.h"
#include "window_fixture.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

using namespace rytm;
using namespace rytm::testing;

namespace {

// The offscreen platform takes a new list of screens through this call of its native
// interface: screens named anew are added, those left out removed, the others changed.
using Set_Configuration = void (*)(const QJsonObject &, QPlatformNativeInterface *);

bool Configure_Screens(const QJsonArray &screens)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *set = native ? reinterpret_cast<Set_Configuration>(native->nativeResourceForIntegration("setConfiguration"))
                       : nullptr;
    if (!set)
        return false;
    set(QJsonObject{{"screens", screens}}, native);
    return true;
}

// A screen of `device` pixels at its own scale `scale`; the platform's geometry is in its
// own logical pixels.
QJsonObject Screen_Config(const QString &name, const QRect &device, qreal scale)
{
    return {{"name", name},
            {"x", device.x() / scale},
            {"y", device.y() / scale},
            {"width", device.width() / scale},
            {"height", device.height() / scale},
            {"logicalDpi", 96},
            {"logicalBaseDpi", 96},
            {"dpr", scale}};
}

// As a window manager does, a full-screen window is given the whole of the screen it
// stands on now.
void Window_System_Refits(T_Form &form)
{
    if (form.windowHandle()->handle() && form.isFullScreen())
        form.windowHandle()->handle()->setWindowState(Qt::WindowFullScreen);
}

QScreen *Screen_Named(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// What the game's window should take on a screen: the fit in full screen, the start-up's
// rule over the screen's own scale in a window.
qreal Rule_Scale(const QSize &device, qreal own, bool full)
{
    return full ? Fit_Scale(device, {Client_Width, Client_Height}) : Windowed_Scale(own, device);
}

bool Window_Is_Whole_On(const T_Form &form, const QScreen &screen, bool full)
{
    return full ? form.geometry() == screen.geometry() : screen.availableGeometry().contains(form.frameGeometry());
}

const char *Platform_Refused = "the offscreen platform takes no configuration";

enum class Change { Move, Resize, Unplug };

} // namespace

// Moved to another screen, with its screen resized or unplugged, the window takes the
// window's rule on the screen it stands on, whole, windowed or in full screen; every
// screen it leaves gets its own scale back, an unplugged one too when it comes back; the
// game, the rules page and the keyboard mark go on as they were.
TEST(ScreenChanges, TheWindowFollowsItsScreen)
{
    struct Case {
        const char *Name;
        qreal Own; // the screens' own scale
        bool Full;
        Change What;
    };
    const Case cases[] = {
        {"moved, windowed, 1x", 1, false, Change::Move},
        {"moved, windowed, 2x", 2, false, Change::Move},
        {"moved, full screen, 1x", 1, true, Change::Move},
        {"moved, full screen, 2x", 2, true, Change::Move},
        {"resized, windowed, 1x", 1, false, Change::Resize},
        {"resized, windowed, 2x", 2, false, Change::Resize},
        {"resized, full screen, 1x", 1, true, Change::Resize},
        {"resized, full screen, 2x", 2, true, Change::Resize},
        {"unplugged, windowed, 1x", 1, false, Change::Unplug},
        {"unplugged, windowed, 2x", 2, false, Change::Unplug},
        {"unplugged, full screen, 1x", 1, true, Change::Unplug},
        {"unplugged, full screen, 2x", 2, true, Change::Unplug},
    };
    QScreen *const primary = QGuiApplication::primaryScreen();
    const QJsonObject primary_config =
        Screen_Config(primary->name(), primary->handle()->geometry(), primary->handle()->devicePixelRatio());
    // A laptop's screen where the window comes up, and a projector beside it; resized, the
    // laptop's screen takes the projector's resolution. At 2x the projector has too few
    // logical pixels for the window at its own scale (1920 x 1080 at 200 %).
    const QSize projector_size(1920, 1080);
    const auto laptop = [](qreal own, const QSize &device) {
        return Screen_Config(QStringLiteral("laptop"), QRect(QPoint(4000, 0) * own, device), own);
    };
    const auto projector = [&](qreal own) {
        return Screen_Config(QStringLiteral("projector"), QRect(QPoint(8000, 0) * own, projector_size), own);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const QSize laptop_size = QSize(1024, 768) * c.Own;
        ASSERT_TRUE(Configure_Screens({primary_config, laptop(c.Own, laptop_size), projector(c.Own)}))
            << Platform_Refused;
        QScreen *on = Screen_Named(QStringLiteral("laptop"));
        QScreen *to = Screen_Named(QStringLiteral("projector"));
        ASSERT_TRUE(on && to);
        ASSERT_DOUBLE_EQ(Screen_Scale(on), c.Own);
        const auto own_of = [&](const QScreen *screen) {
            return screen == primary ? primary->handle()->devicePixelRatio() : c.Own;
        };
        {
            T_Form form;
            form.Base_B = Group_Store();
            form.winId();
            form.windowHandle()->setScreen(on);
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

            QScreen *now = on;
            switch (c.What) {
            case Change::Move: {
                // The window system moves the window onto the projector, then says which
                // screen holds it now.
                const QRect device = form.windowHandle()->handle()->geometry();
                QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
                    form.windowHandle(), QRect(to->handle()->geometry().topLeft() + QPoint(40, 40), device.size()));
                QWindowSystemInterface::handleWindowScreenChanged<QWindowSystemInterface::SynchronousDelivery>(
                    form.windowHandle(), to);
                now = to;
                EXPECT_DOUBLE_EQ(Screen_Scale(on), c.Own) << "the screen left behind has its own scale back";
                break;
            }
            case Change::Resize:
                ASSERT_TRUE(Configure_Screens({primary_config, laptop(c.Own, projector_size), projector(c.Own)}));
                QCoreApplication::processEvents();
                break;
            case Change::Unplug:
                ASSERT_TRUE(Configure_Screens({primary_config, projector(c.Own)}));
                QCoreApplication::processEvents();
                now = form.screen();
                EXPECT_NE(now, nullptr);
                break;
            }
            ASSERT_TRUE(now);
            ASSERT_EQ(form.screen(), now);
            Window_System_Refits(form);
            EXPECT_NEAR(Screen_Scale(now), Rule_Scale(Device_Size(*now), own_of(now), c.Full), 1e-9);
            EXPECT_TRUE(QTest::qWaitFor([&] { return Window_Is_Whole_On(form, *now, c.Full); }))
                << "window " << form.frameGeometry().x() << "," << form.frameGeometry().y() << " "
                << form.frameGeometry().width() << "x" << form.frameGeometry().height();
            EXPECT_EQ(form.Is_Full_Screen(), c.Full);
            EXPECT_EQ(form._Help->pos(), Centre_Offset(form.size(), {Client_Width, Client_Height}));
            EXPECT_TRUE(form.Game == game) << "the game goes on";
            EXPECT_TRUE(form._Help->isVisible()) << "the rules stay up";
            EXPECT_EQ(form.Keyboard()->Marked(), marked);

            if (c.Full) {
                // Left, full screen puts the window back where it stood, as a window
                // manager does, which may be on the screen it was moved from.
                form.Set_Full_Screen(false);
                EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(Client_Width, Client_Height); }));
                QScreen *back_on = form.screen();
                ASSERT_TRUE(back_on);
                EXPECT_NEAR(Screen_Scale(back_on), Rule_Scale(Device_Size(*back_on), own_of(back_on), false), 1e-9);
                if (back_on != now) {
                    EXPECT_DOUBLE_EQ(Screen_Scale(now), own_of(now)) << "the screen left has its own scale back";
                }
                EXPECT_TRUE(QTest::qWaitFor([&] { return Window_Is_Whole_On(form, *back_on, false); }));
            }
        }
        // The game ended: every screen has its own scale, the unplugged one too when it is
        // plugged in again.
        ASSERT_TRUE(Configure_Screens({primary_config, laptop(c.Own, laptop_size), projector(c.Own)}));
        for (const char *name : {"laptop", "projector"}) {
            SCOPED_TRACE(name);
            QScreen *screen = Screen_Named(QString::fromLatin1(name));
            ASSERT_TRUE(screen);
            EXPECT_DOUBLE_EQ(Screen_Scale(screen), c.Own);
        }
        EXPECT_DOUBLE_EQ(Screen_Scale(primary), primary->handle()->devicePixelRatio());
        ASSERT_TRUE(Configure_Screens({primary_config}));
    }
}
