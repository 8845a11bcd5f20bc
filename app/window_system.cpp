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
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

xcb_connection_t *X11_Connection()
{
    // The offscreen platform answers for X11 too, without a connection.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace rytm
