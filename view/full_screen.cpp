// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen and back (F11, --fullscreen at the start, or a maximise asked by the window
// system). The screen's scale factor changes, so everything is drawn at the device's
// resolution, and the window's content stands in its middle; leaving gives back the
// factor, the size and the place.
#include "view/full_screen.h"

#include "app/display.h"
#include "app/screen_scale.h"
#include "app/window_system.h"
#include "game/uGame.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>

#include <algorithm>

namespace rytm {

QPoint Centre_Offset(const QSize &outer, const QSize &content)
{
    return {std::max(0, (outer.width() - content.width()) / 2),
            std::max(0, (outer.height() - content.height()) / 2)};
}

void Set_Full_Screen_Scale(QScreen *screen)
{
    if (screen)
        Screen_Scale_Owner::Set_Game_Scale(screen, Fit_Scale(Device_Size(*screen), {Client_Width, Client_Height}));
}

void Set_Windowed_Scale(QScreen *screen)
{
    if (screen)
        Screen_Scale_Owner::Set_Game_Scale(
            screen, Windowed_Scale(Screen_Scale_Owner::Own_Scale(screen), Device_Size(*screen)));
}

namespace {

// A window on the border of two monitors of different sizes could be handed from one to
// the other by each new scale; it stays where the last of these rounds leaves it.
constexpr int Follow_Screen_Rounds = 3;

// Whether a window manager looks after the windows of the X display: one that follows
// the desktop's conventions names itself on the root window. Without one, a window asked
// to be full screen must take the screen, and its place afterwards, itself.
bool Window_Manager_Runs()
{
    xcb_connection_t *connection = X11_Connection();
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
    return On_Wayland() || (On_X11() && Window_Manager_Runs());
}

// Whether the window system answers each request for a window state with the state
// taken (a Wayland compositor, the offscreen platform), late; the toolkit's X11 side
// reports only what the window manager does by itself.
bool Window_System_Answers_Requests()
{
    return !On_X11();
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
        Set_Full_Screen_Scale(shown_on);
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
        const bool x11 = On_X11();
        Size_Back_Pending = Window_System_Places_Windows()
                            && (!answered || (x11 && screen() && size() == screen()->geometry().size()));
        if (!Size_Back_Pending || !x11)
            Set_Windowed_Scale(shown_on);
        if (!Size_Back_Pending)
            Take_Windowed_Size();
    }
    Place_Content();
}

void T_Form::Take_Screen()
{
    // Without a window manager the window takes the screen itself, in the screen's own
    // pixels, as the scaled size may round a pixel short.
    if (!Window_System_Places_Windows() && windowHandle())
        Fill_Screen_Natively(*windowHandle());
    Place_Content();
}

void T_Form::Take_Windowed_Size()
{
    setFixedSize(Client_Width, Client_Height);
    // A window system that places windows puts the window back itself; moved again here,
    // it would stand off by its frame. Only where the screen has changed meanwhile, and
    // the old place is no longer whole on it, is the window moved in: now, and once more
    // when the window manager has put it back, which may come later.
    const QScreen *shown_on = screen();
    if (Window_System_Places_Windows()) {
        Place_Lost = shown_on && Windowed_Place
                     && !shown_on->availableGeometry().contains(QRect(*Windowed_Place, QSize(Client_Width, Client_Height)));
        if (Place_Lost)
            Keep_On_Screen();
        return;
    }
    // The place it had, unless that is on another screen than the one it stands on now.
    if (Windowed_Place && (!shown_on || shown_on->geometry().contains(*Windowed_Place)))
        move(*Windowed_Place);
    else if (shown_on)
        move(shown_on->availableGeometry().center() - rect().center());
    Keep_On_Screen();
}

void T_Form::Watch_Screen(QScreen *screen)
{
    if (screen == Shown_On)
        return;
    disconnect(Screen_Watch);
    Screen_Watch = {};
    Shown_On = screen;
    if (screen)
        Screen_Watch = connect(screen, &QScreen::geometryChanged, this, &T_Form::Follow_Screen);
}

void T_Form::Follow_Screen()
{
    // A window grown by its new scale may reach into the next monitor and be told it
    // stands there now: that is followed once this round is done.
    if (Following_Screen) {
        Follow_Screen_Again = true;
        return;
    }
    const QScopedValueRollback<bool> following(Following_Screen, true);
    for (int round = 0; round < Follow_Screen_Rounds; ++round) {
        Follow_Screen_Again = false;
        QScreen *now = screen();
        if (!now)
            return;
        // The screen left behind (a move to another monitor, or one unplugged) gets its
        // own scale back; the one the window stands on now, or whose size changed, gets
        // the scale of the window's rule there.
        if (Shown_On && Shown_On != now)
            Screen_Scale_Owner::Give_Back(Shown_On);
        Watch_Screen(now);
        if (Full_Screen) {
            Set_Full_Screen_Scale(now);
            Take_Screen();
        } else if (!Size_Back_Pending) {
            Set_Windowed_Scale(now);
            Keep_On_Screen();
        }
        Place_Content();
        if (!Follow_Screen_Again)
            return;
    }
}

void T_Form::Moved_By_Window_System()
{
    if (!Place_Lost || Full_Screen || Size_Back_Pending)
        return;
    Place_Lost = false;
    Keep_On_Screen();
}

void T_Form::Keep_On_Screen()
{
    // A Wayland client neither knows nor chooses where its window stands: the compositor
    // keeps it on its outputs, and a request to move is a request to change its size.
    const QScreen *shown_on = screen();
    if (!shown_on || !isVisible() || On_Wayland())
        return;
    const QRect room = shown_on->availableGeometry();
    const QRect frame = frameGeometry();
    if (room.contains(frame))
        return;
    // As far in as it must, and no further: on a screen smaller than the window its
    // corner, where the controls start, stays on the screen.
    const auto within = [](int at, int low, int length, int room_length) {
        return std::max(low, std::min(at, low + room_length - length));
    };
    move(within(frame.x(), room.x(), frame.width(), room.width()),
         within(frame.y(), room.y(), frame.height(), room.height()));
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
    Set_Windowed_Scale(screen());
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
