// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as the design lays them out, and the wiring of their
// events to the handlers. Nothing here is moved or resized later.
#include "game/uGame.h"

#include "app/zoom.h"
#include "assets/artwork.h"
#include "assets/artwork_draw.h"
#include "assets/sound_player.h"
#include "view/accessibility.h"
#include "view/keyboard.h"
#include "view/pictogram_cache.h"
#include "view/touch.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <string>

namespace rytm {

namespace {

// ---- The window (its client area: Client_Width x Client_Height)
constexpr int Colour_Window = 0x9AE9FC;
// Half a second between ticks, so two calls of t_End_GameTimer a second while the show runs.
constexpr int End_Game_Interval_Ms = 500;
// Serves both as the window's own font height and as the height of a row that names none.
constexpr int Default_Font_Height = 11;
// Pictures of this many pixels or more that the start shows (the rules page) decode on
// another thread while the rest of the window is built. The rest are read when first
// painted: under the rules page, once it is put away.
constexpr int Decode_Aside_Min_Pixels = 100000;

// ---- Colours of the layout (0xBBGGRR)
constexpr int No_Colour = -1;     // a panel or label without a colour of its own
// Same value as No_Colour, but tested against another field: Set_Label compares it with
// Font_Colour only, and on a match leaves the label's text colour untouched.
constexpr int Window_Text = -1;   // the system's text colour
// Read the digits in pairs from the right: 0xC6E0E8 is red E8, green E0, blue C6. From_BGR turns
// such a value into the toolkit's colour.
constexpr int Colour_Menu = 0xC6E0E8;
constexpr int Colour_Board = Colour_Board_Panel;
constexpr int Colour_Numbers_1 = 0xA3CBF3;
constexpr int Colour_Numbers_2 = 0xE0EDE6;
constexpr int Colour_Quest_Answer = 0xBADEE4;
constexpr int Colour_Des_Quest = 0x06AED9;
constexpr int Colour_Pale = 0x9AE9FC;
constexpr int Colour_Current_Question = Question_Colour_Current;
constexpr int Colour_Dark = 0x1F1F61;
constexpr int Colour_White = 0xFFFFFF;
constexpr int Colour_Text_Maroon = Colour_Maroon;

// Left, top, width and height, measured from the top left corner of the parent control and not of
// the window. So p_Quest, at y 24 inside p_Des_Quest, lies 24 below that panel's own top edge.
struct R_Box {
    int X, Y, W, H;
};

// Horizontal placing only; Qt_Align adds the top edge to each of the three.
enum class Align { Left, Centre, Right };
// Default sets no cursor, so the control shows the one its parent has; the other two set a cursor
// of the control's own.
enum class Pointer { Default, Arrow, Hand };

// The defaults let a row give just a face and a height, as {Face::Verdana, 13} does; leaving out
// the last value means not bold.
struct R_Font {
    Face F = Face::Verdana;
    int Height = Default_Font_Height;
    bool Bold = false;
};

using Panel_Member = T_Panel *T_Form::*;
using Label_Member = T_Label *T_Form::*;
using Image_Member = T_Image *T_Form::*;
using Button_Member = T_Picture_Button *T_Form::*;

// One panel to build. Member says which pointer of the form receives it, and Parent is read
// through the same kind of pointer while the table is walked, so the parent's row must stand
// earlier or the pointer is not filled yet.
struct R_Panel_Row {
    Panel_Member Member;
    const char *Name;
    Panel_Member Parent; // nullptr: the window itself
    R_Box Box;
    // No_Colour leaves the panel without a colour of its own.
    int Colour;
    Bevel Edge;
    bool Visible;
};

// One label to build. The fields are filled by position, so a new field in the middle shifts every
// row. Set_Label reads neither Member nor Parent, which is why the rows made inside the loops of
// Build_Layout can leave both null.
struct R_Label_Row {
    Label_Member Member;
    const char *Name;
    Panel_Member Parent;
    R_Box Box;
    // UTF-8 text that is also the key of the translation; changing a letter here without changing
    // the translations makes the lookup fall back to this text.
    const char *Caption;
    R_Font Font;
    int Font_Colour;
    // May be given together with Transparent, as in l_First_0: the two are passed on separately.
    int Colour;
    bool Transparent;
    Align Alignment;
    bool Wrap;
    int Tag;
    // nullptr for a label without a hint; Set_Label then registers none.
    const char *Hint;
};

// One image to build. Parent does more than place it: Set_Image also compares it with _Help to
// decide how the picture is decoded.
struct R_Image_Row {
    Image_Member Member;
    const char *Name;
    Panel_Member Parent;
    R_Box Box;
    const char *Picture; // alias in the artwork resources
    Pointer Cursor;
    const char *Hint;
};

// One picture button to build. It has no caption or colour; its look comes from Strip, an artwork
// name like Picture in the image rows, and each row gives a hint, which Set_Button registers
// without testing for null.
struct R_Button_Row {
    Button_Member Member;
    const char *Name;
    Panel_Member Parent;
    R_Box Box;
    const char *Strip;
    Button_Mode Mode;
    const char *Hint;
    int Tag;
};

// Panels, parents before children, in creation order.
constexpr R_Panel_Row Panel_Rows[] = {
    // the window: the help overlay below the game
    {&T_Form::_Help, "_Help", nullptr, {0, 0, 794, 570}, Colour_Menu, Bevel::None, false},
    {&T_Form::p_Game, "p_Game", nullptr, {0, 0, 794, 570}, Colour_Menu, Bevel::Raised, true},
    // the game: menu bar and playing area
    {&T_Form::p_Menu, "p_Menu", &T_Form::p_Game, {1, 1, 792, 59}, Colour_Menu, Bevel::None, true},
    {&T_Form::p_Base, "p_Base", &T_Form::p_Game, {1, 60, 792, 509}, Colour_Board, Bevel::Lowered, true},
    // the playing area, top to bottom (the scroll bar sits at 78)
    {&T_Form::p_lNoHide, "p_lNoHide", &T_Form::p_Base, {1, 1, 790, 25}, Colour_Board, Bevel::None, true},
    {&T_Form::p_NoHide, "p_NoHide", &T_Form::p_Base, {1, 26, 790, 36}, Colour_Board, Bevel::None, true},
    {&T_Form::p_Navig_1, "p_Navig_1", &T_Form::p_Base, {1, 62, 790, 16}, Colour_Numbers_1, Bevel::None, true},
    {&T_Form::p_Images, "p_Images", &T_Form::p_Base, {1, 98, 790, 54}, Colour_Board, Bevel::None, true},
    {&T_Form::p_Navig_2, "p_Navig_2", &T_Form::p_Base, {1, 152, 790, 20}, Colour_Board, Bevel::None, true},
    {&T_Form::p_Quest_Answer, "p_Quest_Answer", &T_Form::p_Base, {1, 171, 790, 126}, Colour_Quest_Answer, Bevel::None, true},
    {&T_Form::p_Bottom, "p_Bottom", &T_Form::p_Base, {1, 297, 790, 211}, No_Colour, Bevel::Raised, true},
    // description, question, answer and count
    {&T_Form::p_Des_Quest, "p_Des_Quest", &T_Form::p_Quest_Answer, {0, 0, 790, 48}, Colour_Des_Quest, Bevel::None, true},
    {&T_Form::p_Line, "p_Line", &T_Form::p_Des_Quest, {0, 0, 790, 2}, Colour_Des_Quest, Bevel::None, true},
    {&T_Form::p_Description, "p_Description", &T_Form::p_Des_Quest, {0, 2, 790, 22}, Colour_Pale, Bevel::None, true},
    {&T_Form::p_Quest, "p_Quest", &T_Form::p_Des_Quest, {0, 24, 790, 22}, Colour_Pale, Bevel::None, true},
    {&T_Form::p_Answer, "p_Answer", &T_Form::p_Quest_Answer, {0, 48, 790, 60}, Colour_Board, Bevel::None, true},
    {&T_Form::p_Result, "p_Result", &T_Form::p_Quest_Answer, {0, 108, 790, 18}, Colour_Dark, Bevel::None, true},
};

// Labels that appear once.
constexpr R_Label_Row Single_Labels[] = {
    // strip heading
    {&T_Form::l_NoHide, "l_NoHide", &T_Form::p_lNoHide, {0, 5, 790, 20}, QT_TRANSLATE_NOOP("Window", "MIEJSCA ODKRYTE"),
     {Face::Verdana, 13}, Colour_White, No_Colour, true, Align::Centre, true, 0, nullptr},
    // edges of the strip numbers
    {&T_Form::l_First_0, "l_First_0", &T_Form::p_Navig_1, {0, 0, 8, 16}, "",
     {Face::Verdana, 12}, Colour_White, Colour_Maroon, true, Align::Centre, false, 0, nullptr},
    {&T_Form::l_Last_0, "l_Last_0", &T_Form::p_Navig_1, {788, 0, 14, 16}, "",
     {Face::Verdana, 12}, Colour_White, Colour_Maroon, true, Align::Centre, false, 0, nullptr},
    // the layer of the period frame
    {&T_Form::l_Sequence, "l_Sequence", &T_Form::p_Images, {0, 0, 790, 54}, "",
     {Face::Verdana, 13}, Window_Text, No_Colour, true, Align::Left, false, 0, nullptr},
    // edges of the place numbers
    {&T_Form::l_First_1, "l_First_1", &T_Form::p_Navig_2, {0, 0, 12, 20}, "",
     {Face::Courier_New, 9}, Window_Text, Colour_Numbers_2, false, Align::Left, false, 0, nullptr},
    {&T_Form::l_Last_1, "l_Last_1", &T_Form::p_Navig_2, {780, 0, 40, 20}, "",
     {Face::Courier_New, 9}, Window_Text, Colour_Numbers_2, false, Align::Left, false, 0, nullptr},
    // description and question
    {&T_Form::l_NDescription, "l_NDescription", &T_Form::p_Description, {0, 0, 100, 22}, QT_TRANSLATE_NOOP("Window", "  OPIS"),
     {Face::Verdana, 13}, Colour_Text_Maroon, No_Colour, true, Align::Left, false, 0, QT_TRANSLATE_NOOP("Window", "Opis szlaczka")},
    {&T_Form::l_Description, "l_Description", &T_Form::p_Description, {100, 0, 690, 22},
     QT_TRANSLATE_NOOP("Window", "Szlaczek zbudowany jest z ... ."), {Face::Verdana, 13}, Colour_Text_Maroon, No_Colour, true,
     Align::Left, true, 0, QT_TRANSLATE_NOOP("Window", "Opis szlaczka")},
    {&T_Form::l_NQuestion, "l_NQuestion", &T_Form::p_Quest, {0, 0, 100, 22}, QT_TRANSLATE_NOOP("Window", "  PYTANIE"),
     {Face::Verdana, 13}, Colour_Text_Maroon, No_Colour, true, Align::Left, false, 0, nullptr},
    {&T_Form::l_Question, "l_Question", &T_Form::p_Quest, {100, 0, 470, 22},
     QT_TRANSLATE_NOOP("Window", "Który z wykorzystanych w tym szlaczku piktogramów jest na miejscu:"), {Face::Verdana, 13},
     Colour_Text_Maroon, No_Colour, true, Align::Left, true, 0, nullptr},
    // answer
    {&T_Form::l_A_Answer, "l_A_Answer", &T_Form::p_Answer, {655, 24, 67, 16}, "?",
     {Face::Verdana, 13}, Colour_Text_Maroon, No_Colour, true, Align::Centre, true, 0, nullptr},
    // why a question can no longer be answered (hidden until then)
    {&T_Form::l_Unanswerable, "l_Unanswerable", &T_Form::p_Answer, {10, 4, 575, 52}, "",
     {Face::Verdana, 12, true}, Colour_Text_Maroon, No_Colour, true, Align::Left, true, 0, nullptr},
    // count
    {&T_Form::l_NStatist_0, "l_NStatist_0", &T_Form::p_Result, {0, 0, 312, 18},
     QT_TRANSLATE_NOOP("Window", "  LICZBA MIEJSC ODKRYTYCH PRZEZ CIEBIE :  "), {Face::Verdana, 13}, Colour_White, No_Colour,
     true, Align::Left, false, 0, nullptr},
    {&T_Form::l_IStatist, "l_IStatist", &T_Form::p_Result, {312, 0, 36, 18}, "0",
     {Face::Verdana, 13}, Colour_White, No_Colour, true, Align::Right, false, 0, nullptr},
    // best results heading
    {&T_Form::l_NResult, "l_NResult", &T_Form::p_INResult, {1, 1, 786, 16},
     QT_TRANSLATE_NOOP("Window", " TWÓJ NAJLEPSZY WYNIK W ROZGRYWCE NA POZIOMIE :  "), {Face::Verdana, 13}, Colour_White,
     Colour_Dark, false, Align::Centre, false, 0, nullptr},
};

// Images that appear once.
constexpr R_Image_Row Single_Images[] = {
    // help overlay
    {&T_Form::i_Help, "i_Help", &T_Form::_Help, {0, 0, 794, 570}, "help.png", Pointer::Arrow, nullptr},
    // menu bar
    {&T_Form::i_Logo, "i_Logo", &T_Form::p_Menu, {0, 0, 220, 59}, "logo.png", Pointer::Default, nullptr},
    // backgrounds of the strip heading and numbers
    {&T_Form::i_NoHide, "i_NoHide", &T_Form::p_lNoHide, {0, 0, 790, 25}, "nohide_gradient.png", Pointer::Default, nullptr},
    {&T_Form::i_Navig_1, "i_Navig_1", &T_Form::p_Navig_1, {0, 0, 792, 16}, "navig_gradient.png", Pointer::Default, nullptr},
    // answer signs
    {&T_Form::i_Answer_T, "i_Answer_T", &T_Form::p_Answer, {595, 12, 46, 38}, "answer_true.png", Pointer::Default, nullptr},
    {&T_Form::i_Answer_F, "i_Answer_F", &T_Form::p_Answer, {735, 12, 46, 38}, "answer_false.png", Pointer::Default, nullptr},
    // bottom decoration and badge
    {&T_Form::i_Graph, "i_Graph", &T_Form::p_Bottom, {1, -1, 788, 194}, "graph.png", Pointer::Default, nullptr},
    {&T_Form::i_AllRights, "i_AllRights", &T_Form::p_Bottom, {1, 193, 788, 17}, "all_rights.png", Pointer::Default, nullptr},
    {&T_Form::i_Projekt, "i_Projekt", &T_Form::p_Bottom, {20, 98, 70, 70}, "projekt.png", Pointer::Default, nullptr},
};

// Picture buttons that appear once; the level buttons follow from their own constants.
constexpr R_Button_Row Single_Buttons[] = {
    // menu bar
    {&T_Form::tb_Start, "tb_Start", &T_Form::p_Menu, {220, 0, 58, 59}, "glyph_start.png",
     Button_Mode::Latching, QT_TRANSLATE_NOOP("Window", "Rozpocznij grę"), 0},
    {&T_Form::tb_Know, "tb_Know", &T_Form::p_Menu, {278, 0, 58, 59}, "glyph_know.png",
     Button_Mode::Push, QT_TRANSLATE_NOOP("Window", "Wiem, co potrzeba, aby odpowiadać na pytania"), 0},
    {&T_Form::tb_NoKnow, "tb_NoKnow", &T_Form::p_Menu, {336, 0, 58, 59}, "glyph_noknow.png",
     Button_Mode::Push, QT_TRANSLATE_NOOP("Window", "Nie wiem, co potrzeba, aby odpowiadać na pytania"), 0},
    {&T_Form::tb_Warm_Play, "tb_Warm_Play", &T_Form::p_Menu, {394, 0, 84, 59}, "glyph_warm_play.png",
     Button_Mode::Latching, QT_TRANSLATE_NOOP("Window", "Przejdź do  ROZGRYWKI"), 0},
    // bottom
    {&T_Form::tb_Sound, "tb_Sound", &T_Form::p_Bottom, {570, 103, 45, 45}, "glyph_sound.png",
     Button_Mode::Latching, QT_TRANSLATE_NOOP("Window", "Włącz / wyłącz dźwięki"), 0},
    {&T_Form::tb_Help, "tb_Help", &T_Form::p_Bottom, {621, 90, 160, 70}, "glyph_help.png",
     Button_Mode::Push, QT_TRANSLATE_NOOP("Window", "Zasady gry"), 0},
};

// ---- Rows of like controls
constexpr int Level_Left = 477, Level_Width = 45, Menu_Height = 59;
// Cell k starts at 7 + 30 * k, so cells are one pixel apart. Cell 25 starts at 757 and ends at
// 786, inside the 790 of its panel; a wider pitch would push it out.
constexpr int Strip_Cell_Left = 7, Strip_Cell_Pitch = 30, Strip_Cell_Top = 3, Strip_Cell_Size = 29;
// Indexes of the cells visible straight after building; the others are created hidden.
constexpr std::array<int, 2> Strip_Cells_Shown = {0, 16};
// Number k covers 8 + 30 * k onwards. Number 25 covers 758 to 788, just where the edge label
// l_Last_0 begins.
constexpr int Strip_Number_Left = 8, Strip_Number_Width = 30, Strip_Number_Height = 16;
constexpr int Strip_Number_Font = 11;
// Cell k of the border starts at 16 + 48 * k: cell 1 at 64, cell 15 at 736, ending at 776.
constexpr int Border_Cell_Left = 16, Border_Cell_Pitch = 48, Border_Cell_Top = 7;
// The first cell has its own place, 18 and 8, two pixels right of and one below what the formula
// for the others gives (16 and 7).
constexpr int First_Border_Cell_Left = 18, First_Border_Cell_Top = 8, Border_Cell_Size = 40;
// Number k is centred under its cell: the middle of the number is 12 + 48 * k + 24 and the middle
// of the cell 16 + 48 * k + 20, both 36 + 48 * k. Change the pitch and this width together. Number
// 15 ends at 780, where l_Last_1 starts.
constexpr int Place_Number_Left = 12, Place_Number_Width = 48, Place_Number_Height = 20;
constexpr int Place_Number_Font = 12;
// Listed and not computed because the first gap is wider: 44 pixels from 576 to 620, then 40 each,
// so the later labels touch. The question text ends at 570, before the first of them.
constexpr std::array<int, Question_Slots> Question_Lefts = {576, 620, 660, 700, 740};
constexpr int Question_Top = 2, Question_Width = 40, Question_Height = 16;
// The panels start at 17, right under the heading label, which takes 1 to 17 of the same box. Each
// holds a number of height 16 and a value of height 24 below it, 40 of its 42 pixels.
constexpr int Result_Left = 1, Result_Top = 17, Result_Width = 113, Result_Height = 42;
constexpr int Result_Number_Height = 16, Result_Value_Height = 24, Result_Value_Font = 15;
constexpr R_Box Best_Results_Box = {1, 1, 788, 60};
// Fills the gap the panel table leaves in p_Base: p_Navig_1 ends at 62 + 16 = 78 and p_Images
// begins at 98.
constexpr R_Box Scroll_Box = {1, 78, 790, 20};
// The large step equals the sixteen cells of the border window; the small one is a quarter of it.
constexpr int Scroll_Small_Step = 4, Scroll_Large_Step = 16;

// ---- The hidden developer pages
constexpr R_Box Work_Box = {961, 31, 284, 499};
// Narrower than Work_Box (284), so a page's boxes fit inside the tab widget.
constexpr int Page_Width = 276;
constexpr int Mode_Box_Height = 80, Helps_Box_Height = 200, State_Box_Height = 167;
constexpr int Page_Button_Height = 24, Page_Font_Height = 13;
constexpr int Group_List_Height = 311, Group_List_Font = 13;
constexpr R_Box Test_Image_Box = {13, 335, 40, 40};
// Three answers in three columns make one row; four answers in two columns make two.
constexpr int Visibility_Columns = 3, Neighbour_Columns = 2;

// The named members of the rows, by index.
constexpr std::array<T_Image * T_Form::*, Strip_Cells> Strip_Cell_Members = {
    &T_Form::i_NH_00, &T_Form::i_NH_01, &T_Form::i_NH_02, &T_Form::i_NH_03, &T_Form::i_NH_04,
    &T_Form::i_NH_05, &T_Form::i_NH_06, &T_Form::i_NH_07, &T_Form::i_NH_08, &T_Form::i_NH_09,
    &T_Form::i_NH_10, &T_Form::i_NH_11, &T_Form::i_NH_12, &T_Form::i_NH_13, &T_Form::i_NH_14,
    &T_Form::i_NH_15, &T_Form::i_NH_16, &T_Form::i_NH_17, &T_Form::i_NH_18, &T_Form::i_NH_19,
    &T_Form::i_NH_20, &T_Form::i_NH_21, &T_Form::i_NH_22, &T_Form::i_NH_23, &T_Form::i_NH_24,
    &T_Form::i_NH_25,
};
// The index is the column in the window. Build_Layout stores each cell both here and in
// Border_Cell[k], so the order has to stay that of the columns.
constexpr std::array<T_Image * T_Form::*, Window_Cells> Border_Cell_Members = {
    &T_Form::i_00, &T_Form::i_01, &T_Form::i_02, &T_Form::i_03, &T_Form::i_04,
    &T_Form::i_05, &T_Form::i_06, &T_Form::i_07, &T_Form::i_08, &T_Form::i_09,
    &T_Form::i_10, &T_Form::i_11, &T_Form::i_12, &T_Form::i_13, &T_Form::i_14,
    &T_Form::i_15,
};
// Same index as Border_Cell_Members: entry k is the number under cell k.
constexpr std::array<T_Label * T_Form::*, Window_Cells> Place_Label_Members = {
    &T_Form::l_Navig_00, &T_Form::l_Navig_01, &T_Form::l_Navig_02, &T_Form::l_Navig_03, &T_Form::l_Navig_04,
    &T_Form::l_Navig_05, &T_Form::l_Navig_06, &T_Form::l_Navig_07, &T_Form::l_Navig_08, &T_Form::l_Navig_09,
    &T_Form::l_Navig_10, &T_Form::l_Navig_11, &T_Form::l_Navig_12, &T_Form::l_Navig_13, &T_Form::l_Navig_14,
    &T_Form::l_Navig_15,
};
// The names count from 01 but the index from 0, so entry 0 is l_Navig_1_01, the number of strip
// cell 0.
constexpr std::array<T_Label * T_Form::*, Strip_Cells> Strip_Label_Members = {
    &T_Form::l_Navig_1_01, &T_Form::l_Navig_1_02, &T_Form::l_Navig_1_03, &T_Form::l_Navig_1_04, &T_Form::l_Navig_1_05,
    &T_Form::l_Navig_1_06, &T_Form::l_Navig_1_07, &T_Form::l_Navig_1_08, &T_Form::l_Navig_1_09, &T_Form::l_Navig_1_10,
    &T_Form::l_Navig_1_11, &T_Form::l_Navig_1_12, &T_Form::l_Navig_1_13, &T_Form::l_Navig_1_14, &T_Form::l_Navig_1_15,
    &T_Form::l_Navig_1_16, &T_Form::l_Navig_1_17, &T_Form::l_Navig_1_18, &T_Form::l_Navig_1_19, &T_Form::l_Navig_1_20,
    &T_Form::l_Navig_1_21, &T_Form::l_Navig_1_22, &T_Form::l_Navig_1_23, &T_Form::l_Navig_1_24, &T_Form::l_Navig_1_25,
    &T_Form::l_Navig_1_26,
};
// Entry k gets the tag Question_Tag_Base + k; entry 0 is the one built in the look of the current
// question.
constexpr std::array<T_Label * T_Form::*, Question_Slots> Question_Label_Members = {
    &T_Form::l_IQuest_0, &T_Form::l_IQuest_1, &T_Form::l_IQuest_2, &T_Form::l_IQuest_3, &T_Form::l_IQuest_4,
};
// Entry k gets the tag Level_Tag_Base + k, so the order here is the order of the levels.
constexpr std::array<T_Picture_Button * T_Form::*, Level_Buttons> Level_Button_Members = {
    &T_Form::tb_Level_0, &T_Form::tb_Level_1, &T_Form::tb_Level_2, &T_Form::tb_Level_3,
    &T_Form::tb_Level_4, &T_Form::tb_Level_5, &T_Form::tb_Level_6,
};
// The suffixes run 7, 8, 9, A, B, C, D for levels 0 to 6; the loop in Build_Layout makes the
// object names from the same sequence, and the two must agree.
constexpr std::array<T_Panel * T_Form::*, Level_Buttons> Result_Panel_Members = {
    &T_Form::p_R_7, &T_Form::p_R_8, &T_Form::p_R_9, &T_Form::p_R_A, &T_Form::p_R_B, &T_Form::p_R_C, &T_Form::p_R_D,
};
constexpr std::array<T_Label * T_Form::*, Level_Buttons> Result_Number_Members = {
    &T_Form::l_NR_7, &T_Form::l_NR_8, &T_Form::l_NR_9, &T_Form::l_NR_A, &T_Form::l_NR_B, &T_Form::l_NR_C, &T_Form::l_NR_D,
};
constexpr std::array<T_Label * T_Form::*, Level_Buttons> Result_Value_Members = {
    &T_Form::l_I_7, &T_Form::l_I_8, &T_Form::l_I_9, &T_Form::l_I_A, &T_Form::l_I_B, &T_Form::l_I_C, &T_Form::l_I_D,
};

// The toolkit's look of a control, with its measures (a scroll bar's arrows, its
// slider's least length) at the game's zoom, as the control's own size is.
class Zoomed_Style : public QProxyStyle {
public:
    // A widget does not take ownership of a style given to it by setStyle, so the style is made a
    // child of its owner and goes when the owner does.
    explicit Zoomed_Style(QObject *owner)
    {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // The zoom is asked for on each call and not stored, so measures taken after a change of
        // zoom follow it without a new style.
        return Zoomed(QProxyStyle::pixelMetric(metric, option, widget), Zoom_Owner::Zoom());
    }
};

// A caption or hint of the tables, in the chosen language.
QString Text(const char *utf8)
{
    // A null pointer gives an empty string. The context "Window" has to match the one in
    // QT_TRANSLATE_NOOP in the tables; with another name no translation is found and the Polish
    // source text comes back.
    return utf8 ? QCoreApplication::translate("Window", utf8) : QString();
}

// The numbers pass through as they stand in the design; no zoom is applied here.
QRect Rect(const R_Box &b)
{
    return {b.X, b.Y, b.W, b.H};
}

// Turns the tables' alignment into the toolkit's flags. Text sits at the top of its box in each
// case, so the Y of a row fixes the height of its line.
Qt::Alignment Qt_Align(Align a)
{
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Left:
        // Left leaves the switch and shares the final return, which also covers a value outside
        // the three.
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A caption or hint of the tables, kept by the window to be said again in another language.
T_Form::Text_Source Table_Text(const char *utf8)
{
    // Holds a copy of the bytes, not the pointer: the hints of the level buttons come from a
    // string that lives for one turn of a loop, while this function object may be called long
    // after. The lookup runs at each call, so the answer is in the language in force then.
    return [source = QByteArray(utf8)] { return Text(source.constData()); };
}

// Applies a row to a label that the caller has already created under the right parent; storing the
// pointer in the form is left to the caller as well.
void Set_Label(T_Form &form, T_Label *label, const R_Label_Row &s)
{
    label->setObjectName(QString::fromLatin1(s.Name));
    Place(label, Rect(s.Box));
    // Goes through the form and not straight to the label, so that the form has the source of the
    // text and can say it again when the language changes.
    form.Set_Translated_Text(label, Table_Text(s.Caption));
    label->setFont(Design_Font(s.Font.F, s.Font.Height, s.Font.Bold));
    // The test keeps -1 from being read as a colour.
    if (s.Font_Colour != Window_Text)
        label->Set_Font_Colour(From_BGR(s.Font_Colour));
    if (s.Colour != No_Colour)
        label->Set_Colour(From_BGR(s.Colour));
    label->Set_Transparent(s.Transparent);
    label->setAlignment(Qt_Align(s.Alignment));
    label->setWordWrap(s.Wrap);
    label->Tag = s.Tag;
    // Without the test, labels with no hint would be registered with the form too.
    if (s.Hint)
        form.Set_Translated_Hint(label, Table_Text(s.Hint));
}

// Applies a row to an image that the caller has created, as Set_Label does for labels.
void Set_Image(T_Form &form, T_Image *image, const R_Image_Row &s)
{
    image->setObjectName(QString::fromLatin1(s.Name));
    Place(image, Rect(s.Box));
    // Decoding on another thread is asked for only when the image is on the rules page and its box
    // is large enough. i_Help has 794 * 570 = 452580 pixels and qualifies; i_Graph has 788 * 194 =
    // 152872, over the limit too, but lies in p_Bottom and is left to its first painting. The box
    // is measured, not the picture file.
    if (s.Picture)
        image->Set_Artwork(QString::fromLatin1(s.Picture),
                           s.Parent == &T_Form::_Help && s.Box.W * s.Box.H >= Decode_Aside_Min_Pixels);
    // Pointer::Default matches neither branch, so no cursor is set.
    if (s.Cursor == Pointer::Arrow)
        image->setCursor(Qt::ArrowCursor);
    else if (s.Cursor == Pointer::Hand)
        image->setCursor(Qt::PointingHandCursor);
    if (s.Hint)
        form.Set_Translated_Hint(image, Table_Text(s.Hint));
}

// Applies a row to a button that the caller has created. Name, strip and hint are all copied here,
// so the row's strings need not outlive the call.
void Set_Button(T_Form &form, T_Picture_Button *button, const R_Button_Row &s)
{
    button->setObjectName(QString::fromLatin1(s.Name));
    Place(button, Rect(s.Box));
    button->Set_Glyph_Artwork(QString::fromLatin1(s.Strip));
    button->Set_Mode(s.Mode);
    form.Set_Translated_Hint(button, Table_Text(s.Hint));
    button->Tag = s.Tag;
}

} // namespace

// The order of the body matters: fonts, accessible controls and artwork come before Build_Layout,
// which creates controls and asks for all three; Wire_Events and Keyboard_Play come after it,
// since they work on the finished controls. Zoom_Found keeps the zoom met at the start for the
// destructor to restore.
T_Form::T_Form(QWidget *parent, bool run_form_create)
    : QWidget(parent), Zoom_Found(Zoom_Owner::Zoom()), Pikto_Cache(std::make_unique<Pictogram_Cache>())
{
    Install_Font_Substitutes();
    Install_Accessible_Controls();
    Ensure_Artwork();
    Reset_Game_Arrays(*this);
    // The namespace is spelled out so that the free function is called even if the form has a
    // member of the same name.
    rytm::Clear_Level(G_Level);
    Build_Layout();
    Build_Language_Choice();
    Player = new Sound_Player(this);
    // Connecting only now means that nothing set while the controls were built could reach a
    // handler.
    Wire_Events();
    // Until this line Keys is not there, which is why event() tests it before use.
    Keys = new Keyboard_Play(*this);
    Install_Accessibility();
    // With false the window is built and wired but FormCreate is not run. The sounds folder is
    // read after this, so a Base_S set in FormCreate is taken into account.
    if (run_form_create)
        FormCreate();
    // Starts reading the sounds now, on a thread of the player's own, so that the first
    // one is ready when asked for; the first window never waits for them.
    if (!Base_S.isEmpty())
        Player->Set_Folder(Base_S);
}

T_Form::~T_Form()
{
    // The zoom belongs to Zoom_Owner and not to this window, so it outlives it; putting it back
    // lets the next window start from the zoom this one found.
    Zoom_Owner::Set_Zoom(Zoom_Found);
}

// Creates every fixed control and fills both the named members and the arrays by index. Creation
// order decides stacking, since a later child lies over its earlier siblings, and it decides
// lifetime of pointers too: a parent must exist before a table row names it. The calls of raise
// and lower correct the places where the two orders disagree.
void T_Form::Build_Layout()
{
    setObjectName(QStringLiteral("_Form"));
    setWindowTitle(QStringLiteral("Rytmownik"));
    // A fixed client area at the game's zoom: no resizing and no maximise button.
    setFixedSize(Zoomed(QSize(Client_Width, Client_Height), Zoom_Owner::Zoom()));
    // This replaces the whole set of flags, so Qt::Window has to be named to keep a window of its
    // own even when a parent was given.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Design_Font(Face::Verdana, Default_Font_Height));
    // The toolkit's hints in the window's font, at the zoom (again at every change of it).
    QToolTip::setFont(Zoomed_Font(font(), Zoom_Owner::Zoom()));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, From_BGR(Colour_Window));
    setPalette(pal);
    setWindowIcon(Program_Icon());
    // Centres on the area left free by task bars. With a free area of 1920 by 1040 at the origin
    // the centre is 959, 519; a window of 794 by 570 has its own at 396, 284, so it goes to 563,
    // 235. Without a screen the position is left alone.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The hidden developer pages come first, as in the design's creation order.
    pc_Work = new QTabWidget(this);
    pc_Work->setObjectName(QStringLiteral("pc_Work"));
    // Its left edge, 961, is beyond the 794 pixels of the game panel.
    Place(pc_Work, Rect(Work_Box));
    pc_Work->setFocusPolicy(Qt::NoFocus);
    pc_Work->setVisible(false);

