// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, the help overlay, the sound switch, the hidden pages and the state
// of the controls derived from the game state.
#include "game/uGame.h"

#include "app/application.h"
#include "app/language.h"
#include "game/place_state.h"
#include "view/keyboard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>

#include <optional>

namespace rytm {

namespace {

constexpr int Tag_Show_Parameters = 0; // b_Get
constexpr int Tag_Set_Parameters = 1;  // b_Set

// The teacher mode lasts as long as this file lies in the work folder.
constexpr const char *Marker_File = "A.txt";

// Hints of tb_Warm_Play: [scored game chosen][a game is running].
constexpr const char *Warm_Play_Hints[2][2] = {
    // warm-up chosen: idle, running
    {QT_TRANSLATE_NOOP("Window", "Przejdź do  ROZGRYWKI"), QT_TRANSLATE_NOOP("Window", "Trwa ROZGRZEWKA")},
    // scored game chosen: idle, running
    {QT_TRANSLATE_NOOP("Window", "Przejdź do  ROZGRZEWKI"), QT_TRANSLATE_NOOP("Window", "Trwa ROZGRYWKA")},
};

// Kept per language, as the hook asks before every event: a window made in another
// language must not tell the hints of the first.
const QString &Warm_Play_Hint(bool scored, bool running)
{
    using Hints = std::array<std::array<QString, 2>, 2>;
    static std::array<std::optional<Hints>, Language_Count> made;
    std::optional<Hints> &hints = made[static_cast<std::size_t>(Current_Language())];
    if (!hints) {
        hints.emplace();
        for (int s = 0; s < 2; ++s)
            for (int r = 0; r < 2; ++r)
                (*hints)[s][r] = QCoreApplication::translate("Window", Warm_Play_Hints[s][r]);
    }
    return (*hints)[scored ? 1 : 0][running ? 1 : 0];
}

// Property changes that cost nothing when the value stands: the hook runs them
// before every event. The explicit setting is compared, not the one inherited from
// a disabled or hidden parent.
void Set_Enabled(QWidget *w, bool enabled)
{
    if (w->testAttribute(Qt::WA_ForceDisabled) == enabled)
        w->setEnabled(enabled);
}

void Set_Visible(QWidget *w, bool visible)
{
    if (w->isHidden() == visible)
        w->setVisible(visible);
}

void Set_Hint(QWidget *w, const QString &hint)
{
    if (w->toolTip() != hint)
        w->setToolTip(hint);
}

} // namespace

void T_Form::Refresh_Controls()
{
    const int state = Game.State;
    Set_Hint(tb_Warm_Play, Warm_Play_Hint(tb_Warm_Play->Down(), !Choice_Open(state)));
    Set_Enabled(sc_Navig, state >= Game_State::Warm_Up);
    Set_Enabled(tb_Know, state == Game_State::Uncovering);
    Set_Enabled(tb_NoKnow, state == Game_State::Answering);
    Set_Visible(l_Description, state >= Game_State::Warm_Up);
    const bool questions = state == Game_State::Warm_Up || state > Game_State::Uncovering;
    Set_Visible(l_Question, questions);
    for (T_Label *label : Question_Label)
        Set_Visible(label, questions);
    // The overlay takes every click while it is up, tb_Help's included; an error box
    // keeps both from the child until it is closed.
    const bool box_up = Open_Error_Box && Open_Error_Box->isVisible();
    Set_Enabled(p_Game, _Help->isHidden() && !box_up);
    Set_Enabled(_Help, !box_up);
}

void T_Form::tb_Level_Click(T_Picture_Button *button)
{
    G_Level.B_Level = button->Tag - Level_Tag_Base;
    G_Level.S_Level = G_Level.T_Level + G_Level.B_Level;
}

void T_Form::tb_Warm_PlayClick(QObject * /*sender*/)
{
    const bool scored = tb_Warm_Play->Down();
    G_Level.T_Level = scored ? Mode_Scored : Mode_Warm_Up;
    p_INResult->setVisible(scored);
    G_Level.S_Level = G_Level.T_Level + G_Level.B_Level;
    Announce(Told::Mode);
}

void T_Form::tb_Enabled_Move(T_Picture_Button *button, int /*shift*/, int /*x*/, int /*y*/)
{
    Set_Enabled(button, Choice_Open(Game.State));
}

void T_Form::tb_Enabled_Leave(T_Picture_Button *button)
{
    Set_Enabled(button, true);
}

void T_Form::_Help_Click(QObject * /*sender*/)
{
    const bool show = _Help->isHidden();
    _Help->setVisible(show);
    if (show) {
        _Help->raise();
        // The button under the mouse is covered now; it is hovered again only when
        // the mouse comes back over it.
        tb_Help->Clear_Hover();
    } else {
        _Help->lower();
    }
    // The game panel repaints now, its controls derived first; a finished game's
    // frame goes back over it after.
    T_Application::Process_Events();
    if (Game.State == Game_State::Over)
        Draw_Period_Frame(From_BGR(Colour_Maroon));
    // Up, the rules hold the focus, so that a screen reader reads them.
    if (Keys)
        Keys->Tell_Focus();
}

void T_Form::tb_SoundClick(QObject * /*sender*/)
{
    B_Sound = !tb_Sound->Down();
}

void T_Form::b_SetClick(T_Picture_Button *button)
{
    if (button->Tag == Tag_Show_Parameters)
        Show_Parameters();
    else if (button->Tag == Tag_Set_Parameters)
        Set_Parameters();
}

void T_Form::Show_Parameters()
{
    cb_05->setChecked(G_Level.Show_Question);
    cb_06->setChecked(G_Level.While_Question);
    rb_Neighboring->Set_Item_Index(G_Level.Neighboring);
}

void T_Form::Set_Parameters()
{
    G_Level.Show_Question = cb_05->isChecked();
    G_Level.While_Question = cb_06->isChecked();
    G_Level.Neighboring = rb_Neighboring->Item_Index();
}

void T_Form::i_ProjektMouseMove(int /*shift*/, int /*x*/, int /*y*/)
{
    T_Application::Set_Hint_Hide_Pause(Hint_Time_Long_Ms);
}

void T_Form::i_ProjektMouseLeave()
{
    T_Application::Set_Hint_Hide_Pause(Hint_Time_Normal_Ms);
}

namespace {

bool Teacher_Mode(const QString &work_folder)
{
    return QFileInfo(work_folder + QLatin1String(Marker_File)).isFile();
}

} // namespace

void T_Form::i_ProjektMouseDown(Qt::MouseButton button, int shift, int /*x*/, int /*y*/)
{
    if (!Teacher_Mode(Base_W))
        return;
    // Holding the badge only changes the picture: the records stay the game's, so the
    // rules, the count and the best results never see a border uncovered by the badge.
    Badge_Held = true;
    if (button == Qt::LeftButton && shift == (Shift::Ctrl_Key | Shift::Left))
        Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
}

void T_Form::i_ProjektMouseUp(Qt::MouseButton /*button*/, int /*shift*/, int /*x*/, int /*y*/)
{
    // Ended even when the marker file went away while the button was held. Whichever
    // was let go first, Ctrl or the button, a window showing the whole border goes
    // back to the game as it is.
    if (!Badge_Held)
        return;
    Badge_Held = false;
    if (Badge_Drawn)
        Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
}

void T_Form::i_LogoClick()
{
    if (Teacher_Mode(Base_W))
        close();
}

} // namespace rytm
