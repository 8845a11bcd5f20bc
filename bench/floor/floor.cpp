// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the program is measured against: a bare Qt Widgets window of the game's
// size with one label. With --peak it quits a second after showing and prints its
// peak resident memory in KiB.
#include "bench/probe/peak_memory.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    const bool peak = argc > 1 && std::strcmp(argv[1], "--peak") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Rytmownik"));
    window.setFixedSize(794, 570);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Rytmownik"), &window));
    window.show();
    if (peak) {
        QTimer::singleShot(1000, &app, [] {
            std::printf("%ld\n", rytm::Peak_Resident_KiB());
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
