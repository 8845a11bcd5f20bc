// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the message hook that keeps the controls in step with the
// game before each event the loop dispatches, the hint settings shared by every
// control, and the last stop of an error that escapes a handler.
#pragma once

#include <QApplication>

class QMouseEvent;

namespace rytm {

class T_Form;

// How long a shown hint stays up.
constexpr int Hint_Time_Normal_Ms = 5000;
constexpr int Hint_Time_Long_Ms = 50000; // the long credit hint of the project badge

class T_Application : public QApplication {
    Q_OBJECT
public:
    T_Application(int &argc, char **argv);
    ~T_Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // The main window whose Refresh_Controls runs before each event the loop
    // dispatches, and which shows the errors that escape a handler. One at a time;
    // nullptr takes it away.
    static void Install_Message_Hook(T_Form *form);
    static T_Form *Message_Hook();
    // Handles the pending events from inside a handler as the loop would: the hook
    // runs before each of them too, so the controls are right before they repaint.
    static void Process_Events();

    // Hints of every control: shown or not, and how long a shown one stays up
    // (-1 lets the toolkit choose from the length of the text).
    static void Set_Show_Hint(bool show);
    static bool Show_Hint();
    static void Set_Hint_Hide_Pause(int ms);
    static int Hint_Hide_Pause();

    // Whether a double click (or double tap) `twice` on `control` is the second press of a
    // click already made there, and so no action of its own: true when it lands as near
    // the first press as a double click may (the desktop's double-click distance, or its
    // double-tap distance for a finger) and the first press went to the control or to
    // one inside it, or what it pressed has gone from the screen (a click that closed the
    // rules page). A double click that lands on another control, or farther away, is a
    // first press: Qt 6.8 makes a double click of two quick taps wherever they land.
    static bool Second_Press_Of(const QWidget *control, const QMouseEvent &twice);
};

} // namespace rytm
