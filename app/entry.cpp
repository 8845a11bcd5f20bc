// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

#include "app/application.h"
#include "app/uUE_Logo.h"
#include "assets/artwork.h"
#include "game/uGame.h"

#include <QTimer>

namespace rytm {

namespace {

constexpr int Exit_Display_Refused = 1;

} // namespace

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
    T_Form form;
    // A refused display has had its one box: end now rather than wait for the main
    // window's first activation, which a bare or focus-guarding window system may
    // never give, leaving the program running without its game.
    if (form.Miss_Resolution || form.Miss_LCD)
        return Exit_Display_Refused;
    T_Ue splash(&form);
    form.show();
    splash.show();
    splash.raise();
    if (started)
        QTimer::singleShot(0, &form, [&] { started(form); });
    return app.exec();
}

} // namespace rytm
