// SPDX-License-Identifier: GPL-3.0-or-later
// Playing from the keyboard. A focus mark moves over the controls a child can click:
// arrows move it within a part of the window and between parts, Tab goes to the next
// part, Space or Enter does what a click on the marked control does. The mark is a
// widget of its own over the board, so the drawing of cells never changes; it shows
// only after a key was used, and a mouse click hides it again. The rules picture then
// gets a line that names the keys, and the mark moves over its language choice.
#pragma once

#include "view/held_key.h"

#include <QObject>
#include <QList>

#include <array>

class QKeyEvent;
class QWidget;

namespace rytm {

class T_Form;
class T_Language_Button;

// How to play from the keyboard, as the rules page shows it and a screen reader says it.
QString Keyboard_Help_Text();

// The parts of the window the mark moves between, top to bottom.
enum class Key_Zone { Menu, Strip, Border, Questions, Bottom };
constexpr int Key_Zone_Count = 5;

class Keyboard_Play : public QObject {
    Q_OBJECT
public:
    explicit Keyboard_Play(T_Form &form);

    Key_Zone Zone() const { return Current; }
    // Position of the mark in its part (for the border window: the column 0..15).
    int Index() const { return At[static_cast<std::size_t>(Current)]; }
    // The control under the mark, or nullptr when its part has nothing to reach.
    QWidget *Marked() const;
    bool Mark_Shown() const { return Shown; }
    // The frame drawn around the marked control.
    QWidget *Mark() const { return Frame; }
    // The line of keys shown over the rules while the keyboard is in use.
    QWidget *Help_Line() const { return Keys_Line; }
    // The language the mark stands on while the rules are up.
    T_Language_Button *Marked_Language() const;
    // The control assistive technology is told has the focus: the rules while they are
    // up (they take every key and click), else the marked control once a key was used.
    QWidget *Focused() const;
    // Tells assistive technology where the focus is now.
    void Tell_Focus();

    // The controls of a part in order; the question labels count only while they ask.
    QList<QWidget *> Controls(Key_Zone zone) const;

    // Does what a click on `control` does: the same handler behind the same rules, so
    // a click the mouse would have refused is refused here too. Assistive technology's
    // press action comes here as well. False when the click was refused.
    bool Activate(QWidget *control);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Puts the mark around the marked control as it stands now (after a change of zoom too).
    void Place_Mark();

private:
    bool Key(const QKeyEvent &event);
    bool Key_Released(const QKeyEvent &event);
    // Whether a press of a key that acts once is the repeat of the key held down.
    bool Repeat(const QKeyEvent &event) const;
    void Move_Within(int step);
    void Move_Zone(int step, bool keep_column);
    void Go_To(Key_Zone zone, int index);
    void Scroll_Border(int places);
    void Show_Mark();
    void Hide_Mark();
    void Move_Language(int key);

    T_Form &Form;
    QWidget *Frame;
    QWidget *Keys_Line;
    Key_Zone Current = Key_Zone::Menu;
    std::array<int, Key_Zone_Count> At{};
    int Language_At = 0;
    bool On_Choice = false; // the mark stands on the language choice of the rules
    bool Shown = false;
    Held_Keys Held; // tells the child's presses from the repeats of a key held down
};

} // namespace rytm