    // Created without a parent; addTab below takes the page over and with it the ownership.
    ts_0 = new QWidget;
    ts_0->setObjectName(QStringLiteral("ts_0"));
    auto *params = new QVBoxLayout(ts_0);
    // The captions of these pages are plain strings, not registered with Set_Translated_Text as
    // those of the tables are.
    gb_0 = new QGroupBox(QStringLiteral("Tryb"), ts_0);
    gb_0->setObjectName(QStringLiteral("gb_0"));
    gb_0->setFixedSize(Page_Width, Mode_Box_Height);
    auto *mode_box = new QVBoxLayout(gb_0);
    cb_05 = new QCheckBox(QStringLiteral("Pytanie widoczne"), gb_0);
    cb_05->setObjectName(QStringLiteral("cb_05"));
    cb_06 = new QCheckBox(QStringLiteral("Pozwól odsłaniać mimo pytania"), gb_0);
    cb_06->setObjectName(QStringLiteral("cb_06"));
    mode_box->addWidget(cb_05);
    mode_box->addWidget(cb_06);
    params->addWidget(gb_0);

    gb_1 = new QGroupBox(QStringLiteral("Ułatwienia"), ts_0);
    gb_1->setObjectName(QStringLiteral("gb_1"));
    gb_1->setFixedSize(Page_Width, Helps_Box_Height);
    auto *helps_box = new QVBoxLayout(gb_1);
    rg_10 = new T_Radio_Group(QStringLiteral("Widoczność sekwencji"),
                              {QStringLiteral("Nie"), QStringLiteral("Część"), QStringLiteral("Całość")},
                              Visibility_Columns, gb_1);
    rg_10->setObjectName(QStringLiteral("rg_10"));
    rb_Neighboring = new T_Radio_Group(QStringLiteral("Pozwól odsłaniać mimo pytania"),
                                       {QStringLiteral("Nie"), QStringLiteral("Z lewej"),
                                        QStringLiteral("Z prawej"), QStringLiteral("Obu sąsiadów")},
                                       Neighbour_Columns, gb_1);
    rb_Neighboring->setObjectName(QStringLiteral("rb_Neighboring"));
    cb_12 = new QCheckBox(QStringLiteral("Pokaż numer"), gb_1);
    cb_12->setObjectName(QStringLiteral("cb_12"));
    cb_13 = new QCheckBox(QStringLiteral("Pokaż reszty"), gb_1);
    cb_13->setObjectName(QStringLiteral("cb_13"));
    // The list's type is written out because the four members point to different classes, from
    // which no common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{rg_10, rb_Neighboring, cb_12, cb_13})
        helps_box->addWidget(w);
    params->addWidget(gb_1);
    // The stretch takes the spare height here, so the state box and the two buttons added later
    // sit at the foot of the page.
    params->addStretch();

