// SPDX-License-Identifier: GPL-3.0-or-later
// The box that tells the player about a failed pictogram read. It opens after the
// handler that met the error has run to its end, so the game's own steps are never
// cut short, and there is never more than one.
#include "app/zoom.h"
#include "game/uGame.h"

#include <QCloseEvent>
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
    // The box keeps the game's controls from the child while it is up (Refresh_Controls),
    // not the window: a window blocked by a box would lose a window manager's request to
    // close it. Such a request waits for the box instead.
    box->setWindowModality(Qt::NonModal);
    box->setFont(Zoomed_Font(font(), Zoom_Owner::Zoom()));
    Open_Error_Box = box;
    connect(box, &QDialog::finished, this, [this] {
        if (Close_After_Error_Box)
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
    box->show();
    Refresh_Controls();
}

void T_Form::closeEvent(QCloseEvent *event)
{
    // A close asked while the error box is up closes the window once the box is gone,
    // with no second asking.
    if (Open_Error_Box && Open_Error_Box->isVisible()) {
        Close_After_Error_Box = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace rytm
