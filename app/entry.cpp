// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

#include "game/uGame.h"

#include <QApplication>
#include <QTimer>

namespace rytm {

int Run_Program(int argc, char **argv, const std::function<void(T_Form &)> &started)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rytmownik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rytmownik"));
    T_Form form;
    form.show();
    if (started)
        QTimer::singleShot(0, &form, [&] { started(form); });
    return app.exec();
}

} // namespace rytm