    // The first choice is state -1, so a choice's index is one more than its state: index 0 reads
    // -1 and index 5 reads 4.
    rg_State = new T_Radio_Group(
        QStringLiteral("Stan"),
        {QStringLiteral("-1 = nie aktywny"), QStringLiteral("0 - aktywny - klika w szlaczek"),
         QStringLiteral("1 - aktywny może odpowiadać"), QStringLiteral("2 - dobrze rozwiązał"),
         QStringLiteral("3 - błąd w strategii"), QStringLiteral("4 - game over"),
         QStringLiteral("5 - nic nie robi po zakończeniu")},
        1, ts_0);
    rg_State->setObjectName(QStringLiteral("rg_State"));
    rg_State->setFixedSize(Page_Width, State_Box_Height);
    params->addWidget(rg_State);
    b_Set = new T_Picture_Button(ts_0);
    b_Set->setObjectName(QStringLiteral("b_Set"));
    b_Set->setText(QStringLiteral("Ustaw parametry"));
    // b_Set and b_Get are both connected to b_SetClick; the tags 1 and 0 are there to tell them
    // apart.
    b_Set->Tag = 1;
    b_Get = new T_Picture_Button(ts_0);
    b_Get->setObjectName(QStringLiteral("b_Get"));
    b_Get->setText(QStringLiteral("Pokaż parametry"));
    b_Get->Tag = 0;
    for (T_Picture_Button *b : {b_Set, b_Get}) {
        b->setFixedSize(Page_Width, Page_Button_Height);
        b->setFont(Design_Font(Face::Verdana, Page_Font_Height));
        params->addWidget(b);
    }
    pc_Work->addTab(ts_0, QStringLiteral("Parameters"));

