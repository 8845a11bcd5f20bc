// SPDX-License-Identifier: GPL-3.0-or-later
// Module uGame: the main window T_Form. It owns the level and game records, every
// control of the window, and every handler of the game. Each subsystem defines its
// handlers in its own file:
//   view/layout.cpp      the controls, their look and the event wiring
//   view/cells.cpp       cell drawing              view/numbering.cpp  place numbers, scrolling
//   view/menu_bar.cpp    menu bar, control state   app/startup.cpp     FormCreate, FormActivate
//   game/start_game.cpp  starting a game           game/uncover.cpp    uncovering places
//   game/answers.cpp     questions and answers     game/end_show.cpp   end-of-game show
//   game/clear_game.cpp  game reset, score labels  game/sound.cpp      sound effects
//   view/full_screen.cpp full screen and back      view/keyboard.cpp   keyboard play, focus mark
//   view/accessibility.cpp  screen-reader names    view/touch.cpp      taps beside a cell
//   view/error_box.cpp   store errors, the error box  view/language_choice.cpp  the language
#pragma once

#include "app/language.h"
#include "game/game_records.h"
#include "game/random_source.h"
#include "patterns/level_tables.h"
#include "view/accessibility.h"
#include "view/controls.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QMessageBox;
class QScrollBar;
class QTabWidget;
class QTimer;

namespace rytm {

class Keyboard_Play;
class Pictogram_Cache;
class T_Language_Button;
class Sound_Player;

// Rows of cells, passed by name to Draw_Cells and Get_Cell_Image.
constexpr std::array<std::string_view, 5> Region_Names = {
    "MIEJSCA ODKRYTE", // 0: the uncovered-places strip
    "POKAZ",           // 1: the strip during the end show
    "SZLACZEK",        // 2: the border window
    "ODPOWIEDZI",      // 3: no cells
    "GRUPA",           // 4: no cells
};
constexpr int Region_Strip = 0;
constexpr int Region_Show = 1;
constexpr int Region_Border = 2;

// Rows of labels, passed by name to Get_Label (UTF-8).
constexpr std::array<std::string_view, 2> Label_Rows = {
    "Pasek adresów", // 0: the place numbers under the border window
    "Pytanie",       // 1: the question labels
};
constexpr int Row_Numbers = 0;
constexpr int Row_Questions = 1;

// Sound ids of the game's events (ids 0..15 are the places' own sounds).
constexpr int Sound_Start = -6;
constexpr int Sound_Wrong = -5;
constexpr int Sound_Right = -4;
constexpr int Sound_Abandon = -3;
constexpr int Sound_End_Spoilt = -2;
constexpr int Sound_End_Spotless = -1;

// Look of the question labels (0xBBGGRR): the current one bold on this colour,
// the others regular on the window's colour.
constexpr int Question_Colour_Current = 0x77BBCC;
// Tags of the question labels l_IQuest_0 .. l_IQuest_4.
constexpr int Question_Tag_Base = 100;
constexpr int Question_Colour_Other = 0x9AE9FC;

// The same names as QString, for callers: Region_Name(Region_Border) is "SZLACZEK".
const QString &Region_Name(int region);
const QString &Label_Row_Name(int row);

// The period frame on l_Sequence: corners (12, 4) and (Period * 48 + 13, 51).
constexpr int Frame_Left = 12;
constexpr int Frame_Top = 4;
constexpr int Frame_Cell_Pitch = 48;
constexpr int Frame_Right_Extra = 13;
constexpr int Frame_Bottom = 51;
constexpr int Frame_Pen_Width = 4;
constexpr int Colour_Maroon = 0x000080;     // 0xBBGGRR: the frame of a finished game
constexpr int Colour_Board_Panel = 0xD6EBEF; // 0xBBGGRR: the board panels; erases the frame

// The window's client area as laid out.
constexpr int Client_Width = 794;
constexpr int Client_Height = 570;

// The message of a running game whose questions about these places (numbered as shown,
// 1..192) can no longer be answered, with what to do.
QString Unanswerable_Text(const QList<int> &places);

// The hint of Start once a game is over or given up.
QString Next_Game_Hint();

class T_Form : public QWidget, public R_Game_Data {
    Q_OBJECT
public:
    // Builds the layout and, unless told not to, runs FormCreate as the program does;
    // without it the controls stay exactly as the layout made them.
    explicit T_Form(QWidget *parent = nullptr, bool run_form_create = true);
    ~T_Form() override;

