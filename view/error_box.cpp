// SPDX-License-Identifier: GPL-3.0-or-later
// The box that tells the player about a failed pictogram read. It opens after the
// handler that met the error has run to its end, so the game's own steps are never
// cut short, and there is never more than one.
#include "game/uGame.h"

#include "app/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace rytm {

namespace {

// A modal box blocks the main window, and the toolkit drops a window manager's close
// request for a blocked window before any handler of ours sees it: the player would
// have to close twice. This watch, living as long as the box, notes such a request
// for the main window as it arrives from the X server, and closes the window once the
// box is gone.
class Close_Request_Watch : public QObject, public QAbstractNativeEventFilter {
public:
    Close_Request_Watch(QMessageBox *box, QWidget *form) : QObject(box), Form(form)
    {
        Connection = X11_Connection();
        if (!Connection)
            return; // elsewhere the close request takes another way
        Protocols = Atom("WM_PROTOCOLS");
        Delete_Window = Atom("WM_DELETE_WINDOW");
        qGuiApp->installNativeEventFilter(this);
        connect(box, &QDialog::finished, this, [this] {
            if (Requested && Form)
                QMetaObject::invokeMethod(Form.data(), &QWidget::close, Qt::QueuedConnection);
        });
    }
    ~Close_Request_Watch() override
    {
        if (Connection)
            qGuiApp->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !Form)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->format == 32 && client->type == Protocols && client->data.data32[0] == Delete_Window
            && client->window == Form->winId())
            Requested = true;
        return false; // the toolkit goes on with it as before
    }

private:
    xcb_atom_t Atom(const char *name) const
    {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(Connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(Connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    QPointer<QWidget> Form;
    xcb_connection_t *Connection = nullptr;
    xcb_atom_t Protocols = XCB_ATOM_NONE;
    xcb_atom_t Delete_Window = XCB_ATOM_NONE;
    bool Requested = false;
};

} // namespace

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
    new Close_Request_Watch(box, this);
    box->show();
}

} // namespace rytm