    ts_1 = new QWidget;
    ts_1->setObjectName(QStringLiteral("ts_1"));
    lb_Group = new QListWidget(ts_1);
    lb_Group->setObjectName(QStringLiteral("lb_Group"));
    lb_Group->setGeometry(0, 0, Page_Width, Group_List_Height);
    lb_Group->setFont(Design_Font(Face::Courier_New, Group_List_Font, true));
    // A string view need not end in a zero byte, so the length is passed along with the data.
    for (std::string_view item : Tab_Group_Items)
        lb_Group->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    i_Test = new T_Image(ts_1);
    i_Test->setObjectName(QStringLiteral("i_Test"));
    Place(i_Test, Rect(Test_Image_Box));
    i_Test->Set_Artwork(QStringLiteral("question_mark.png"));
    pc_Work->addTab(ts_1, QStringLiteral("Base"));
    // The second page is the one in front, whichever was added first.
    pc_Work->setCurrentWidget(ts_1);

    // Panels, then what they hold.
    for (const R_Panel_Row &s : Panel_Rows) {
        // The cast gives both branches one type. this->*s.Parent reads a pointer that an earlier
        // turn of this same loop has stored.
        QWidget *parent = s.Parent ? static_cast<QWidget *>(this->*s.Parent) : this;
        auto *panel = new T_Panel(parent);
        panel->setObjectName(QString::fromLatin1(s.Name));
        Place(panel, Rect(s.Box));
        if (s.Colour != No_Colour)
            panel->Set_Colour(From_BGR(s.Colour));
        panel->Set_Bevel(s.Edge);
        panel->setVisible(s.Visible);
        // Stored at the end of each turn, in time for the rows below that name this panel as their
        // parent.
        this->*s.Member = panel;
    }
    _Help->setCursor(Qt::ArrowCursor);
    {
        // The palette is copied, one role changed and the whole set back, so the other colours
        // stay. Children that set no text colour of their own inherit this one.
        QPalette black = _Help->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        _Help->setPalette(black);
    }
    {
        // The same for the answer panel, with its font as well: a child that sets neither gets
        // maroon text in Verdana 13.
        QPalette maroon = p_Answer->palette();
        maroon.setColor(QPalette::WindowText, From_BGR(Colour_Text_Maroon));
        p_Answer->setPalette(maroon);
        p_Answer->setFont(Design_Font(Face::Verdana, 13));
    }