    // ---- Fields besides the records
    bool B_Sound = true;          // sounds on
    bool Miss_Resolution = false; // the display is not 96 pixels per inch
    bool Miss_LCD = false;        // the screen is smaller than 800 x 600
    QString Base_B;               // folders, each ending with '/': the pictogram store,
    QString Base_W;               // the work folder (marker file),
    QString Base_S;               // the sounds,
    QString Baza_D;               // and one that nothing uses
    Random_Source Random;         // every draw of a game start

    // ---- Controls, each also found by its object name
    QTabWidget *pc_Work;
    T_Panel *_Help;
    T_Image *i_Help;
    T_Panel *p_Game;
    QTimer *t_End_Game;

    // Menu bar
    T_Panel *p_Menu;
    T_Image *i_Logo;
    T_Picture_Button *tb_Start, *tb_Know, *tb_NoKnow, *tb_Warm_Play;
    T_Picture_Button *tb_Level_0, *tb_Level_1, *tb_Level_2, *tb_Level_3, *tb_Level_4,
        *tb_Level_5, *tb_Level_6;

    // Playing area
    T_Panel *p_Base;
    T_Panel *p_lNoHide;
    T_Image *i_NoHide;
    T_Label *l_NoHide;
    T_Panel *p_NoHide;
    T_Image *i_NH_00, *i_NH_01, *i_NH_02, *i_NH_03, *i_NH_04, *i_NH_05, *i_NH_06, *i_NH_07;
    T_Image *i_NH_08, *i_NH_09, *i_NH_10, *i_NH_11, *i_NH_12, *i_NH_13, *i_NH_14, *i_NH_15;
    T_Image *i_NH_16, *i_NH_17, *i_NH_18, *i_NH_19, *i_NH_20, *i_NH_21, *i_NH_22, *i_NH_23;
    T_Image *i_NH_24, *i_NH_25;
    T_Panel *p_Navig_1;
    T_Image *i_Navig_1;
    T_Label *l_First_0, *l_Last_0;
    T_Label *l_Navig_1_01, *l_Navig_1_02, *l_Navig_1_03, *l_Navig_1_04, *l_Navig_1_05,
        *l_Navig_1_06, *l_Navig_1_07, *l_Navig_1_08, *l_Navig_1_09, *l_Navig_1_10;
    T_Label *l_Navig_1_11, *l_Navig_1_12, *l_Navig_1_13, *l_Navig_1_14, *l_Navig_1_15,
        *l_Navig_1_16, *l_Navig_1_17, *l_Navig_1_18, *l_Navig_1_19, *l_Navig_1_20;
    T_Label *l_Navig_1_21, *l_Navig_1_22, *l_Navig_1_23, *l_Navig_1_24, *l_Navig_1_25,
        *l_Navig_1_26;
    QScrollBar *sc_Navig;
    T_Panel *p_Images;
    T_Label *l_Sequence;
    T_Image *i_00, *i_01, *i_02, *i_03, *i_04, *i_05, *i_06, *i_07;
    T_Image *i_08, *i_09, *i_10, *i_11, *i_12, *i_13, *i_14, *i_15;
    T_Panel *p_Navig_2;
    T_Label *l_First_1, *l_Last_1;
    T_Label *l_Navig_00, *l_Navig_01, *l_Navig_02, *l_Navig_03, *l_Navig_04, *l_Navig_05,
        *l_Navig_06, *l_Navig_07;
    T_Label *l_Navig_08, *l_Navig_09, *l_Navig_10, *l_Navig_11, *l_Navig_12, *l_Navig_13,
        *l_Navig_14, *l_Navig_15;

    // Description, question, answer and count
    T_Panel *p_Quest_Answer;
    T_Panel *p_Des_Quest, *p_Line, *p_Description, *p_Quest;
    T_Label *l_NDescription, *l_Description;
    T_Label *l_NQuestion, *l_Question;
    T_Label *l_IQuest_0, *l_IQuest_1, *l_IQuest_2, *l_IQuest_3, *l_IQuest_4;
    T_Panel *p_Answer;
    T_Image *i_Answer_T, *i_Answer_F;
    T_Label *l_A_Answer;
    T_Label *l_Unanswerable; // hidden unless a question can no longer be answered
    T_Panel *p_Result;
    T_Label *l_NStatist_0, *l_IStatist;

