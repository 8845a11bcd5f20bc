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
#include <xcb/xcb.h>

#include <cstdlib>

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

namespace {

// Whether a window manager looks after the windows of the X display: one that follows
// the desktop's conventions names itself on the root window. Without one, a window asked
// to be full screen must take the screen, and its place afterwards, itself.
bool Window_Manager_Runs()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    static constexpr char Check[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof Check - 1, Check), nullptr);
    bool runs = false;
    if (atom && atom->atom != XCB_ATOM_NONE && root) {
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        runs = property && xcb_get_property_value_length(property) > 0;
        std::free(property);
    }
    std::free(atom);
    return runs;
}

// Whether the window system itself gives a full-screen window the screen and puts the
// window back where it stood when full screen ends: a window manager or a compositor
// does, a bare X server does not.
bool Window_System_Places_Windows()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland"))
           || (platform.startsWith(QLatin1String("xcb")) && Window_Manager_Runs());
}

// Whether the window system answers each request for a window state with the state
// taken (a Wayland compositor, the offscreen platform), late; the toolkit's X11 side
// reports only what the window manager does by itself.
bool Window_System_Answers_Requests()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("xcb"));
}

} // namespace

void T_Form::Set_Full_Screen(bool on)
{
    if (on == Full_Screen)
        return;
    if (on) {
        // Where the window stands, read before the window system or the scale moves it.
        if (isVisible() && !isFullScreen() && !Size_Back_Pending)
            Windowed_Place = pos();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Asked of the window system first, so that what it keeps to give back is the
        // window as it stands, before the scale grows it.
        Ask_Full_Screen(true);
        Follow_Full_Screen(true, false);
        Take_Screen();
    } else {
        Ask_Full_Screen(false);
        Follow_Full_Screen(false, false);
    }
}

void T_Form::Ask_Full_Screen(bool on)
{
    if (Window_System_Answers_Requests())
        Unanswered_Requests.push_back(on ? Qt::WindowFullScreen : Qt::WindowNoState);
    if (on)
        showFullScreen();
    else
        showNormal();
}

void T_Form::Follow_Full_Screen(bool on, bool answered)
{
    QScreen *shown_on = screen();
    Full_Screen = on;
    if (on) {
        Size_Back_Pending = false;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Enter_Full_Screen_Scale(shown_on);
        if (answered)
            Take_Screen();
    } else {
        // A window manager or compositor holds the window to the size of its full-screen
        // (and maximised) state until it has answered the request to leave it: a window
        // that shrank before the answer would be stretched again, or lose its connection
        // (Wayland). Under X11 the scale waits for the answer too: the window manager puts
        // the window back where it stood, and a window drawn at another scale before
        // that would be moved by it.
        // A window manager that leaves full screen by itself tells its state before the
        // window's new geometry.
        const bool x11 = QGuiApplication::platformName().startsWith(QLatin1String("xcb"));
        Size_Back_Pending = Window_System_Places_Windows()
                            && (!answered || (x11 && screen() && size() == screen()->geometry().size()));
        if (!Size_Back_Pending || !x11)
            Leave_Full_Screen_Scale(shown_on);
        if (!Size_Back_Pending)
            Take_Windowed_Size();
    }
    Place_Content();
}

void T_Form::Take_Screen()
{
    // Without a window manager the window takes the screen itself, in the screen's own
    // pixels, as the scaled size may round a pixel short.
    QScreen *shown_on = screen();
    QWindow *window = windowHandle();
    if (!Window_System_Places_Windows() && shown_on && window && window->handle())
        window->handle()->setGeometry(shown_on->handle()->geometry());
    Place_Content();
}

void T_Form::Take_Windowed_Size()
{
    setFixedSize(Client_Width, Client_Height);
    // A window system that places windows puts the window back itself; moved again here,
    // it would stand off by its frame.
    if (Window_System_Places_Windows())
        return;
    if (Windowed_Place)
        move(*Windowed_Place);
    else if (const QScreen *shown_on = screen())
        move(shown_on->availableGeometry().center() - rect().center());
}

void T_Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !event->spontaneous())
        return;
    // The window system's own word on the state. It may enter or leave full screen on
    // its own (a window menu, a key of the window manager): the game follows. An answer
    // to the game's own request is not followed, nor one to an earlier request that has
    // been overtaken (F11 pressed twice before the first answer).
    const bool full = windowState() & Qt::WindowFullScreen;
    const bool maximised = windowState() & Qt::WindowMaximized;
    const auto answer = std::find(Unanswered_Requests.begin(), Unanswered_Requests.end(),
                                  full ? Qt::WindowFullScreen : maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    if (answer != Unanswered_Requests.end()) {
        Unanswered_Requests.erase(Unanswered_Requests.begin(), answer + 1);
        if (!full && !maximised)
            Left_Full_Screen();
        return;
    }
    if (full && !Full_Screen)
        Follow_Full_Screen(true, true);
    else if (!full && !maximised && Full_Screen)
        Follow_Full_Screen(false, true);
    else if (!full && !maximised)
        Left_Full_Screen();
}

void T_Form::Left_Full_Screen()
{
    if (!Size_Back_Pending)
        return;
    Size_Back_Pending = false;
    Leave_Full_Screen_Scale(screen());
    Take_Windowed_Size();
    Place_Content();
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
    if (state != Qt::WindowMaximized)
        return;
    const auto answer = std::find(Unanswered_Requests.begin(), Unanswered_Requests.end(), Qt::WindowMaximized);
    if (answer != Unanswered_Requests.end()) {
        Unanswered_Requests.erase(Unanswered_Requests.begin(), answer + 1);
        return;
    }
    if (Full_Screen)
        return;
    if (Window_System_Answers_Requests())
        Unanswered_Requests.push_back(Qt::WindowMaximized);
    Set_Full_Screen(true);
}

void T_Form::Place_Content()
{
    const QPoint at = Centre_Offset(size(), {Client_Width, Client_Height});
    for (QWidget *panel : {static_cast<QWidget *>(p_Game), static_cast<QWidget *>(_Help)})
        panel->move(at);
}

} // namespace rytm
