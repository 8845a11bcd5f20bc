// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/uPProc_messages.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace rytm {

namespace {

// Both Msg functions reach this one hook through Show_Box; while it is empty, a real box opens and
// blocks until closed.
Message_Box_Hook Box_Hook;

void Show_Box(const QString &caption, const QString &text)
{
    // The box lives on the stack, so a hook must not keep the reference after it returns.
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
    // The branches only mark and pick the source text; the lookup waits until the mode is known.
    const char *text = nullptr;
    if (mode == Resolution_Tolerated)
        text = QT_TRANSLATE_NOOP("Start", "Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - "
                                          "ale program zostanie uruchomiony");
    else if (mode == Resolution_Refused)
        text = QT_TRANSLATE_NOOP("Start", "Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - "
                                          "program nie może być uruchomiony");
    else
        return {};
    // The number goes in after the lookup, because the translation is keyed by the text with %1
    // still in it.
    return QCoreApplication::translate("Start", text).arg(dpi);
}

QString Screen_Size_Text(int screen_width, int screen_height, int program_width, int program_height)
{
    // Each arg fills the lowest marker left, so the order matters: 800, 600, 1024, 768 gives "800
    // x600" and "1024 x 768".
    return QCoreApplication::translate("Start", "Wielkość monitora wynosi %1 x%2. Wielkość programu to %3 x %4. "
                                                "Program nie mieści się na ekranie monitora i nie zostanie uruchomiony.")
        .arg(screen_width)
        .arg(screen_height)
        .arg(program_width)
        .arg(program_height);
}

void Msg_Resolution(int dpi, int mode)
{
    const QString text = Resolution_Text(dpi, mode);
    if (text.isEmpty())
        return;
    Show_Box(QCoreApplication::translate("Start", "Rozdzielczość monitora w ppi"), text);
}

void Msg_Screen_Size(int screen_width, int screen_height, int program_width, int program_height)
{
    Show_Box(QCoreApplication::translate("Start", "Własności MONITORA"),
             Screen_Size_Text(screen_width, screen_height, program_width, program_height));
}

void Set_Message_Box_Hook(Message_Box_Hook hook)
{
    // An empty function brings back the blocking box.
    Box_Hook = std::move(hook);
}

} // namespace rytm