    sc_Navig = new QScrollBar(Qt::Horizontal, p_Base);
    sc_Navig->setObjectName(QStringLiteral("sc_Navig"));
    // Only this scroll bar gets the style; the other controls keep the application's.
    sc_Navig->setStyle(new Zoomed_Style(sc_Navig));
    Place(sc_Navig, Rect(Scroll_Box));
    // Set before Wire_Events connects valueChanged, so sc_NavigChange is not called for anything
    // done here.
    sc_Navig->setRange(0, Last_Offset);
    sc_Navig->setSingleStep(Scroll_Small_Step);
    sc_Navig->setPageStep(Scroll_Large_Step);

    // The best-results row lies over the decoration band.
    p_INResult = new T_Panel(p_Bottom);
    // This panel is not in Panel_Rows but must be ready before Single_Labels is walked, because
    // the row of l_NResult names it as its parent.
    p_INResult->setObjectName(QStringLiteral("p_INResult"));
    Place(p_INResult, Rect(Best_Results_Box));
    p_INResult->Set_Colour(From_BGR(Colour_Pale));
    p_INResult->Set_Bevel(Bevel::Raised);
    p_INResult->setVisible(false);
    for (int j = 0; j < Level_Buttons; ++j) {
        // Level index to name suffix: j = 0 gives 7, j = 3 gives A, j = 6 gives D, in step with
        // Result_Panel_Members.
        const QChar level = QStringLiteral("789ABCD")[j];
        auto *panel = new T_Panel(p_INResult);
        panel->setObjectName(QStringLiteral("p_R_") + level);
        Place(panel, QRect(Result_Left + j * Result_Width, Result_Top, Result_Width, Result_Height));
        panel->Set_Colour(From_BGR(Colour_Pale));
        // A pattern shared by the number and, with three changes, the value below it. Its empty
        // name is put on the label by Set_Label, so the real object name has to be set after that
        // call.
        const R_Label_Row number{nullptr, "", nullptr, {0, 0, Result_Width, Result_Number_Height},
                                  "", {Face::Verdana, 13}, Colour_White, Colour_Dark, false,
                                  Align::Centre, false, 0, nullptr};
        auto *heading = new T_Label(panel);
        Set_Label(*this, heading, number);
        heading->setObjectName(QStringLiteral("l_NR_") + level);
        // Players count levels from 1: for j = 0 the label named l_NR_7 shows 1.
        heading->setText(QString::number(j + 1));
        // Copies the look of the number, then moves the box down by the number's height, puts a
        // question mark in it and enlarges the font.
        R_Label_Row value = number;
        value.Box = {0, Result_Number_Height, Result_Width, Result_Value_Height};
        value.Caption = "?";
        value.Font.Height = Result_Value_Font;
        auto *best = new T_Label(panel);
        Set_Label(*this, best, value);
        best->setObjectName(QStringLiteral("l_I_") + level);
        // The named member and the array entry are two ways to the same object; code may use
        // either, so neither may be replaced alone.
        this->*Result_Panel_Members[j] = Result_Panel[j] = panel;
        this->*Result_Number_Members[j] = Result_Number[j] = heading;
        this->*Result_Value_Members[j] = Result_Value[j] = best;
    }

