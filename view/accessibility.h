// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology (a screen reader) is told about the window: Polish names
// for the controls, and for the cells the place and what it shows, read from the
// game records whenever they are asked for.
#pragma once

#include <QString>

namespace rytm {

// What a cell shows, as a screen reader tells it.
enum class Cell_Shows {
    Picture,          // an uncovered place: the pictogram's name
    Covered,          // a hidden place that can still be uncovered, or an empty strip cell
    Blocked,          // a hidden place the neighbour rule has blocked
    Question,         // the hidden place of a question
    Current_Question, // the hidden place of the question being answered
};

// "miejsce 12, jabłko", "miejsce 13, zakryte", ...; `picture` is used for Picture only.
QString Cell_Text(int number, Cell_Shows shows, const QString &picture = {});

// A question label by its caption ("40," or "40?"): "pytanie: który obrazek stoi na
// miejscu 40?", or once answered "pytanie o miejsce 40: odpowiedź dobra".
QString Question_Text(const QString &caption, bool answered);

// Makes the interfaces of the window's own control types. Before any control is made:
// an interface, once asked for, stays with its control.
void Install_Accessible_Controls();

// The word told for a pictogram the store gives no name.
QString Unnamed_Pictogram();

// What the rules page says, and how to play from the keyboard, for those who
// cannot see the picture of the rules.
QString Rules_Text();
QString Keyboard_Help_Text();

} // namespace rytm
