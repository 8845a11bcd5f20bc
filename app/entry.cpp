// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

#include "game/uGame.h"

#include <QApplication>

namespace rytm {

int Run_Program(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rytmownik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rytmownik"));
    T_Form form;
    form.show();
    return app.exec();
}

} // namespace rytm
