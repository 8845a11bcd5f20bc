// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology (a screen reader) is told about the window: Polish names
// for the controls, and for the cells the place and what it shows, read from the
// game records whenever they are asked for.
#pragma once

#include "game/place_state.h"

#include <QString>

namespace rytm {

// "miejsce 12, jabłko", "miejsce 13, zakryte", ...; `picture` is used for Picture only.
QString Cell_Text(int number, Place_Shows shows, const QString &picture = {});

// A question label by its caption ("40," or "40?"): "pytanie: który obrazek stoi na
// miejscu 40?", or once answered "pytanie o miejsce 40: odpowiedź dobra".
QString Question_Text(const QString &caption, bool answered);

// What the window tells a screen reader as it happens, without the mark moving.
enum class Told {
    Uncovered,    // the place just uncovered and its picture
    Answer,       // "dobrze" or "źle"; after the last right answer, the end of the game
    Question,     // the question just chosen
    Started,      // a new game: its mode and level
    Abandoned,    // the running game was ended
    Unanswerable, // a question can no longer be answered, and what to do
    Window,       // the places the border window shows after a page
    Border_Start, // a scroll that cannot go further
    Border_End,
    Marked,       // the marked control, when the border moved under the mark
    Mode,         // the mode just chosen
};

// Makes the interfaces of the window's own control types. Before any control is made:
// an interface, once asked for, stays with its control.
void Install_Accessible_Controls();

// The word told for a pictogram the store gives no name.
QString Unnamed_Pictogram();

// What the rules page says, and how to play from the keyboard, for those who
// cannot see the picture of the rules.
QString Rules_Text();

// Spoken counts of places, the number before the noun in its plural form: "odkryto
// 5 miejsc"; the best result of a scored level (1..7), or that there is none yet
// (No_Result); the end of a won game, `spotless` when no answer was wrong.
QString Uncovered_Count_Text(int uncovered);
QString Best_Result_Text(int level, int best);
QString Won_Text(bool spotless, int uncovered);

} // namespace rytm
