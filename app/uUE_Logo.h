// SPDX-License-Identifier: GPL-3.0-or-later
// Module uUE_Logo: the splash window T_Ue. It covers the main window at start and
// fades out over about two and a half seconds, then reveals the game.
#pragma once

#include <QPointer>
#include <QWidget>

class QTimer;

namespace rytm {

class T_Form;
class T_Image;
class T_Panel;

// The fade: from opaque, this much less alpha every tick, closed at or below the floor.
constexpr int Splash_Alpha_Start = 255;
constexpr int Splash_Alpha_Step = 2;
constexpr int Splash_Alpha_Floor = 2;
constexpr int Splash_Tick_Ms = 20;

// Whether the window system blends a whole window with an alpha (the fade), and keeps
// a window above others on request; Wayland does neither.
bool Whole_Window_Alpha();

class T_Ue : public QWidget {
    Q_OBJECT
public:
    // `main_form` is the window whose game panel shows once the splash is gone; it may
    // be given later, as the splash goes on screen before the main window is built.
    explicit T_Ue(T_Form *main_form = nullptr);
    void Set_Main_Form(T_Form *main_form) { Main_Form = main_form; }

    T_Panel *p_Ue;
    T_Image *i_UE;
    QTimer *t_UE;

    // The whole window's alpha, 0..255.
    int Alpha() const { return Splash_Alpha; }

    void FormCreate();
    void t_UETimer();

    // Once drawn and sent to the window system, the splash never changes but for its
    // alpha, and the window system keeps its pixels: the window's backing store and the
    // picture are let go, and made again only if the window system asks for a repaint.
    void Let_Go_Of_Drawing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<T_Form> Main_Form;
    int Splash_Alpha = Splash_Alpha_Start;
};

} // namespace rytm
