// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the game's language on the rules page: three buttons, each naming its
// language in that language, the one in force marked. Choosing says every text of the
// window again in the new language, the game and its records left as they are.
#pragma once

#include "app/language.h"
#include "view/controls.h"

#include <array>

namespace rytm {

// One language of the choice, drawn as a rounded tab with its name; the language in
// force is filled. A radio button for assistive technology.
class T_Language_Button : public T_Picture_Button {
    Q_OBJECT
public:
    T_Language_Button(Language language, QWidget *parent);
    Language Which() const { return Speaks; }
    // The keyboard's mark on this choice while the rules are up.
    void Set_Marked(bool marked);
    bool Marked() const { return Has_Mark; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Language Speaks;
    bool Has_Mark = false;
};

// Where the choice lies on the rules page: in the band at the foot of the page, right of
// the badge, where the picture holds no words.
constexpr int Language_Button_Left = 456;
constexpr int Language_Button_Top = 496;
constexpr int Language_Button_Width = 104;
constexpr int Language_Button_Height = 36;
constexpr int Language_Button_Pitch = 110;
// The box of the whole choice, its keyboard mark included.
constexpr int Language_Choice_Margin = 4;
QRect Language_Choice_Box();

// Each language's own name for itself, as the choice shows it.
QString Language_Own_Name(Language language);

} // namespace rytm