    // Backgrounds first, so that what lies over them is created later.
    for (const R_Image_Row &s : Single_Images) {
        auto *image = new T_Image(this->*s.Parent);
        Set_Image(*this, image, s);
        this->*s.Member = image;
    }
    // These images are created after p_INResult and would cover it when it is shown. Lowering puts
    // them under it; i_AllRights, lowered last, ends up beneath i_Graph.
    i_Graph->lower();
    i_AllRights->lower();
    for (const R_Label_Row &s : Single_Labels) {
        auto *label = new T_Label(this->*s.Parent);
        Set_Label(*this, label, s);
        this->*s.Member = label;
    }
    // The label is as large as p_Images itself. At the bottom of the stack it cannot cover the
    // border cells or take their clicks.
    l_Sequence->lower();
    // Occupies the left of the answer panel only while a question has become unanswerable.
    l_Unanswerable->hide();
    for (const R_Button_Row &s : Single_Buttons) {
        auto *button = new T_Picture_Button(this->*s.Parent);
        Set_Button(*this, button, s);
        this->*s.Member = button;
    }
    // Button k starts at 477 + 45 * k; the last, k = 6, starts at 747 and ends at 792, the full
    // width of the menu bar.
    for (int k = 0; k < Level_Buttons; ++k) {
        // The row below only borrows these three strings, so they are named variables that live
        // until Set_Button has copied them.
        const std::string name = "tb_Level_" + std::to_string(k);
        const std::string strip = "glyph_level_" + std::to_string(k) + ".png";
        const std::string hint(Tab_Level_Hints[k]);
        const R_Button_Row s{nullptr, name.c_str(), nullptr,
                              {Level_Left + k * Level_Width, 0, Level_Width, Menu_Height},
                              strip.c_str(), Button_Mode::Radio, hint.c_str(), Level_Tag_Base + k};
        auto *button = new T_Picture_Button(p_Menu);
        Set_Button(*this, button, s);
        this->*Level_Button_Members[k] = Level_Button[k] = button;
    }
    // The first level is the one pressed in at the start, in line with the level arrays being
    // cleared before the layout is built.
    tb_Level_0->Set_Down(true);

