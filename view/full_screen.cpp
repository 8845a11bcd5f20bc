// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen and back (F11, --fullscreen at the start, or a maximise asked by the window
// system), and the game's zoom on the screen the window stands on. In full screen the
// zoom grows the layout to fill the screen, drawn at the device's resolution, and the
// content stands in its middle; leaving gives back the zoom, the size and the place.
#include "view/full_screen.h"

#include "app/window_system.h"
#include "app/zoom.h"
#include "game/uGame.h"
#include "view/keyboard.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace rytm {

QPoint Centre_Offset(const QSize &outer, const QSize &content)
{
    return {std::max(0, (outer.width() - content.width()) / 2),
            std::max(0, (outer.height() - content.height()) / 2)};
}

qreal Zoom_On(const QScreen *screen, bool full_screen)
{
    if (!screen)
        return Zoom_Owner::Zoom();
    return full_screen ? Full_Screen_Zoom(*screen) : Windowed_Zoom(*screen);
}

namespace {

// A window on the border of two monitors of different sizes could be handed from one to
// the other by each new scale; it stays where the last of these rounds leaves it.
constexpr int Follow_Screen_Rounds = 3;

// Whether the window system itself gives a full-screen window the screen and puts the
// window back where it stood when full screen ends: a window manager or a compositor
// does, a bare X server does not.
bool Window_System_Places_Windows()
{
    return On_Wayland() || (On_X11() && X11_Window_Manager_Runs());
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
        Free_Size();
        Maximise_Waits = false;
        // Asked of the window system first, so that what it keeps to give back is the
        // window as it stands, before the zoom grows it.
        Ask_Full_Screen(true);
        Follow_Full_Screen(true, false);
        Take_Screen();
    } else {
        Ask_Full_Screen(false);
        Follow_Full_Screen(false, false);
    }
}

void T_Form::Free_Size()
{
    // Where the window stands, read before the window system or the zoom moves it.
    if (isVisible() && !isFullScreen() && !Size_Back_Pending && !Maximise_Waits)
        Windowed_Place = pos();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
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
        Set_Zoom(Zoom_On(shown_on, true));
        if (answered)
            Take_Screen();
    } else {
        // A window manager or compositor holds the window to the size of its full-screen
        // (and maximised) state until it has answered the request to leave it: a window
        // that shrank before the answer would be stretched again, or lose its connection
        // (Wayland). Under X11 the zoom waits for the answer too: the window manager puts
        // the window back where it stood, and the window keeps the screen's content
        // until then.
        // A window manager that leaves full screen by itself tells its state before the
        // window's new geometry.
        const bool x11 = On_X11();
        Size_Back_Pending = Window_System_Places_Windows()
                            && (!answered || (x11 && screen() && size() == screen()->geometry().size()));
        if (!Size_Back_Pending || !x11)
            Set_Zoom(Zoom_On(shown_on, false));
        if (!Size_Back_Pending)
            Take_Windowed_Size();
    }
    Place_Content();
}

void T_Form::Take_Screen()
{
    // Without a window manager the window takes the screen itself, through its window
    // system's window: the widget's own geometry calls would end its full-screen state.
    if (!Window_System_Places_Windows() && screen() && windowHandle())
        windowHandle()->setGeometry(screen()->geometry());
    Place_Content();
}

void T_Form::Take_Windowed_Size()
{
    setFixedSize(Zoomed(QSize(Client_Width, Client_Height), Zoom_Owner::Zoom()));
    // A window system that places windows puts the window back itself; moved again here,
    // it would stand off by its frame. Only where the screen has changed meanwhile, and
    // the old place is no longer whole on it, is the window moved in: now, and once more
    // when the window manager has put it back, which may come later.
    const QScreen *shown_on = screen();
    if (Window_System_Places_Windows()) {
        Place_Lost = shown_on && Windowed_Place
                     && !shown_on->availableGeometry().contains(QRect(*Windowed_Place, size()));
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
    // A window grown by its new zoom may reach into the next monitor and be told it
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
        // The screen the window stands on now, or whose size or scale changed, gives the
        // zoom of the window's rule there.
        Watch_Screen(now);
        if (Full_Screen) {
            Set_Zoom(Zoom_On(now, true));
            Take_Screen();
        } else if (!Size_Back_Pending) {
            Set_Zoom(Zoom_On(now, false));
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
        else if (!full)
            Maximise_Answered();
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
    Set_Zoom(Zoom_On(screen(), false));
    Take_Windowed_Size();
    Place_Content();
}

void T_Form::Window_State_Changed(Qt::WindowState state)
{
    // The window's size is fixed, yet a title bar may offer to maximise it all the same
    // (Qt's own on Wayland draws the button for every window) and a window manager may
    // maximise it on a double click. The one way the game grows is full screen, so a
    // maximise takes it, as F11 does; F11 gives the window back.
    if (state != Qt::WindowMaximized)
        return;
    const auto answer = std::find(Unanswered_Requests.begin(), Unanswered_Requests.end(), Qt::WindowMaximized);
    if (answer != Unanswered_Requests.end()) {
        Unanswered_Requests.erase(Unanswered_Requests.begin(), answer + 1);
        Maximise_Answered();
        return;
    }
    if (Full_Screen || Maximise_Waits)
        return;
    // An X11 window manager tells only the maximise it has made: the screen is taken.
    if (!Window_System_Answers_Requests()) {
        Set_Full_Screen(true);
        return;
    }
    // A compositor keeps the maximise under a full screen asked before its answer, and
    // gives it back when full screen ends (weston 14, which drops a request to
    // unmaximise a window while it is full screen): the maximise would take the screen
    // again at each F11. So the screen is asked for once the maximise is answered, when
    // the toolkit asks with it that the window be no longer maximised, and the
    // window's size is free meanwhile: a window of a fixed size that the compositor
    // has told it is maximised would lose its connection.
    Unanswered_Requests.push_back(Qt::WindowMaximized);
    Free_Size();
    Maximise_Waits = true;
}

void T_Form::Maximise_Answered()
{
    if (!std::exchange(Maximise_Waits, false) || Full_Screen)
        return;
    Set_Full_Screen(true);
}

void T_Form::Place_Content()
{
    const QSize content = Zoomed(QSize(Client_Width, Client_Height), Zoom_Owner::Zoom());
    const QPoint at = Centre_Offset(size(), content);
    for (QWidget *panel : {static_cast<QWidget *>(p_Game), static_cast<QWidget *>(_Help)})
        panel->move(at);
}

void T_Form::Set_Zoom(qreal zoom)
{
    if (!(zoom > 0))
        return;
    if (!qFuzzyCompare(zoom, Zoom_Owner::Zoom())) {
        Zoom_Owner::Set_Zoom(zoom);
        Follow_Zoom(*this);
        // A window of its own size takes the new one at once; one that fills the screen,
        // or waits for the window system to give its size back, keeps the size it has.
        if (!Full_Screen && !Size_Back_Pending)
            setFixedSize(Zoomed(QSize(Client_Width, Client_Height), zoom));
        // The toolkit's own hints take the zoom too; the game's controls draw themselves
        // at it from their layout places.
        QToolTip::setFont(Zoomed_Font(font(), zoom));
        if (Keys)
            Keys->Place_Mark();
    }
    Place_Content();
}

} // namespace rytm
