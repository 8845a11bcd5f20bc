// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start: folders beside the program, the display checks, the
// message hook and the idle game with warm-up level 1 and the rules on show.
#include "game/uGame.h"

#include "app/application.h"
#include "app/display.h"
#include "app/window_system.h"
#include "view/uPProc_messages.h"

#include <QCoreApplication>

namespace rytm {

namespace {

// The hint of the project badge: who made the game, what it is for, its licence.
// Centred lines; the empty first line keeps the text off the badge.
constexpr const char *Project_Credit_Lines[] = {
    "",
    QT_TRANSLATE_NOOP("Start", "Rytmownik"),
    QT_TRANSLATE_NOOP("Start", "gra edukacyjna dla dzieci"),
    QT_TRANSLATE_NOOP("Start", "o rytmach, czyli powtarzających się wzorach:"),
    QT_TRANSLATE_NOOP("Start", "odkryj szlaczek z obrazków i znajdź jego regułę"),
    "____________",
    "",
    QT_TRANSLATE_NOOP("Start", "Program jest wolnym oprogramowaniem."),
    QT_TRANSLATE_NOOP("Start", "Możesz go rozpowszechniać i zmieniać"),
    QT_TRANSLATE_NOOP("Start", "na warunkach licencji GNU GPL"),
    QT_TRANSLATE_NOOP("Start", "w wersji 3 lub (według twojego wyboru)"),
    QT_TRANSLATE_NOOP("Start", "dowolnej późniejszej."),
    QT_TRANSLATE_NOOP("Start", "Program nie jest objęty żadną gwarancją."),
};

QString Project_Credit()
{
    QString text = QStringLiteral("<p align=\"center\">");
    bool first = true;
    for (const char *line : Project_Credit_Lines) {
        if (!first)
            text += QStringLiteral("<br>");
        first = false;
        text += QCoreApplication::translate("Start", line).toHtmlEscaped();
    }
    return text + QStringLiteral("</p>");
}

} // namespace

void T_Form::FormCreate()
{
    // From the executable's own path, whatever the working folder.
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Base_B = folder + QStringLiteral("Base/");
    Base_W = folder + QStringLiteral("Work/");
    Base_S = folder + QStringLiteral("Sound/");

    T_Application::Set_Show_Hint(true);
    T_Application::Set_Hint_Hide_Pause(Hint_Time_Normal_Ms);

    // The layout is fixed in layout pixels, which the game's zoom and the toolkit's
    // scaling take to the screen: a display the toolkit does not scale, or one too small
    // for the window, is refused with one box.
    const Display_Metrics display = Current_Display();
    const Display_Verdict verdict = Decide_Display(display).Verdict;
    if (verdict == Display_Verdict::Refuse_Resolution) {
        Miss_Resolution = true;
        Msg_Resolution(display.Dpi, Resolution_Refused);
        return;
    }
    // The layout has fixed the client area already; the frame is the window system's.
    Miss_LCD = false;
    if (verdict == Display_Verdict::Refuse_Size) {
        Msg_Screen_Size(display.Width, display.Height, Form_Outer_Width, Form_Outer_Height);
        Miss_LCD = true;
        return;
    }

    T_Application::Install_Message_Hook(this);
    Set_Translated_Hint(i_Projekt, Project_Credit);
    l_Sequence->Pen_Width = Frame_Pen_Width;
    Game.State = Game_State::None;
    No_Error = true;
    Clear_Level();
    Clear_Game();
    tb_Level_0->Set_Down(true);
    tb_Level_Click(tb_Level_0);
    _Help_Click(this);
    B_Sound = !tb_Sound->Down();
}

void T_Form::Come_Forward(bool full_screen, const QString &activation_token)
{
    if (full_screen)
        Set_Full_Screen(true);
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // A Wayland compositor brings a window forward only with a token of a launch it knows:
    // the second start's own, which the toolkit asks with.
    if (On_Wayland() && !activation_token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activation_token.toUtf8());
    activateWindow();
    // A window that took the focus since the last event the toolkit saw would keep it
    // on X11; a second start is the child's own asking, so the focus is asked for as of now.
    X11_Focus_Now(*this);
}

void T_Form::FormActivate()
{
    if (Miss_Resolution || Miss_LCD)
        close();
}

} // namespace rytm
