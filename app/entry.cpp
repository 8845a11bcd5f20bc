// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

#include <QApplication>
#include <QWidget>

namespace rytm {

int Run_Program(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rytmownik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rytmownik"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Rytmownik"));
    window.setFixedSize(794, 570);
    window.show();
    return app.exec();
}

} // namespace rytm
