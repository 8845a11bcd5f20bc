// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_scale.h"

#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace rytm {

void Apply_Screen_Scale(QScreen *screen, qreal factor)
{
    if (!screen)
        return;
    // The toolkit's own per-screen factor (what QT_SCREEN_SCALE_FACTORS sets at start),
    // set while the program runs; the screen's geometry is worked out again at once.
    QHighDpiScaling::setScreenFactor(screen, factor);
}

} // namespace rytm
