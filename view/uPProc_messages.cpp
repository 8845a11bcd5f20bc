// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/uPProc_messages.h"

#include <QMessageBox>

namespace rytm {

namespace {

Message_Box_Hook Box_Hook;

void Show_Box(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (Box_Hook)
        Box_Hook(box);
    else
        box.exec();
}

} // namespace

QString Resolution_Text(int dpi, int mode)
{
    QString ending;
    if (mode == Resolution_Tolerated)
        ending = QStringLiteral(" ppi - ale program zostanie uruchomiony");
    else if (mode == Resolution_Refused)
        ending = QStringLiteral(" ppi - program nie może być uruchomiony");
    else
        return {};
    return QStringLiteral("Rozdzielczość monitora jest ustawiona niestandardowo na ")
           + QString::number(dpi) + ending;
}

QString Screen_Size_Text(int screen_width, int screen_height, int program_width, int program_height)
{
    return QStringLiteral("Wielkość monitora wynosi ") + QString::number(screen_width)
           + QStringLiteral(" x") + QString::number(screen_height)
           + QStringLiteral(". Wielkość programu to ") + QString::number(program_width)
           + QStringLiteral(" x ") + QString::number(program_height)
           + QStringLiteral(". Program nie mieści się na ekranie monitora i nie zostanie uruchomiony.");
}

void Msg_Resolution(int dpi, int mode)
{
    const QString text = Resolution_Text(dpi, mode);
    if (text.isEmpty())
        return;
    Show_Box(QStringLiteral("Rozdzielczość monitora w ppi"), text);
}

void Msg_Screen_Size(int screen_width, int screen_height, int program_width, int program_height)
{
    Show_Box(QStringLiteral("Własności MONITORA"),
             Screen_Size_Text(screen_width, screen_height, program_width, program_height));
}

void Set_Message_Box_Hook(Message_Box_Hook hook)
{
    Box_Hook = std::move(hook);
}

} // namespace rytm
