// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_system.h"

#include <QGuiApplication>

namespace rytm {

bool On_X11()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("xcb"));
}

bool On_Wayland()
{
    // A prefix test, so that a platform name such as wayland-egl counts as Wayland too.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace rytm
