// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

#include "app/application.h"
#include "app/display.h"
#include "app/language.h"
#include "app/zoom.h"
#include "app/session_game.h"
#include "app/uUE_Logo.h"
#include "assets/artwork.h"
#include "game/uGame.h"
#include "view/full_screen.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QTimer>
#include <QWindow>

#include <malloc.h>

#include <memory>

namespace rytm {

namespace {

constexpr int Exit_Display_Refused = 1;
// How long the start waits for the window system to put the splash on screen; a window
// system that never does gets the game all the same.
constexpr int Splash_Expose_Wait_Ms = 500;

// The splash is the first frame: shown, and drawn once the window system has mapped
// it, before the main window is built behind it. Its own fade timer wakes the wait.
void Show_Splash_First(T_Ue &splash)
{
    splash.show();
    splash.raise();
    const QDeadlineTimer deadline(Splash_Expose_Wait_Ms);
    QWindow *window = splash.windowHandle();
    while (window && !window->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    splash.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash.Let_Go_Of_Drawing();
}

} // namespace

bool Wants_Full_Screen(const QStringList &arguments)
{
    return arguments.indexOf(QStringLiteral("--fullscreen"), 1) >= 0;
}

int Run_Program(int argc, char **argv, const std::function<void(T_Form &)> &started)
{
    // One heap for every thread, set before the toolkit starts any. The threads that read
    // the pictures and the sounds at the start would each get a heap of their own, whose
    // pages stay with the game after the thread is done: half a megabyte and more, and
    // they allocate too seldom for a shared heap's lock to slow anything.
    mallopt(M_ARENA_MAX, 1);

    // The toolkit draws logical pixels at the screen's density; 125 % and 150 % stay what
    // they are rather than rounded to 1 or 2. The user's own scale variables hold; the
    // game's zoom takes its layout to logical pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    T_Application app(argc, argv);
    // Only the name: a display name would be added to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Rytmownik"));
    const bool full_screen = Wants_Full_Screen(QCoreApplication::arguments());
    // A second start while the game runs brings its window forward and ends, before it
    // shows anything of its own.
    T_Session_Game session(QDBusConnection::sessionBus(), Session_Service_Name());
    if (session.Start(full_screen) == Session_Start::Handed_Over)
        return 0;
    // Before any window: every text is taken in the chosen language as it is made.
    const Language_Scope language(Choose_Language(app.arguments(), QLocale::system().uiLanguages()));

    Ensure_Artwork();
    // A screen too small in logical pixels at its own scale gets the window zoomed down
    // to the largest scale at which it fits, before any window is made.
    const Display_Metrics display = Current_Display();
    const Display_Decision decision = Decide_Display(display);
    if (decision.Verdict == Display_Verdict::Run && display.Scale > 0)
        Zoom_Owner::Set_Zoom(decision.Scale / display.Scale);
    // On a display the game refuses, its box comes first and no splash at all.
    std::unique_ptr<T_Ue> splash;
    // Where the window system stacks new windows above older ones and takes no request
    // to keep one on top, the splash can only come after the main window.
    const bool splash_after_form = !Whole_Window_Alpha();
    // In full screen the splash is drawn at the game's zoom there too.
    if (decision.Verdict == Display_Verdict::Run && full_screen)
        Zoom_Owner::Set_Zoom(Zoom_On(QGuiApplication::primaryScreen(), true));
    if (decision.Verdict == Display_Verdict::Run && !splash_after_form) {
        splash = std::make_unique<T_Ue>();
        Show_Splash_First(*splash);
    }
    T_Form form;
    // A refused display has had its one box: end now rather than wait for the main
    // window's first activation, which a bare or focus-guarding window system may
    // never give, leaving the program running without its game.
    if (form.Miss_Resolution || form.Miss_LCD)
        return Exit_Display_Refused;
    // The main window goes on screen behind the splash: put below it before it is
    // mapped, as a window system without a window manager maps a new window on top and
    // the splash would then have to be drawn again.
    if (splash) {
        form.winId();
        form.lower();
    }
    if (full_screen)
        form.Set_Full_Screen(true);
    else
        form.show();
    if (!splash) {
        splash = std::make_unique<T_Ue>();
        splash->show();
    }
    splash->Set_Main_Form(&form);
    splash->raise();
    session.Set_Forward([&form](const R_Forward_Request &request) {
        form.Come_Forward(request.Full_Screen, request.Activation_Token);
    });
    if (started)
        QTimer::singleShot(0, &form, [&] { started(form); });
    return app.exec();
}

} // namespace rytm
