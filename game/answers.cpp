// SPDX-License-Identifier: GPL-3.0-or-later
// Questions and answers: judging a clicked strip cell against the current question,
// moving between questions, and winning the game.
#include "game/uGame.h"

#include "game/place_state.h"
#include "patterns/level_tables.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStringList>

namespace rytm {

namespace {

// One question or several: the plural form chooses the sentence (%n is not shown).
constexpr const char *Unanswerable_Message =
    QT_TRANSLATE_N_NOOP("Game", "Na pytania o miejsca %1 nie można już odpowiedzieć, bo tych obrazków "
                                "nie da się już odkryć w pasku u góry.");

} // namespace

QString Unanswerable_Text(const QList<int> &numbers)
{
    QStringList places;
    for (int number : numbers)
        places << QString::number(number);
    const QString list = places.size() < 2 ? places.value(0)
                                           : places.mid(0, places.size() - 1).join(QStringLiteral(", "))
                                                 + QCoreApplication::translate("Game", " i ") + places.last();
    // Start ends the running game first; only its second press starts a new one.
    return QCoreApplication::translate("Game", Unanswerable_Message, nullptr, static_cast<int>(numbers.size()))
               .arg(list)
           + QCoreApplication::translate("Game", " Naciśnij dwa razy Start, aby zacząć nową grę.");
}

int T_Form::Next_Question()
{
    const int n = Tab_Questions[static_cast<std::size_t>(G_Level.S_Level)].Count;
    for (int i = 0; i < n; ++i)
        if (Game.Answer[static_cast<std::size_t>(i)] > No_Question)
            return i;
    return Not_Set;
}

void T_Form::Mark_Question_Label(int index, bool current)
{
    T_Label *label = Get_Label(Label_Row_Name(Row_Questions), index);
    label->Set_Bold(current);
    label->Set_Colour(From_BGR(current ? Question_Colour_Current : Question_Colour_Other));
}

void T_Form::Select_Question(int a)
{
    for (int i = 0; i < Question_Slots; ++i)
        Mark_Question_Label(i, i == a);
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    Game.No_Answer = a;
}

void T_Form::Answer_Lock(T_Label *label)
{
    const int q = label->Tag - Question_Tag_Base;
    if (q < 0 || q >= Question_Slots)
        return;
    const int place = Game.Answer[static_cast<std::size_t>(q)];
    if (place == No_Question)
        return;
    Select_Question(q);
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    // Brings the place into the eighth cell, clamped near the ends of the border.
    sc_Navig->setValue(place - 7);
    Announce(Told::Question, place);
}

void T_Form::Show_Answer(T_Image *cell)
{
    const int t = cell->Tag;
    if (!Strip_Place_State(*this, t).Clickable)
        return;
    if (Game.No_Answer < 0 || Game.No_Answer >= Question_Slots)
        return;
    const int c = Game.Answer[static_cast<std::size_t>(Game.No_Answer)];
    if (c < 0 || c >= Place_Count)
        return;

    if (T_Border_Pict[static_cast<std::size_t>(t)] != T_Border_Pict[static_cast<std::size_t>(c)]) {
        i_Answer_T->hide();
        i_Answer_F->show();
        Set_Translated_Text(l_A_Answer, [] { return QCoreApplication::translate("Game", "ŹLE "); });
        Announce_Answer();
        Play_Sound(Sound_Wrong);
        No_Error = false;
        return;
    }

    i_Answer_T->show();
    i_Answer_F->hide();
    Set_Translated_Text(l_A_Answer, [] { return QCoreApplication::translate("Game", "DOBRZE "); });
    Play_Sound(Sound_Right);
    T_Border_Visb[c] = true;
    T_Border_Used[c] = true;
    Game.Answer[static_cast<std::size_t>(Game.No_Answer)] = No_Question;
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    Draw_Cells(Region_Name(Region_Strip), 0, Strip_Cells);
    Game.No_Answer = Next_Question();
    if (Game.No_Answer >= 0) {
        Select_Question(Game.No_Answer);
        Announce_Answer();
        return;
    }

    // The last question is answered: the whole border is shown and the show begins.
    for (int p = 0; p <= Place_Count; ++p) {
        T_Border_Visb[p] = true;
        T_Border_Used[p] = true;
    }
    if (No_Error) {
        int &best = G_Level.Result_Level[static_cast<std::size_t>(G_Level.S_Level)];
        if (Game.Count_NoHide < best)
            best = Game.Count_NoHide;
        Show_Best_Results();
    }
    // A whole number of show steps (period + 1) back to the start of the border.
    const int period = Game.Sequence.Period;
    sc_Navig->setValue((27 / period + 1) * (period + 1));
    Show_Mod = 0;
    Show_Pos = 0;
    sc_NavigChange();
    Game.State = Game_State::End_Show;
    Run_End_Game_Timer();
    Announce_Answer(); // with the end of the game and its result
}

bool T_Form::Question_Unanswerable(int place) const
{
    const int pikto = T_Border_Pict[static_cast<std::size_t>(place)];
    for (int t = 0; t < Strip_Cells; ++t) {
        if (T_Border_Pict[static_cast<std::size_t>(t)] != pikto)
            continue;
        // Uncovered already, or covered and free to be uncovered.
        const Place_Shows shows = Border_Place_State(*this, t).Shows;
        if (shows == Place_Shows::Picture || shows == Place_Shows::Covered)
            return false;
    }
    // A strip place showing this pictogram can be uncovered only by a click (it is
    // blocked) or by a right answer about it (which needs one uncovered already).
    return true;
}

int T_Form::Unanswerable_Questions(int slots) const
{
    int trapped = 0;
    for (int i = 0; i < slots; ++i) {
        const int place = Game.Answer[static_cast<std::size_t>(i)];
        trapped += place >= 0 && place < Place_Count && Question_Unanswerable(place);
    }
    return trapped;
}

void T_Form::Tell_Unanswerable()
{
    if (Unanswerable_Told)
        return;
    QList<int> places;
    for (int place : Game.Answer)
        if (place >= 0 && place < Place_Count && Question_Unanswerable(place))
            places << place + 1;
    if (places.isEmpty())
        return;
    Unanswerable_Told = true;
    Set_Translated_Text(l_Unanswerable, [places] { return Unanswerable_Text(places); });
    l_Unanswerable->show();
    Announce(Told::Unanswerable);
    Play_Sound(Sound_End_Spoilt);
}

void T_Form::tb_KnowClick(QObject *)
{
    if (!Game.Show_Question)
        Place_Questions();
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    Game.Show_Question = true;
    Game.State = Game_State::Answering;
    Set_Translated_Text(l_NoHide, [] { return QCoreApplication::translate("Game", "   WYBÓR ODPOWIEDZI"); });
}

void T_Form::tb_NoKnowClick(QObject *)
{
    No_Error = false;
    Game.State = Game_State::Uncovering;
    Set_Translated_Text(l_NoHide, [] { return QCoreApplication::translate("Game", "   MIEJSCA ODKRYTE"); });
}

} // namespace rytm
