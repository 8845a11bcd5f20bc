// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

#include "app/application.h"
#include "app/display.h"
#include "app/uUE_Logo.h"
#include "assets/artwork.h"
#include "game/uGame.h"
#include "view/full_screen.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <QWindow>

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
}

} // namespace

bool Wants_Full_Screen(const QStringList &arguments)
{
    return arguments.indexOf(QStringLiteral("--fullscreen"), 1) >= 0;
}

int Run_Program(int argc, char **argv, const std::function<void(T_Form &)> &started)
{
    // The window is laid out pixel for pixel: it is drawn 1:1 or not at all, so the
    // toolkit must not scale it, and the display check must see the screen's own
    // resolution rather than a scaled 96.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    T_Application app(argc, argv);
    // Only the name: a display name would be added to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Rytmownik"));

    Ensure_Artwork();
    // On a display the game refuses, its box comes first and no splash at all.
    std::unique_ptr<T_Ue> splash;
    const bool full_screen = Wants_Full_Screen(QCoreApplication::arguments());
    if (Display_Accepted(Current_Display())) {
        // In full screen the splash is drawn at the game's scale too.
        if (full_screen)
            Enter_Full_Screen_Scale(QGuiApplication::primaryScreen());
        splash = std::make_unique<T_Ue>();
        Show_Splash_First(*splash);
    }
    T_Form form;
    // A refused display has had its one box: end now rather than wait for the main
    // window's first activation, which a bare or focus-guarding window system may
    // never give, leaving the program running without its game.
    if (form.Miss_Resolution || form.Miss_LCD)
        return Exit_Display_Refused;
    if (!splash) {
        splash = std::make_unique<T_Ue>();
        splash->show();
    }
    splash->Set_Main_Form(&form);
    // The main window goes on screen behind the splash.
    if (full_screen)
        form.Set_Full_Screen(true);
    else
        form.show();
    splash->raise();
    if (started)
        QTimer::singleShot(0, &form, [&] { started(form); });
    return app.exec();
}

} // namespace rytm
