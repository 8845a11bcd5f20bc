// SPDX-License-Identifier: GPL-3.0-or-later
// The box that tells the player about a failed pictogram read. It opens after the
// handler that met the error has run to its end, so the game's own steps are never
// cut short, and there is never more than one.
#include "game/uGame.h"

#include <QMessageBox>
#include <QMetaObject>

namespace rytm {

void T_Form::Report_Error(const QString &message)
{
    if (Open_Error_Box || Error_Queued)
        return;
    Pending_Error = message;
    Error_Queued = true;
    QMetaObject::invokeMethod(this, [this] { Show_Pending_Error(); }, Qt::QueuedConnection);
}

QMessageBox *T_Form::Error_Box() const
{
    return qobject_cast<QMessageBox *>(Open_Error_Box.data());
}

void T_Form::Show_Pending_Error()
{
    Error_Queued = false;
    if (Open_Error_Box)
        return;
    QString text = Pending_Error;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Rytmownik"), text,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Error_Box"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    Open_Error_Box = box;
    box->show();
}

} // namespace rytm
