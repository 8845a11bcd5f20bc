// SPDX-License-Identifier: GPL-3.0-or-later
// The place numbers under the border window, coloured from white at place 1 to
// green at place 192, and the scroll bar that moves the window.
#include "game/uGame.h"

#include <QScrollBar>

namespace rytm {

namespace {

constexpr int Full = 255;

// The green ramp: place index n (0..191) gets v = n * 4 / 3 rounded, 0..255.
QColor Place_Colour(int n)
{
    const int v = (4 * n + 1) / 3;
    return QColor(Full - v, Full, Full - v);
}

} // namespace

const QString &Label_Row_Name(int row)
{
    static const auto names = [] {
        std::array<QString, Label_Rows.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = QString::fromUtf8(Label_Rows[i].data(), static_cast<qsizetype>(Label_Rows[i].size()));
        return made;
    }();
    return names.at(static_cast<std::size_t>(row));
}

int T_Form::Label_Row_Index(const QString &name) const
{
    for (int i = 0; i < static_cast<int>(Label_Rows.size()); ++i)
        if (name == Label_Row_Name(i))
            return i;
    return -1;
}

T_Label *T_Form::Get_Label(const QString &row, int index) const
{
    const int r = Label_Row_Index(row);
    if (r == Row_Numbers && index >= 0 && index < Window_Cells)
        return Place_Label[index];
    if (r == Row_Questions && index >= 0 && index < Question_Slots)
        return Question_Label[index];
    return nullptr;
}

void T_Form::sc_NavigChange()
{
    if (Game.State == Game_State::None)
        return;
    Game.Offset = sc_Navig->value();
    const QString &numbers = Label_Row_Name(Row_Numbers);
    for (int k = 0; k < Window_Cells; ++k) {
        T_Label *label = Get_Label(numbers, k);
        const int n = k + Game.Offset;
        label->Set_Colour(Place_Colour(n));
        label->setText(QString::number(n + 1));
    }
    l_First_1->Set_Colour(l_Navig_00->Colour());
    l_Last_1->Set_Colour(l_Navig_15->Colour());
    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
}

bool T_Form::Scroll_To(int offset)
{
    // The scroll bar takes no input while no game runs, the rules are up or the end show
    // moves the border: keys and a screen reader move it only when the mouse could.
    if (!sc_Navig->isEnabled())
        return false;
    sc_Navig->setValue(offset);
    return true;
}

} // namespace rytm