    // Bottom: decoration, help, sound switch, best results
    T_Panel *p_Bottom;
    T_Image *i_Graph, *i_AllRights, *i_Projekt;
    T_Picture_Button *tb_Sound, *tb_Help;
    // On the rules page: Polski, Українська, English (tb_Language_pl, _uk, _en)
    std::array<T_Language_Button *, Language_Count> Language_Button{};
    T_Panel *p_INResult;
    T_Label *l_NResult;
    T_Panel *p_R_7, *p_R_8, *p_R_9, *p_R_A, *p_R_B, *p_R_C, *p_R_D;
    T_Label *l_NR_7, *l_NR_8, *l_NR_9, *l_NR_A, *l_NR_B, *l_NR_C, *l_NR_D;
    T_Label *l_I_7, *l_I_8, *l_I_9, *l_I_A, *l_I_B, *l_I_C, *l_I_D;

    // The hidden developer pages
    QWidget *ts_0, *ts_1;
    QGroupBox *gb_0, *gb_1;
    QCheckBox *cb_05, *cb_06, *cb_12, *cb_13;
    T_Radio_Group *rg_10, *rb_Neighboring, *rg_State;
    T_Picture_Button *b_Set, *b_Get;
    QListWidget *lb_Group;
    T_Image *i_Test;

    // The same controls by index
    std::array<T_Image *, Strip_Cells> Strip_Cell{};    // i_NH_00 .. i_NH_25
    std::array<T_Image *, Window_Cells> Border_Cell{};  // i_00 .. i_15
    std::array<T_Label *, Window_Cells> Place_Label{};  // l_Navig_00 .. l_Navig_15
    std::array<T_Label *, Strip_Cells> Strip_Label{};   // l_Navig_1_01 .. l_Navig_1_26
    std::array<T_Label *, Question_Slots> Question_Label{}; // l_IQuest_0 .. l_IQuest_4
    std::array<T_Picture_Button *, Level_Buttons> Level_Button{}; // tb_Level_0 .. tb_Level_6
    std::array<T_Panel *, Level_Buttons> Result_Panel{};  // p_R_7 .. p_R_D
    std::array<T_Label *, Level_Buttons> Result_Number{}; // l_NR_7 .. l_NR_D
    std::array<T_Label *, Level_Buttons> Result_Value{};  // l_I_7 .. l_I_D

    // ---- Start-up (app/startup.cpp)
    void FormCreate();
    void FormActivate();
    void Clear_Level() { rytm::Clear_Level(G_Level); }
    // Takes this window's message hook away before its controls are destroyed
    // (app/application.cpp).
    struct R_Hook_Guard {
        T_Form *Form;
        ~R_Hook_Guard();
    };
    R_Hook_Guard Hook_Guard{this};

    // ---- Starting a game (game/start_game.cpp)
    void tb_StartClick(QObject *sender = nullptr);
    void Load_Level(int s_level);
    int Pick_MultiSet();
    void Pick_Pictograms();
    void Build_Period();
    void Build_Border();
    void Place_Questions();
    // Gives question label `index` the look of the current question or of another.
    void Mark_Question_Label(int index, bool current);

    // ---- Uncovering places (game/uncover.cpp)
    void Show_Picto(T_Image *cell);
    void MouseMove_Border(T_Image *cell, int shift, int x, int y);
    void MouseMove_Answer(T_Image *cell, int shift, int x, int y);

    // ---- Questions and answers (game/answers.cpp)
    int Next_Question();
    void Select_Question(int a);
    void Answer_Lock(T_Label *label);
    void Show_Answer(T_Image *cell);
    void tb_KnowClick(QObject *sender = nullptr);
    void tb_NoKnowClick(QObject *sender = nullptr);
    // True when the question at `place` can never be answered: no strip place that
    // shows its pictogram is uncovered, and every one of them is blocked (question
    // places count as blocked). Nothing can uncover such a strip place any more.
    bool Question_Unanswerable(int place) const;
    // How many of the placed, open questions among the first `slots` are unanswerable.
    int Unanswerable_Questions(int slots = Question_Slots) const;
    // Tells the child, once per game, that a question can no longer be answered.
    void Tell_Unanswerable();

    // ---- End-of-game show (game/end_show.cpp)
    void t_End_GameTimer();
    // Runs t_End_Game while the show is on (state 3) and stops it otherwise.
    void Run_End_Game_Timer();

    // ---- Game reset and score labels (game/clear_game.cpp)
    void Clear_Game();
    void Count_Uncovered();
    void Show_Best_Results();
    // Draws the period frame of the current pattern on l_Sequence in this pen colour.
    void Draw_Period_Frame(const QColor &pen);

