// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "assets/errors.h"
#include "game/uGame.h"
#include "view/touch.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QThread>
#include <QWidget>

namespace rytm {

namespace {

T_Form *Hook_Form = nullptr;
bool Hints_Shown = true;
int Hint_Pause_Ms = -1;

// Nesting of notify on this thread: 1 is an event the loop itself dispatches; the
// events sent while one is handled (the hook's own property changes among them)
// come deeper.
thread_local int Notify_Depth = 0;
// Depth of the handler that runs the current loop: 0 for the main loop, the handler's
// own depth while Process_Events pumps from inside it. The hook runs one level deeper.
thread_local int Loop_Depth = 0;
// The hook's own property changes send events; they must not run it again.
thread_local bool In_Hook = false;
// Only the user-interface thread runs the hook; worker threads keep their events.
thread_local bool Is_Ui_Thread = false;
// The control that took the last mouse press, passed on or not, and where on the screen:
// a double click is one action on it.
QPointer<QWidget> First_Press;
QPointF First_Press_At;

struct R_Flag_Scope {
    explicit R_Flag_Scope(bool &flag) : Flag(flag) { Flag = true; }
    ~R_Flag_Scope() { Flag = false; }
    R_Flag_Scope(const R_Flag_Scope &) = delete;
    R_Flag_Scope &operator=(const R_Flag_Scope &) = delete;
    bool &Flag;
};

struct R_Depth_Scope {
    R_Depth_Scope() { ++Notify_Depth; }
    ~R_Depth_Scope() { --Notify_Depth; }
    R_Depth_Scope(const R_Depth_Scope &) = delete;
    R_Depth_Scope &operator=(const R_Depth_Scope &) = delete;
};

// The toolkit shows a hint for as long as the widget that shows it asks; the hint
// may come from the receiver or from a parent that takes the event on.
void Apply_Hint_Time(QObject *receiver)
{
    if (!receiver->isWidgetType())
        return;
    for (auto *w = static_cast<QWidget *>(receiver); w; w = w->parentWidget())
        if (w->toolTipDuration() != Hint_Pause_Ms)
            w->setToolTipDuration(Hint_Pause_Ms);
}

} // namespace

T_Application::T_Application(int &argc, char **argv) : QApplication(argc, argv)
{
    Is_Ui_Thread = true;
}

T_Application::~T_Application()
{
    Hook_Form = nullptr;
}

bool T_Application::notify(QObject *receiver, QEvent *event)
{
    const R_Depth_Scope depth;
    if (Is_Ui_Thread) {
        if (event->type() == QEvent::ToolTip) {
            if (!Hints_Shown)
                return true;
            Apply_Hint_Time(receiver);
        }
        if (Notify_Depth == Loop_Depth + 1 && Hook_Form && !In_Hook) {
            const R_Flag_Scope hook(In_Hook);
            Hook_Form->Refresh_Controls();
        }
        if (receiver->isWidgetType()) {
            auto *control = static_cast<QWidget *>(receiver);
            if (event->type() == QEvent::MouseButtonPress) {
                First_Press = control;
                First_Press_At = static_cast<const QMouseEvent &>(*event).globalPosition();
            } else if (event->type() == QEvent::MouseButtonDblClick
                       && !Second_Press_Of(control, static_cast<const QMouseEvent &>(*event))) {
                const auto &twice = static_cast<const QMouseEvent &>(*event);
                QMouseEvent press(QEvent::MouseButtonPress, twice.position(), twice.scenePosition(),
                                  twice.globalPosition(), twice.button(), twice.buttons(), twice.modifiers(),
                                  twice.pointingDevice());
                press.setTimestamp(twice.timestamp());
                First_Press = control;
                First_Press_At = twice.globalPosition();
                const bool taken = notify(receiver, &press);
                event->setAccepted(press.isAccepted());
                return taken;
            }
        }
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &error) {
        // The handler has stopped; the player is told and the program runs on.
        if (Hook_Form)
            Hook_Form->Report_Error(QString::fromUtf8(error.what()));
        else
            qCritical("%s", error.what());
        return true;
    }
}

void T_Application::Install_Message_Hook(T_Form *form)
{
    Hook_Form = form;
}

T_Form *T_Application::Message_Hook()
{
    return Hook_Form;
}

void T_Application::Process_Events()
{
    const int outer = Loop_Depth;
    Loop_Depth = Notify_Depth;
    QCoreApplication::processEvents();
    Loop_Depth = outer;
}

void T_Application::Set_Show_Hint(bool show)
{
    Hints_Shown = show;
}

bool T_Application::Show_Hint()
{
    return Hints_Shown;
}

void T_Application::Set_Hint_Hide_Pause(int ms)
{
    Hint_Pause_Ms = ms;
}

int T_Application::Hint_Hide_Pause()
{
    return Hint_Pause_Ms;
}

bool T_Application::Second_Press_Of(const QWidget *control, const QMouseEvent &twice)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const int distance = From_Touch(twice) ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
    if ((twice.globalPosition() - First_Press_At).manhattanLength() > distance)
        return false;
    const QWidget *first = First_Press;
    if (!first || !first->isVisible())
        return true;
    return first == control || control->isAncestorOf(first);
}

T_Form::R_Hook_Guard::~R_Hook_Guard()
{
    // The window's controls go right after this: the hook must not reach them.
    if (Hook_Form == Form)
        Hook_Form = nullptr;
}

} // namespace rytm
