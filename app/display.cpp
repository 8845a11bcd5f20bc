// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace rytm {

namespace {

std::optional<Display_Metrics> Override;

int Device_Pixels(int logical, double ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

} // namespace

Display_Metrics Read_Display_Metrics()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const double ratio = screen->devicePixelRatio();
    return {static_cast<int>(std::lround(screen->logicalDotsPerInch())),
            Device_Pixels(screen->geometry().width(), ratio), Device_Pixels(screen->geometry().height(), ratio),
            ratio};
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