    // The uncovered-places strip and its numbers.
    for (int k = 0; k < Strip_Cells; ++k) {
        auto *cell = new T_Image(p_NoHide);
        cell->setObjectName(QString::asprintf("i_NH_%02d", k));
        Place(cell, QRect(Strip_Cell_Left + Strip_Cell_Pitch * k, Strip_Cell_Top, Strip_Cell_Size, Strip_Cell_Size));
        // All strip cells share the handlers Show_Answer and MouseMove_Answer; the tag tells which
        // cell was meant.
        cell->Tag = k;
        cell->setCursor(Qt::ArrowCursor);
        Set_Translated_Hint(cell, Table_Text(QT_TRANSLATE_NOOP("Window", "Odkryte piktogramy szlaczka do wskazania odpowiedzi na pytania")));
        cell->setVisible(std::find(Strip_Cells_Shown.begin(), Strip_Cells_Shown.end(), k)
                         != Strip_Cells_Shown.end());
        this->*Strip_Cell_Members[k] = Strip_Cell[k] = cell;

        auto *number = new T_Label(p_Navig_1);
        // The name counts from 1 like the number shown, while the cell above it is named from 0:
        // i_NH_00 stands over l_Navig_1_01.
        number->setObjectName(QString::asprintf("l_Navig_1_%02d", k + 1));
        Place(number, QRect(Strip_Number_Left + Strip_Number_Width * k, 0, Strip_Number_Width, Strip_Number_Height));
        number->setText(QString::number(k + 1));
        number->setAlignment(Qt_Align(Align::Centre));
        number->setFont(Design_Font(Face::Verdana, Strip_Number_Font));
        number->Set_Font_Colour(From_BGR(Colour_White));
        if (k > 0)
            number->Set_Colour(From_BGR(Colour_Maroon));
        this->*Strip_Label_Members[k] = Strip_Label[k] = number;
    }
    // Created with the single labels, before the numbers, so it has to be lifted over them again.
    l_Last_0->raise();

    // The border window and the place numbers under it.
    for (int k = 0; k < Window_Cells; ++k) {
        auto *cell = new T_Image(p_Images);
        cell->setObjectName(QString::asprintf("i_%02d", k));
        if (k == 0)
            Place(cell, QRect(First_Border_Cell_Left, First_Border_Cell_Top, Border_Cell_Size, Border_Cell_Size));
        else
            Place(cell, QRect(Border_Cell_Left + Border_Cell_Pitch * k, Border_Cell_Top, Border_Cell_Size,
                              Border_Cell_Size));
        // The column in the window, 0 to 15, and not the place in the border, which also depends
        // on the scroll bar.
        cell->Tag = k;
        cell->setCursor(Qt::PointingHandCursor);
        Set_Translated_Hint(cell, Table_Text(QT_TRANSLATE_NOOP("Window", "Szlaczek")));
        this->*Border_Cell_Members[k] = Border_Cell[k] = cell;

        auto *number = new T_Label(p_Navig_2);
        number->setObjectName(QString::asprintf("l_Navig_%02d", k));
        Place(number, QRect(Place_Number_Left + Place_Number_Width * k, 0, Place_Number_Width, Place_Number_Height));
        // The numbers for the border at its start: column 0 shows 1, column 15 shows 16.
        number->setText(QString::number(k + 1));
        number->setAlignment(Qt_Align(Align::Centre));
        number->setFont(Design_Font(Face::Verdana, Place_Number_Font));
        number->Set_Colour(From_BGR(Colour_Numbers_2));
        number->Set_Transparent(false);
        this->*Place_Label_Members[k] = Place_Label[k] = number;
    }

    // The question labels; the first is the current one.
    for (int k = 0; k < Question_Slots; ++k) {
        const std::string name = "l_IQuest_" + std::to_string(k);
        // Slot 0 differs from the others in two values, bold type and the colour of the current
        // question; the rest of the row is the same for all, apart from place, name and tag.
        const R_Label_Row s{nullptr, name.c_str(), nullptr,
                             {Question_Lefts[k], Question_Top, Question_Width, Question_Height},
                             "0,", {Face::Verdana, 13, k == 0}, Colour_Text_Maroon,
                             k == 0 ? Colour_Current_Question : Question_Colour_Other, false, Align::Centre,
                             false, Question_Tag_Base + k, QT_TRANSLATE_NOOP("Window", ">  pokaż  <")};
        auto *label = new T_Label(p_Quest);
        Set_Label(*this, label, s);
        this->*Question_Label_Members[k] = Question_Label[k] = label;
    }

    // The help overlay lies below the game until it is opened.
    _Help->lower();
    // Lowered after _Help, so from the bottom up the order is the developer pages, the rules, the
    // game.
    pc_Work->lower();

