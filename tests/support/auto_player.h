// SPDX-License-Identifier: GPL-3.0-or-later
// A player for tests and benchmarks: it plays whole games through the window's real
// controls, like a child who has found the rule (it reads the records to know which
// place shows which picture).
#pragma once

#include <QPoint>

#include <functional>
#include <utility>

class QPointingDevice;
class QWidget;

namespace rytm {

class T_Form;

// A tap of one finger on a touch screen at `at` in the control (its centre when not
// given), through the window system as the glass would send it. The control's window
// must be shown.
void Tap(QPointingDevice *finger, QWidget *control, QPoint at = {-1, -1});

// How a click of the player reaches a control of the window.
using Click_Delivery = std::function<void(QWidget *control)>;

class Auto_Player {
public:
    // Clicks with QTest's mouse, or taps with a finger on this touch screen when one is
    // given (auto_player_input.cpp, with the test library).
    explicit Auto_Player(T_Form &form, QPointingDevice *finger = nullptr);
    // Clicks through `click`, without the test library.
    Auto_Player(T_Form &form, Click_Delivery click) : Form(form), Deliver(std::move(click)) {}

    // Sets the level number as the mode and level buttons would.
    void Choose_Level(int s_level);
    void Press_Start();
    // Starts a game on this level, abandoning a running one first.
    void Start(int s_level);
    // Scrolls place p into view and clicks its cell.
    void Uncover(int place);
    void Answer_With(int strip_place);

    int Current_Place() const;
    // An uncovered strip place showing pictogram `id` (or, with same false, another one); -1 if none.
    int Strip_Place_Showing(int id, bool same = true) const;
    // Uncovers a free strip place that shows pictogram `id`; false when there is none.
    bool Reveal_In_Strip(int id);
    // Uncovers one strip place of every pictogram of the border, rarest first.
    void Reveal_Every_Letter();
    // Answers every question right, uncovering what is missing; with spoil, answers one
    // wrong first where the strip offers a different picture. False when stuck.
    bool Answer_All(bool spoil = false);
    // Ticks the end show until the game is over; returns the number of ticks.
    int Run_Show();
    // A whole game from Start to game over; false when it could not be finished.
    bool Play_Game(int s_level, bool spoil = false);

    // Clicks a control of the window as the mouse would, or taps it.
    void Click(QWidget *control);

private:
    int Pict(int place) const;

    T_Form &Form;
    Click_Delivery Deliver;
};

} // namespace rytm
