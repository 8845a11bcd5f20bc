// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "assets/errors.h"
#include "game/uGame.h"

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
// Only the user-interface thread runs the hook; worker threads keep their events.
thread_local bool Is_Ui_Thread = false;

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
        if (Notify_Depth == 1 && Hook_Form)
            Hook_Form->Refresh_Controls();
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

T_Form::R_Hook_Guard::~R_Hook_Guard()
{
    // The window's controls go right after this: the hook must not reach them.
    if (Hook_Form == Form)
        Hook_Form = nullptr;
}

} // namespace rytm