    // ---- Cell drawing (view/cells.cpp)
    int Region_Index(const QString &name) const;
    T_Image *Get_Cell_Image(const QString &name, int index) const;
    void Draw_Cells(const QString &name, int first, int count);

    // ---- Place numbers and scrolling (view/numbering.cpp)
    void sc_NavigChange();
    // Moves the border window to `offset` (clamped to the bar's range) as the mouse would
    // move the scroll bar: not while the bar takes no input. Tells whether it took it.
    bool Scroll_To(int offset);
    int Label_Row_Index(const QString &name) const;
    T_Label *Get_Label(const QString &row, int index) const;

    // ---- Sound effects (game/sound.cpp)
    // Plays a sound when sounds are on and the sound folder exists: callers just ask.
    void Play_Sound(int id);
    // The player behind Play_Sound (made with the window).
    Sound_Player *Sounds() const { return Player; }

    // ---- Menu bar and control state (view/menu_bar.cpp)
    void Refresh_Controls();
    void tb_Level_Click(T_Picture_Button *button);
    void tb_Warm_PlayClick(QObject *sender = nullptr);
    void tb_Enabled_Move(T_Picture_Button *button, int shift, int x, int y);
    void tb_Enabled_Leave(T_Picture_Button *button);
    void _Help_Click(QObject *sender = nullptr);
    void tb_SoundClick(QObject *sender = nullptr);
    void b_SetClick(T_Picture_Button *button);
    void Show_Parameters();
    void Set_Parameters();
    void i_ProjektMouseMove(int shift, int x, int y);
    void i_ProjektMouseLeave();
    void i_ProjektMouseDown(Qt::MouseButton button, int shift, int x, int y);
    void i_ProjektMouseUp(Qt::MouseButton button, int shift, int x, int y);
    void i_LogoClick();
    // The teacher holds the badge: the border window is drawn all uncovered. A state
    // of the drawing only; Badge_Drawn tells that the window shows it now.
    bool Badge_Held = false;
    bool Badge_Drawn = false;

    // ---- Keyboard play (view/keyboard.cpp) and what assistive technology is told
    //      (view/accessibility.cpp)
    Keyboard_Play *Keyboard() const { return Keys; }
    // Names in Polish for the controls that have no changing name, and the interfaces
    // that tell cells, questions, answer and count from the game records.
    void Install_Accessibility();
    // The name of a control as a screen reader reads it, when the game decides it
    // ("miejsce 12, jabłko"); a null text for controls named otherwise.
    QString Accessible_Name(const QWidget *control) const;
    // Adds what the game knows to a control's accessible state: whether a click on it
    // would be taken, the current question, the keyboard mark.
    void Accessible_State(const QWidget *control, QAccessible::State &state) const;
    // The store's name of a pictogram, or a neutral word when it has none.
    QString Pictogram_Name(int id) const;
    // After a redraw of a region: tells assistive technology which names have changed.
    void Announce_Changes(int region);
    // After an answer is judged: the feedback is told even when it repeats.
    void Announce_Answer();
    // Tells a screen reader what just happened (`place` for Uncovered and Question).
    void Announce(Told what, int place = Not_Set);
    // The text of the last announcement said.
    QString Announced() const;

    // ---- Full screen (view/full_screen.cpp)
    // Fills the screen with the window drawn at the largest zoom that fits, or gives
    // back the window as it was (F11 switches).
    void Set_Full_Screen(bool on);
    // Lays the window out at `zoom` logical pixels per layout pixel: every control at its
    // layout place zoomed, drawn again at the new size; the content centred in the window.
    // Full screen and the screen under the window choose it; tests set it too.
    void Set_Zoom(qreal zoom);
    // A second start of the game asked for this window: raised and activated (and taken
    // to full screen when that start asked for it).
    void Come_Forward(bool full_screen, const QString &activation_token = {});
    bool Is_Full_Screen() const { return Full_Screen; }

    // ---- The language (view/language_choice.cpp)
    // Says every text of the window in `language` from now on, at once: captions, hints,
    // names for a screen reader and the pictures with words. The game goes on as it was.
    void Set_Language(Language language);
    void tb_Language_Click(T_Picture_Button *button);
    // A text of a label or a hint in the language in force, made again by `source` when
    // the language changes, unless the game has put another text there since.
    using Text_Source = std::function<QString()>;
    void Set_Translated_Text(QLabel *label, Text_Source text);
    void Set_Translated_Hint(QWidget *control, Text_Source hint);

