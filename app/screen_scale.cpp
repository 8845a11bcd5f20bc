// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_scale.h"

#include "app/window_system.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
// Qt has no public call that changes a screen's scale at run time; its own scale
// variables do it once, at start. This is the call they end in.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QHash>

#include <utility>
#include <vector>

namespace rytm {

namespace {

// The user's QT_SCALE_FACTOR multiplies every screen's factor; it is kept.
qreal User_Global_Factor()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// The slot of the toolkit's window of a widget that follows a move to another screen.
constexpr char Widget_Window_Screen_Change[] = "handleScreenChange()";

// Each screen whose scale the game changed, with the scale it had of its own.
QHash<const QScreen *, qreal> &Own_Scales()
{
    static QHash<const QScreen *, qreal> scales;
    return scales;
}

} // namespace

QSize Device_Size(const QSize &size, qreal scale)
{
    return (QSizeF(size) * scale).toSize();
}

QSize Device_Size(const QScreen &screen)
{
    // The window system's own size, at its own ratio (a Wayland output's buffer scale),
    // rather than the logical size, rounded at the toolkit's scale, multiplied back.
    const QPlatformScreen *native = screen.handle();
    return native ? Device_Size(native->geometry().size(), native->devicePixelRatio())
                  : Device_Size(screen.geometry().size(), screen.devicePixelRatio());
}

qreal Screen_Scale(const QScreen *screen)
{
    return screen ? screen->devicePixelRatio() : 1.0;
}

void Apply_Screen_Scale(QScreen *screen, qreal factor)
{
    if (!screen || !(factor > 0) || qFuzzyCompare(Screen_Scale(screen), factor))
        return;
    // The window system's own ratio (a Wayland output's buffer scale) stays under
    // Qt's: only Qt's factor for the screen changes.
    const qreal platform = Screen_Scale(screen) / QHighDpiScaling::factor(screen);
    const qreal screen_factor = factor / (platform * User_Global_Factor());

    // The windows keep their logical size, read at the old scale, and the place of their
    // corner on the screen: a window manager keeps its frame there.
    const bool wayland = On_Wayland();
    std::vector<std::pair<QWindow *, QSize>> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->screen() == screen && window->handle())
            windows.emplace_back(window, window->size());

    // Qt takes a factor of 1 as "none set" until some other factor has been set, and
    // then goes on using the one it worked out from the screen's dpi: set another first.
    if (qFuzzyCompare(screen_factor, qreal(1)))
        QHighDpiScaling::setScreenFactor(screen, 2);
    QHighDpiScaling::setScreenFactor(screen, screen_factor);
    // Widgets not yet on screen take the application's ratio, which Qt keeps once worked out.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();

    for (const auto &[window, size] : windows) {
        // The window's corner stays on its device pixel, which a logical position at a
        // fractional scale may not name.
        const QRect native = window->handle()->geometry();
        const QSize wanted = Device_Size(size, factor);
        if (window->windowStates() & Qt::WindowFullScreen || wanted == native.size()) {
            // A full-screen window keeps the screen, which its window manager holds it to
            // (a request to change it would end its full screen), and a window of the
            // same device size needs no request: they only learn their new logical size.
            QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, native);
        } else {
            // Through the window, which knows what its window system allows meanwhile (a
            // Wayland compositor holds a window to the size of its state).
            window->setGeometry(QRect(window->geometry().topLeft(), size));
        }
        // What a move to another screen does: every widget learns its new ratio and the
        // window's backing store is made again at it and painted whole. A widget's window
        // does it in a slot of its own, which the screen event alone does not reach: on
        // X11 a window that keeps its logical size would go on showing its old buffer.
        // Not on Wayland, where the toolkit paints anew once the compositor has configured
        // the window, and a buffer of the new size committed before that (a window
        // leaving full screen) would end the connection.
        if (!wayland && window->metaObject()->indexOfSlot(Widget_Window_Screen_Change) >= 0) {
            QMetaObject::invokeMethod(window, "handleScreenChange", Qt::DirectConnection);
        } else {
            QEvent changed(QEvent::ScreenChangeInternal);
            QCoreApplication::sendEvent(window, &changed);
        }
    }
}

qreal Screen_Scale_Owner::Own_Scale(const QScreen *screen)
{
    return Own_Scales().value(screen, Screen_Scale(screen));
}

void Screen_Scale_Owner::Set_Game_Scale(QScreen *screen, qreal factor)
{
    if (!screen || !(factor > 0))
        return;
    const qreal own = Own_Scale(screen);
    if (qFuzzyCompare(factor, own)) {
        Give_Back(screen);
        return;
    }
    Own_Scales().insert(screen, own);
    Apply_Screen_Scale(screen, factor);
}

void Screen_Scale_Owner::Give_Back(QScreen *screen)
{
    const auto own = Own_Scales().constFind(screen);
    if (own == Own_Scales().cend())
        return;
    const qreal scale = *own;
    Own_Scales().erase(own);
    Apply_Screen_Scale(screen, scale);
}

void Screen_Scale_Owner::Give_Back_All()
{
    for (QScreen *screen : QGuiApplication::screens())
        Give_Back(screen);
    Own_Scales().clear();
}

void Fill_Screen_Natively(QWindow &window)
{
    if (window.handle() && window.screen() && window.screen()->handle())
        window.handle()->setGeometry(window.screen()->handle()->geometry());
}

QRect Device_Rect(const QWindow &window, const QRect &logical)
{
    if (!window.handle())
        return logical;
    const qreal factor = QHighDpiScaling::factor(&window);
    return {window.handle()->geometry().topLeft()
                + QHighDpi::scale(logical.topLeft() - window.geometry().topLeft(), factor),
            QHighDpi::scale(logical.size(), factor)};
}

} // namespace rytm
