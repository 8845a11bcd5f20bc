// SPDX-License-Identifier: GPL-3.0-or-later
// Checks shared by the fault and storm tests: the rules that the game's records obey
// after every handler, and a watch on the error boxes the window opens.
#pragma once

#include "game/uGame.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace rytm::testing {

// The first rule of the records that does not hold, or an empty text.
inline std::string Broken_Record_Rule(const T_Form &form)
{
    const R_Game &g = form.Game;
    if (g.State < Game_State::None || g.State > Game_State::Over)
        return "state " + std::to_string(g.State) + " is not a game state";
    const bool running = g.State >= Game_State::Warm_Up && g.State <= Game_State::End_Show;
    if (form.tb_Start->Down() != running)
        return "Start is " + std::string(form.tb_Start->Down() ? "down" : "up") + " in state " +
               std::to_string(g.State);
    if (g.Count_NoHide < 0 || g.Count_NoHide > Place_Count)
        return "count " + std::to_string(g.Count_NoHide) + " is out of 0..192";
    const bool open = std::any_of(g.Answer.begin(), g.Answer.end(), [](int a) { return a != No_Question; });
    for (int a : g.Answer)
        if (a != No_Question && (a < 0 || a >= Place_Count))
            return "a question asks about place " + std::to_string(a);
    if (open) {
        if (g.No_Answer < 0 || g.No_Answer >= Question_Slots)
            return "questions are open but No_Answer is " + std::to_string(g.No_Answer);
        if (g.Answer[static_cast<std::size_t>(g.No_Answer)] == No_Question)
            return "No_Answer " + std::to_string(g.No_Answer) + " points at an answered slot";
    } else if (g.No_Answer != Not_Set) {
        return "no question is open but No_Answer is " + std::to_string(g.No_Answer);
    }
    if (!form.T_Border_Visb[-2])
        return "the sentinel flag of place -2 was cleared";
    if (form.T_Border_Visb[Place_Count + 1])
        return "the flag of place 193 was set";
    for (int s = 0; s < Level_Count; ++s) {
        const int best = form.G_Level.Result_Level[static_cast<std::size_t>(s)];
        if (best < 0 || best > No_Result)
            return "best result of level " + std::to_string(s) + " is " + std::to_string(best);
    }
    return {};
}

// Counts the message boxes open at once over the whole test, as they are shown.
class Box_Watch : public QObject {
public:
    Box_Watch() { qApp->installEventFilter(this); }
    ~Box_Watch() override { qApp->removeEventFilter(this); }
    Box_Watch(const Box_Watch &) = delete;
    Box_Watch &operator=(const Box_Watch &) = delete;

    static int Open_Boxes()
    {
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox *>(w) && w->isVisible();
        return open;
    }

    // Closes every open box as the player's OK would.
    static void Close_Boxes()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                box->accept();
        QApplication::processEvents();
    }

    int Most_At_Once = 0;
    int Shown = 0;
    std::vector<QString> Texts; // "title: text" of each box, as it was shown

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched)) {
            ++Shown;
            const auto *box = static_cast<QMessageBox *>(watched);
            Texts.push_back(box->windowTitle() + QStringLiteral(": ") + box->text());
            Most_At_Once = std::max(Most_At_Once, Open_Boxes());
        }
        return false;
    }
};

} // namespace rytm::testing
