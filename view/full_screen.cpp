// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen and back (F11, --fullscreen at the start, or a maximise asked by the window
// system). The screen's scale factor changes, so everything is drawn at the device's
// resolution, and the window's content stands in its middle; leaving gives back the
// factor, the size and the place.
#include "view/full_screen.h"

#include "app/display.h"
#include "app/screen_scale.h"
#include "game/uGame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <optional>

namespace rytm {

namespace {

// The scale the screen had before the game filled it, while it does.
std::optional<qreal> Windowed_Scale;

} // namespace

QPoint Centre_Offset(const QSize &outer, const QSize &content)
{
    return {std::max(0, (outer.width() - content.width()) / 2),
            std::max(0, (outer.height() - content.height()) / 2)};
}

bool Enter_Full_Screen_Scale(QScreen *screen)
{
    if (!screen || Windowed_Scale)
        return false;
    Windowed_Scale = screen->devicePixelRatio();
    Apply_Screen_Scale(screen, Fit_Scale(Device_Size(*screen), {Client_Width, Client_Height}));
    return true;
}

void Leave_Full_Screen_Scale(QScreen *screen)
{
    if (!screen || !Windowed_Scale)
        return;
    Apply_Screen_Scale(screen, *Windowed_Scale);
    Windowed_Scale.reset();
}

void T_Form::Set_Full_Screen(bool on)
{
    if (on == Full_Screen)
        return;
    QScreen *shown_on = screen();
    Full_Screen = on;
    if (on) {
        Size_Back_Pending = false;
        // A window that starts in full screen has had no place of its own yet.
        Windowed_Place.reset();
        if (Enter_Full_Screen_Scale(shown_on))
            Windowed_Place = pos();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        // A window manager gives a full-screen window the whole screen; without one the
        // window takes it itself, in the screen's own pixels, as the scaled size may
        // round a pixel short.
        QWindow *window = windowHandle();
        if (shown_on && window && window->handle())
            window->handle()->setGeometry(shown_on->handle()->geometry());
    } else {
        Leave_Full_Screen_Scale(shown_on);
        showNormal();
        // A Wayland compositor holds the window to the size of its full-screen (and
        // maximised) state until it has answered the request to leave it; a window that
        // shrank before the answer would lose its connection.
        Size_Back_Pending = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
        if (!Size_Back_Pending)
            Take_Windowed_Size();
    }
    Place_Content();
}

void T_Form::Take_Windowed_Size()
{
    setFixedSize(Client_Width, Client_Height);
    if (Windowed_Place)
        move(*Windowed_Place);
    else if (const QScreen *shown_on = screen())
        move(shown_on->availableGeometry().center() - rect().center());
}

void T_Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The window system's own word on the state: the window has left full screen.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() && Size_Back_Pending && !Full_Screen
        && !(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
        Size_Back_Pending = false;
        Take_Windowed_Size();
    }
}

void T_Form::Window_State_Changed(Qt::WindowState state)
{
    // The window's size is fixed, yet a title bar may offer to maximise it all the same
    // (Qt's own on Wayland draws the button for every window) and a window manager may
    // maximise it on a double click. The one way the game grows is full screen, so a
    // maximise takes it, as F11 does; F11 gives the window back. It is asked for at
    // once, while the maximise is still only asked for: a Wayland compositor told first
    // that the window is maximised would close the connection of a window that keeps
    // its fixed size.
    if (state == Qt::WindowMaximized && !Full_Screen)
        Set_Full_Screen(true);
}

void T_Form::Place_Content()
{
    const QPoint at = Centre_Offset(size(), {Client_Width, Client_Height});
    for (QWidget *panel : {static_cast<QWidget *>(p_Game), static_cast<QWidget *>(_Help)})
        panel->move(at);
}

} // namespace rytm