    // Owned by the window and given its interval, but not started here.
    t_End_Game = new QTimer(this);
    t_End_Game->setObjectName(QStringLiteral("t_End_Game"));
    t_End_Game->setInterval(End_Game_Interval_Ms);
    // It runs only during the show (Run_End_Game_Timer).
}

// Connects the signals of the finished controls to the handlers. It must run once, after
// Build_Layout: a second run would make each click act twice. Lambdas stand where a handler takes
// other arguments than the signal gives, and naming the form as receiver ends the connections when
// the form goes.
void T_Form::Wire_Events()
{
    connect(tb_Start, &T_Picture_Button::Clicked, this, [this](T_Picture_Button *b) { tb_StartClick(b); });
    connect(tb_Know, &T_Picture_Button::Clicked, this, [this](T_Picture_Button *b) { tb_KnowClick(b); });
    connect(tb_NoKnow, &T_Picture_Button::Clicked, this, [this](T_Picture_Button *b) { tb_NoKnowClick(b); });
    connect(tb_Warm_Play, &T_Picture_Button::Clicked, this,
            [this](T_Picture_Button *b) { tb_Warm_PlayClick(b); });
    // One handler serves all the levels; the signal hands it the button that was clicked.
    for (T_Picture_Button *b : Level_Button)
        connect(b, &T_Picture_Button::Clicked, this, &T_Form::tb_Level_Click);
    for (T_Picture_Button *b : Level_Button) {
        connect(b, &T_Picture_Button::Mouse_Moved, this, &T_Form::tb_Enabled_Move);
        connect(b, &T_Picture_Button::Mouse_Left, this, &T_Form::tb_Enabled_Leave);
    }
    // The button that changes between warm-up and game shares the hover handlers of the level
    // buttons.
    connect(tb_Warm_Play, &T_Picture_Button::Mouse_Moved, this, &T_Form::tb_Enabled_Move);
    connect(tb_Warm_Play, &T_Picture_Button::Mouse_Left, this, &T_Form::tb_Enabled_Leave);
    connect(i_Logo, &T_Image::Clicked, this, [this] { i_LogoClick(); });
    for (T_Image *cell : Strip_Cell) {
        connect(cell, &T_Image::Clicked, this, &T_Form::Show_Answer);
        connect(cell, &T_Image::Mouse_Moved, this, &T_Form::MouseMove_Answer);
    }
    // As for the strip: one click handler and one move handler for the whole row, with the cell
    // passed along.
    for (T_Image *cell : Border_Cell) {
        connect(cell, &T_Image::Clicked, this, &T_Form::Show_Picto);
        connect(cell, &T_Image::Mouse_Moved, this, &T_Form::MouseMove_Border);
    }
    // The signal comes for a change made by the program as well as by the user, so setting the
    // scroll bar's value is enough to run the handler; setting the value it already has does
    // nothing.
    connect(sc_Navig, &QScrollBar::valueChanged, this, [this] { sc_NavigChange(); });
    for (T_Label *label : Question_Label)
        connect(label, &T_Label::Clicked, this, &T_Form::Answer_Lock);
    // Press, release, move and leave are followed separately, so the handlers see a whole gesture
    // on the badge and not just a click. The image itself is dropped from the arguments, as there
    // is only this one.
    connect(i_Projekt, &T_Image::Mouse_Pressed, this,
            [this](T_Image *, Qt::MouseButton b, int shift, int x, int y) { i_ProjektMouseDown(b, shift, x, y); });
    connect(i_Projekt, &T_Image::Mouse_Released, this,
            [this](T_Image *, Qt::MouseButton b, int shift, int x, int y) { i_ProjektMouseUp(b, shift, x, y); });
    connect(i_Projekt, &T_Image::Mouse_Moved, this,
            [this](T_Image *, int shift, int x, int y) { i_ProjektMouseMove(shift, x, y); });
    connect(i_Projekt, &T_Image::Mouse_Left, this, [this] { i_ProjektMouseLeave(); });
    // Three ways into one handler: the button opens the way to the rules, and the panel and its
    // picture answer a click on them. The picture covers the whole panel, so a click there
    // normally lands on it first. The sender is passed on in each case.
    connect(tb_Help, &T_Picture_Button::Clicked, this, [this](T_Picture_Button *b) { _Help_Click(b); });
    connect(_Help, &T_Panel::Clicked, this, [this](T_Panel *p) { _Help_Click(p); });
    connect(i_Help, &T_Image::Clicked, this, [this](T_Image *i) { _Help_Click(i); });
    connect(tb_Sound, &T_Picture_Button::Clicked, this, [this](T_Picture_Button *b) { tb_SoundClick(b); });
    connect(b_Get, &T_Picture_Button::Clicked, this, &T_Form::b_SetClick);
    connect(b_Set, &T_Picture_Button::Clicked, this, &T_Form::b_SetClick);
    connect(t_End_Game, &QTimer::timeout, this, [this] { t_End_GameTimer(); });
    // F11 wherever the focus is, the rules up or not.
    auto *full_screen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    // The default context would need this window to be the active one; this one reaches all
    // windows of the application.
    full_screen->setContext(Qt::ApplicationShortcut);
    full_screen->setAutoRepeat(false); // held, it acts once (and keyboard.cpp tells the repeats it is not told of)
    // Asks for the opposite of the form's own record of the state, so Full_Screen has to be kept
    // right also when the window system ends full screen, as event() sees to.
    connect(full_screen, &QShortcut::activated, this, [this] { Set_Full_Screen(!Full_Screen); });
    // A finger beside a cell reaches it.
    new Touch_Reach_Filter(p_Images, QList<QWidget *>(Border_Cell.begin(), Border_Cell.end()));
    // Built from iterators, which turns the array of images into the list of plain widgets the
    // filter takes.
    new Touch_Reach_Filter(p_NoHide, QList<QWidget *>(Strip_Cell.begin(), Strip_Cell.end()));
}

// Goes through the tables the layout was built from and sets again only pictures that hold words,
// leaving the others as they are. The level buttons are not in a table and so are not touched.
void T_Form::Show_Pictures_Again()
{
    for (const R_Image_Row &s : Single_Images)
        if (Artwork_Holds_Text(QString::fromLatin1(s.Picture)))
            (this->*s.Member)->Set_Artwork(QString::fromLatin1(s.Picture));
    // The same test for the strips of the buttons, which are set by another method than plain
    // images.
    for (const R_Button_Row &s : Single_Buttons)
        if (Artwork_Holds_Text(QString::fromLatin1(s.Strip)))
            (this->*s.Member)->Set_Glyph_Artwork(QString::fromLatin1(s.Strip));
}

// Looks at window events on their way and then hands each one to QWidget, whose answer is
// returned, so none is swallowed. A Show can come many times in a window's life; the unique
// connections keep a second one from doubling the handlers, and they need member functions, since
// lambdas cannot be compared.
bool T_Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Runs before the focus is told, so that what is announced is the state after activation.
        // An activation during construction finds no Keys yet.
        FormActivate();
        // A screen reader hears where the focus is as the window comes up: the rules.
        if (Keys)
            Keys->Tell_Focus();
    } else if (event->type() == QEvent::Resize) {
        // An X11 window manager says no more than this that it has left full screen.
        if (event->spontaneous() && !isFullScreen() && screen() && size() != screen()->geometry().size())
            Left_Full_Screen();
        // Done for every resize, whether the program or the window system caused it, and after
        // Left_Full_Screen. That call needs three things: the size came from outside, the window
        // is not full screen, and it does not fill the screen. On a screen of 1920 by 1080 a
        // return to 794 by 570 meets the last; a resize to exactly 1920 by 1080 does not.
        Place_Content();
    } else if (event->type() == QEvent::Move && event->spontaneous()) {
        // Only moves that come from the window system count here; the program's own are not
        // reported.
        Moved_By_Window_System();
    } else if (event->type() == QEvent::Show && windowHandle()) {
        // Told as the state is asked for, before the window system answers.
        connect(windowHandle(), &QWindow::windowStateChanged, this, &T_Form::Window_State_Changed,
                Qt::UniqueConnection);
        // A move to another screen, or the screen going away, is followed; the screen it
        // comes up on has its scale from the start-up already.
        connect(windowHandle(), &QWindow::screenChanged, this, &T_Form::Follow_Screen, Qt::UniqueConnection);
        // Only when no screen is being watched yet; a later Show keeps the one already followed,
        // and changes of screen come through Follow_Screen.
        if (!Shown_On)
            Watch_Screen(screen());
    }
    return QWidget::event(event);
}

} // namespace rytm
