// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display.h"

#include "app/zoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace rytm {

namespace {

// Answers display queries from the latest Display_Override, or from the primary screen when none
// is alive. Each override restores the value it replaced, so nested ones must end in reverse
// order.
std::optional<Display_Metrics> Override;

} // namespace

Display_Metrics Read_Display_Metrics()
{
    // With no primary screen the Dpi stays 0, which Decide_Display turns into Refuse_Resolution.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize device = Device_Size(*screen);
    return {static_cast<int>(std::lround(screen->logicalDotsPerInch())), device.width(), device.height(),
            screen->devicePixelRatio()};
}

Display_Metrics Current_Display()
{
    return Override ? *Override : Read_Display_Metrics();
}

Display_Override::Display_Override(const Display_Metrics &metrics) : Previous(Override)
{
    Override = metrics;
}

Display_Override::~Display_Override()
{
    Override = Previous;
}

} // namespace rytm