    // ---- Store errors (view/error_box.cpp)
    // Keeps the message of a failed pictogram read; the box shows once the running
    // handler has returned. While a box is open, further errors are dropped.
    void Report_Error(const QString &message);
    // The open error box, if any.
    QMessageBox *Error_Box() const;

Q_SIGNALS:
    // Every sound the game asks for while sounds are on, whether or not a file plays it.
    void Sound_Requested(int id);

protected:
    bool event(QEvent *event) override;
    // Where the window system answers late, the window's size comes back once it has
    // left full screen (view/full_screen.cpp).
    void changeEvent(QEvent *event) override;
    // A close asked while the error box is up waits for the box (view/error_box.cpp).
    void closeEvent(QCloseEvent *event) override;

private:
    void Build_Layout();
    void Build_Language_Choice();
    // The pictures that hold words, read again in the language in force (view/layout.cpp).
    void Show_Pictures_Again();
    // Names and descriptions for a screen reader, in the language in force; told again
    // to one that listens (view/accessibility.cpp).
    void Name_Controls();
    void Wire_Events();
    void Show_Pending_Error();
    // Centres the laid-out content in the window, which is larger in full screen.
    void Place_Content();
    // A maximise asked of the window takes the screen in full screen (view/full_screen.cpp).
    void Window_State_Changed(Qt::WindowState state);
    // The window system has answered a maximise that waits to take the screen.
    void Maximise_Answered();
    // The window's size set free to fill the screen, its place kept to come back to.
    void Free_Size();
    // Asks the window system for full screen or the window, and keeps the request until
    // the window system answers it.
    void Ask_Full_Screen(bool on);
    // Scale, size and content place of full screen or of the window, whoever asked for
    // it; `answered` when the window system has already taken the state.
    void Follow_Full_Screen(bool on, bool answered);
    // The window system has answered the request to leave full screen: the scale and
    // the size of the window come back.
    void Left_Full_Screen();
    // The whole screen, where no window manager gives it.
    void Take_Screen();
    // The window's fixed size and its place, as before full screen.
    void Take_Windowed_Size();
    // The screen under the window changed, or another screen holds it now: the scale,
    // the size and the place follow, windowed and in full screen.
    void Follow_Screen();
    // The screen whose changes of size the window follows.
    void Watch_Screen(QScreen *screen);
    // Moves the window only as far as it takes to stand whole on its screen.
    void Keep_On_Screen();
    // The window system has moved the window: one whose old place was lost to a changed
    // screen is moved in once more, after its window manager has put it back.
    void Moved_By_Window_System();

    // The game's zoom when the window was made, in force again when it goes: the zoom is
    // the window's, and a window made after it (a test's next) starts where this one did.
    qreal Zoom_Found;
    bool Full_Screen = false;
    bool Size_Back_Pending = false; // full screen is left, the window system has not said so yet
    bool Maximise_Waits = false;    // a maximise asked by the window system waits for its answer
    std::optional<QPoint> Windowed_Place; // where the window stood before it filled the screen
    std::vector<Qt::WindowState> Unanswered_Requests; // states asked of the window system, oldest first
    QPointer<QScreen> Shown_On;                       // the screen the window stood on, watched
    QMetaObject::Connection Screen_Watch;             // its changes of size
    bool Following_Screen = false;                    // a change of screen is being followed
    bool Follow_Screen_Again = false;                 // and another came meanwhile
    bool Place_Lost = false; // full screen left on a changed screen, the old place not whole on it

    Sound_Player *Player = nullptr;
    bool Unanswerable_Told = false; // the message of Tell_Unanswerable stands
    std::unique_ptr<Pictogram_Cache> Pikto_Cache;
    Keyboard_Play *Keys = nullptr;
    QWidget *Announcer_Widget = nullptr;
    QString Pending_Announcement; // told once the running handler has returned
    void Say_Announcement();
    // Names last told to assistive technology: border cells, strip cells, question
    // labels and the answer label.
    std::array<QString, Window_Cells + Strip_Cells + Question_Slots + 1> Told_Names;
    QString Pending_Error;
    bool Error_Queued = false;
    struct R_Kept_Text {
        QPointer<QWidget> Control;
        bool Hint; // the hint, else the label's text
        Text_Source Source;
        QString Shown; // what it made last
    };
    std::vector<R_Kept_Text> Kept_Texts;
    void Keep_Text(QWidget *control, bool hint, Text_Source source);
    void Say_Again(R_Kept_Text &kept, bool first = false);
    QPointer<QWidget> Open_Error_Box;
    bool Close_After_Error_Box = false; // the window was asked to close while the box was up
};

} // namespace rytm
