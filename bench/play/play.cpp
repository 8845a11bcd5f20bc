// SPDX-License-Identifier: GPL-3.0-or-later
// Memory run: the program's own start-up, then one whole won game on the top scored
// level played through the window's controls; prints the peak resident memory in KiB.
#include "app/entry.h"
#include "auto_player.h"
#include "bench/probe/peak_memory.h"
#include "game/uGame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int Top_Scored_Level = 13;
constexpr int Settle_Ms = 3000; // the splash fades out first, as a child would wait for it

// A click of the mouse in the middle of a control, pressed and released there. The tests'
// player clicks through the test library, which the shipped program does not load: here
// its pages would be counted as the game's.
void Mouse_Click(QWidget *control)
{
    const QPointF at = control->rect().center();
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}
} // namespace

int main(int argc, char **argv)
{
    return rytm::Run_Program(argc, argv, [](rytm::T_Form &form) {
        QTimer::singleShot(Settle_Ms, &form, [&form] {
            if (form._Help->isVisible())
                form._Help_Click();
            rytm::Auto_Player player(form, Mouse_Click);
            const bool won = player.Play_Game(Top_Scored_Level);
            std::printf("%ld\n", rytm::Peak_Resident_KiB());
            std::fflush(stdout);
            QCoreApplication::exit(won ? 0 : 1);
        });
    });
}
