// SPDX-License-Identifier: GPL-3.0-or-later
// The player's clicks as the tests give them: QTest's mouse, or a finger on a touch
// screen through the window system. Apart from the player, so that a program that plays
// without the test library does not load it.
#include "auto_player.h"

#include <QTest>

namespace rytm {

void Tap(QPointingDevice *finger, QWidget *control, QPoint at)
{
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    QWidget *window = control->window();
    const QPoint on_window = control->mapTo(window, at);
    QTest::touchEvent(window, finger).press(0, on_window, window);
    QTest::touchEvent(window, finger).release(0, on_window, window);
}

Auto_Player::Auto_Player(T_Form &form, QPointingDevice *finger)
    : Auto_Player(form, [finger](QWidget *control) {
          if (finger)
              Tap(finger, control);
          else
              QTest::mouseClick(control, Qt::LeftButton);
      })
{
}

} // namespace rytm
