// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <future>
#include <vector>

using namespace rytm;
using namespace rytm::testing;

namespace {

// Lies outside both colours and tags, which are zero or more, so a row can leave a value open
// without clashing with a real one. For the tags of labels and buttons it does not mean skipped:
// there the test expects 0.
constexpr int Unchecked = -2;
constexpr int Window_Text = -1; // the system's text colour: no colour of the label's own

// What a row demands of a label's background; Any leaves it uncompared, and for a control that is
// not a label the value is not looked at.
enum class Back { Any, Transparent, Opaque };

// One control as the design gives it.
struct Control_Case {
    // The control itself, owned by the form, so a row is usable only while that form lives.
    QWidget *Member;
    const char *Name;
    const char *Parent;   // object name of the parent
    // Relative to the parent, as Qt keeps it: a control at 0, 0 stands in its parent's corner, not
    // the window's.
    QRect Geometry;
    // The red part is the lowest byte: 0xC6E0E8 is red E8, green E0, blue C6. From_BGR turns it
    // round before the comparison.
    int Colour = Unchecked;        // 0xBBGGRR: panel colour, or a label's background
    Back Background = Back::Any;
    // A null pointer leaves the text uncompared, while "" demands an empty text. Compared as
    // UTF-8, and for labels alone.
    const char *Caption = nullptr; // labels and buttons
    const char *Family = nullptr;
    // In pixels. The height and the bold flag count only in a row that names a Family; without one
    // they are not compared.
    int Font_Height = 0;
    bool Bold = false;
    int Font_Colour = Unchecked;
    int Tag = Unchecked;
    const char *Hint = nullptr;    // "" means none
};

// Builds the expected rows: first the controls placed singly, then the numbered series, whose
// places, names and tags follow from an index. The rows hold plain pointers into the form and into
// a static list of names, so a second call makes the generated names of an earlier result invalid.
std::vector<Control_Case> Design(T_Form &f)
{
    // The families the design asks for. The test compares them with what the font requests, not
    // with the face the system puts in its place.
    const char *V = "Verdana";
    const char *C = "Courier New";
    // The rows are filled by position, so one that sets only a hint must spell out each field
    // before it, with Unchecked, Any or null for those left open. A field added in the middle of
    // Control_Case would shift all these values.
    std::vector<Control_Case> rows = {
        // the window's children
        {f.pc_Work, "pc_Work", "_Form", {961, 31, 284, 499}},
        {f._Help, "_Help", "_Form", {0, 0, 794, 570}, 0xC6E0E8},
        {f.i_Help, "i_Help", "_Help", {0, 0, 794, 570}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, ""},
        {f.p_Game, "p_Game", "_Form", {0, 0, 794, 570}, 0xC6E0E8},
        // menu bar
        {f.p_Menu, "p_Menu", "p_Game", {1, 1, 792, 59}, 0xC6E0E8},
        {f.i_Logo, "i_Logo", "p_Menu", {0, 0, 220, 59}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, ""},
        {f.tb_Start, "tb_Start", "p_Menu", {220, 0, 58, 59}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, "Rozpocznij grę"},
        {f.tb_Know, "tb_Know", "p_Menu", {278, 0, 58, 59}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, "Wiem, co potrzeba, aby odpowiadać na pytania"},
        {f.tb_NoKnow, "tb_NoKnow", "p_Menu", {336, 0, 58, 59}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, "Nie wiem, co potrzeba, aby odpowiadać na pytania"},
        {f.tb_Warm_Play, "tb_Warm_Play", "p_Menu", {394, 0, 84, 59}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, "Przejdź do  ROZGRYWKI"},
        // playing area
        {f.p_Base, "p_Base", "p_Game", {1, 60, 792, 509}, 0xD6EBEF},
        {f.p_lNoHide, "p_lNoHide", "p_Base", {1, 1, 790, 25}, 0xD6EBEF},
        {f.i_NoHide, "i_NoHide", "p_lNoHide", {0, 0, 790, 25}},
        {f.l_NoHide, "l_NoHide", "p_lNoHide", {0, 5, 790, 20}, Unchecked, Back::Transparent, nullptr, V, 13, false, 0xFFFFFF},
        {f.p_NoHide, "p_NoHide", "p_Base", {1, 26, 790, 36}, 0xD6EBEF},
        {f.p_Navig_1, "p_Navig_1", "p_Base", {1, 62, 790, 16}, 0xA3CBF3},
        {f.i_Navig_1, "i_Navig_1", "p_Navig_1", {0, 0, 792, 16}},
        {f.l_First_0, "l_First_0", "p_Navig_1", {0, 0, 8, 16}, 0x000080, Back::Transparent, "", V, 12, false, 0xFFFFFF},
        {f.l_Last_0, "l_Last_0", "p_Navig_1", {788, 0, 14, 16}, 0x000080, Back::Transparent, "", V, 12, false, 0xFFFFFF},
        {f.sc_Navig, "sc_Navig", "p_Base", {1, 78, 790, 20}},
        {f.p_Images, "p_Images", "p_Base", {1, 98, 790, 54}, 0xD6EBEF},
        {f.l_Sequence, "l_Sequence", "p_Images", {0, 0, 790, 54}, Unchecked, Back::Transparent, "", V, 13},
        {f.p_Navig_2, "p_Navig_2", "p_Base", {1, 152, 790, 20}, 0xD6EBEF},
        {f.l_First_1, "l_First_1", "p_Navig_2", {0, 0, 12, 20}, 0xE0EDE6, Back::Opaque, "", C, 9},
        {f.l_Last_1, "l_Last_1", "p_Navig_2", {780, 0, 40, 20}, 0xE0EDE6, Back::Opaque, "", C, 9},
        {f.p_Quest_Answer, "p_Quest_Answer", "p_Base", {1, 171, 790, 126}, 0xBADEE4},
        {f.p_Bottom, "p_Bottom", "p_Base", {1, 297, 790, 211}},
        // description and question
        {f.p_Des_Quest, "p_Des_Quest", "p_Quest_Answer", {0, 0, 790, 48}, 0x06AED9},
        {f.p_Line, "p_Line", "p_Des_Quest", {0, 0, 790, 2}, 0x06AED9},
        {f.p_Description, "p_Description", "p_Des_Quest", {0, 2, 790, 22}, 0x9AE9FC},
        {f.p_Quest, "p_Quest", "p_Des_Quest", {0, 24, 790, 22}, 0x9AE9FC},
        {f.l_NDescription, "l_NDescription", "p_Description", {0, 0, 100, 22}, Unchecked, Back::Transparent, "  OPIS", V, 13, false, 0x000080, Unchecked, "Opis szlaczka"},
        {f.l_Description, "l_Description", "p_Description", {100, 0, 690, 22}, Unchecked, Back::Transparent, nullptr, V, 13, false, 0x000080, Unchecked, "Opis szlaczka"},
        {f.l_NQuestion, "l_NQuestion", "p_Quest", {0, 0, 100, 22}, Unchecked, Back::Transparent, "  PYTANIE", V, 13, false, 0x000080},
        {f.l_Question, "l_Question", "p_Quest", {100, 0, 470, 22}, Unchecked, Back::Transparent, "Który z wykorzystanych w tym szlaczku piktogramów jest na miejscu:", V, 13, false, 0x000080},
        // answer and count
        {f.p_Answer, "p_Answer", "p_Quest_Answer", {0, 48, 790, 60}, 0xD6EBEF},
        {f.i_Answer_T, "i_Answer_T", "p_Answer", {595, 12, 46, 38}},
        {f.l_A_Answer, "l_A_Answer", "p_Answer", {655, 24, 67, 16}, Unchecked, Back::Transparent, nullptr, V, 13, false, 0x000080},
        {f.i_Answer_F, "i_Answer_F", "p_Answer", {735, 12, 46, 38}},
        {f.p_Result, "p_Result", "p_Quest_Answer", {0, 108, 790, 18}, 0x1F1F61},
        {f.l_NStatist_0, "l_NStatist_0", "p_Result", {0, 0, 312, 18}, Unchecked, Back::Transparent, "  LICZBA MIEJSC ODKRYTYCH PRZEZ CIEBIE :  ", V, 13, false, 0xFFFFFF},
        {f.l_IStatist, "l_IStatist", "p_Result", {312, 0, 36, 18}, Unchecked, Back::Transparent, "0", V, 13, false, 0xFFFFFF},
        // bottom
        {f.i_Graph, "i_Graph", "p_Bottom", {1, -1, 788, 194}},
        {f.i_AllRights, "i_AllRights", "p_Bottom", {1, 193, 788, 17}},
        {f.i_Projekt, "i_Projekt", "p_Bottom", {20, 98, 70, 70}},
        {f.tb_Sound, "tb_Sound", "p_Bottom", {570, 103, 45, 45}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, "Włącz / wyłącz dźwięki"},
        {f.tb_Help, "tb_Help", "p_Bottom", {621, 90, 160, 70}, Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, Unchecked, "Zasady gry"},
        {f.p_INResult, "p_INResult", "p_Bottom", {1, 1, 788, 60}, 0x9AE9FC},
        {f.l_NResult, "l_NResult", "p_INResult", {1, 1, 786, 16}, 0x1F1F61, Back::Opaque, " TWÓJ NAJLEPSZY WYNIK W ROZGRYWCE NA POZIOMIE :  ", V, 13, false, 0xFFFFFF},
        // hidden pages
        {f.lb_Group, "lb_Group", "ts_1", {0, 0, 276, 311}, Unchecked, Back::Any, nullptr, C, 13, true},
        {f.i_Test, "i_Test", "ts_1", {13, 335, 40, 40}},
    };
    // Indexed by the level button's number from 0, so it needs one text for each of the
    // Level_Buttons.
    const char *level_hints[] = {
        "1. poziom gry piktogramy przedstawiają owoce", "2. poziom gry piktogramy przedstawiają owoce",
        "3. poziom gry piktogramy przedstawiają warzywa", "4. poziom gry piktogramy przedstawiają warzywa",
        "5. poziom gry piktogramy przedstawiają zwierzęta", "6. poziom gry piktogramy przedstawiają zwierzęta",
        "7. poziom gry piktogramy przedstawiają postacie",
    };
    // Static, so that the characters outlive this function: the rows that point to them are
    // returned to the caller.
    static std::vector<std::string> names; // the rows keep pointers to their names
    // Drops the names of an earlier call, which would otherwise pile up beyond the space reserved.
    names.clear();
    // The list must not grow past this. A short string may keep its characters inside the string
    // object, so moving the strings to a larger block would leave the rows with dangling pointers.
    // The loops below add seven names for a level (one for its button, six for its result column),
    // three for a strip cell, three for a window cell less one, and one for a question slot; raise
    // the number if these sums come near it.
    names.reserve(200);
    // Stores the text in the list and returns a pointer to the stored copy, since a temporary
    // string would be gone by the end of the row.
    auto name = [](const std::string &n) { return names.emplace_back(n).c_str(); };
    // Pads a number to two digits, as the object names have it: 5 gives "05", 16 gives "16".
    auto two = [](int n) { return QString::asprintf("%02d", n).toStdString(); };
    // The buttons stand edge to edge, 45 pixels apart: button 3 lies at 477 + 135 = 612 and
    // carries tag 203.
    for (int k = 0; k < Level_Buttons; ++k)
        rows.push_back({f.Level_Button[k], name("tb_Level_" + std::to_string(k)), "p_Menu", {477 + 45 * k, 0, 45, 59},
                        Unchecked, Back::Any, nullptr, nullptr, 0, false, Unchecked, 200 + k, level_hints[k]});
    for (int k = 0; k < Strip_Cells; ++k) {
        // Cells of 29 pixels at a step of 30 leave one pixel between them: cell 5 is i_NH_05, at
        // 157, with tag 5.
        rows.push_back({f.Strip_Cell[k], name("i_NH_" + two(k)), "p_NoHide", {7 + 30 * k, 3, 29, 29}, Unchecked,
                        Back::Any, nullptr, nullptr, 0, false, Unchecked, k,
                        "Odkryte piktogramy szlaczka do wskazania odpowiedzi na pytania"});
        // The labels over the strip count from 1 where the cells count from 0: cell 0 goes with
        // l_Navig_1_01, captioned "1".
        const int n = k + 1;
        // The first label's background colour is left open; the others must have 0x000080 set even
        // though they are transparent.
        rows.push_back({f.Strip_Label[k], name("l_Navig_1_" + two(n)), "p_Navig_1", {8 + 30 * (n - 1), 0, 30, 16},
                        n == 1 ? Unchecked : 0x000080, Back::Transparent, name(std::to_string(n)), V, 11, false,
                        0xFFFFFF});
    }
    // The first border cell has a row of its own because it is off the grid of the others: it lies
    // at 18, 8, where the formula below would give 16, 7.
    rows.push_back({f.i_00, "i_00", "p_Images", {18, 8, 40, 40}, Unchecked, Back::Any, nullptr, nullptr, 0, false,
                    Unchecked, 0, "Szlaczek"});
    // Starts at 1, as cell 0 is given above. The step of 48 leaves a gap of 8 between cells of 40:
    // cell 1 covers x 64 to 103 and cell 2 begins at 112.
    for (int k = 1; k < Window_Cells; ++k)
        rows.push_back({f.Border_Cell[k], name("i_" + two(k)), "p_Images", {16 + 48 * k, 7, 40, 40}, Unchecked,
                        Back::Any, nullptr, nullptr, 0, false, Unchecked, k, "Szlaczek"});
    // Here the name counts from 0 and the caption from 1, so l_Navig_00 reads "1". A label is as
    // wide as the step and centred on its cell: label 1 spans 60 to 107, cell 1 spans 64 to 103.
    for (int k = 0; k < Window_Cells; ++k)
        rows.push_back({f.Place_Label[k], name("l_Navig_" + two(k)), "p_Navig_2", {12 + 48 * k, 0, 48, 20}, 0xE0EDE6,
                        Back::Opaque, name(std::to_string(k + 1)), V, 12});
    // Written out because the spacing is uneven, 44 pixels after the first label and 40 after the
    // others; it needs an entry for each question slot.
    const int question_lefts[] = {576, 620, 660, 700, 740};
    // Slot 0 starts out marked as the question asked, bold on a darker ground; the others have the
    // colour of the panel behind them. The tag is the slot plus 100.
    for (int k = 0; k < Question_Slots; ++k)
        rows.push_back({f.Question_Label[k], name("l_IQuest_" + std::to_string(k)), "p_Quest",
                        {question_lefts[k], 2, 40, 16}, k == 0 ? 0x77BBCC : 0x9AE9FC, Back::Opaque, "0,", V, 13,
                        k == 0, 0x000080, 100 + k, ">  pokaż  <"});
    // The result controls end in a character of this string, not in the level's number: column 0
    // is p_R_7 and column 3 is p_R_A, while their captions read "1" and "4".
    const char *columns = "789ABCD";
    for (int j = 0; j < Level_Buttons; ++j) {
        const std::string c(1, columns[j]);
        rows.push_back({f.Result_Panel[j], name("p_R_" + c), "p_INResult", {1 + 113 * j, 17, 113, 42}, 0x9AE9FC});
        // The number and the value below it are children of their column's panel, so their
        // geometry is the same in each column; the panel's name is the parent to expect.
        rows.push_back({f.Result_Number[j], name("l_NR_" + c), name("p_R_" + c), {0, 0, 113, 16}, 0x1F1F61,
                        Back::Opaque, name(std::to_string(j + 1)), V, 13, false, 0xFFFFFF});
        rows.push_back({f.Result_Value[j], name("l_I_" + c), name("p_R_" + c), {0, 16, 113, 24}, 0x1F1F61,
                        Back::Opaque, "?", V, 15, false, 0xFFFFFF});
    }
    return rows;
}

} // namespace

// Every control of the design exists as a member under its own name, in its parent,
// with its geometry, colour, caption, font, tag and hint.
TEST(Window_Layout, MatchesTheDesign)
{
    // The form is not shown here: geometry, colours and texts can be read from it without a window
    // on the screen.
    T_Form f(nullptr, false);
    for (const Control_Case &c : Design(f)) {
        SCOPED_TRACE(c.Name);
        // Stops the test at a missing control, because the checks below go through the pointer.
        ASSERT_NE(c.Member, nullptr);
        EXPECT_EQ(c.Member->objectName(), QString::fromLatin1(c.Name));
        // The search goes through the whole tree and returns the first match, so this also fails
        // when another control of the same name is found before the member.
        EXPECT_EQ(f.findChild<QWidget *>(QString::fromLatin1(c.Name)), c.Member);
        ASSERT_NE(c.Member->parentWidget(), nullptr);
        EXPECT_EQ(c.Member->parentWidget()->objectName(), QString::fromLatin1(c.Parent));
        EXPECT_EQ(c.Member->geometry(), c.Geometry);
        // The casts give null for a control of another class, so each row meets only the checks
        // its class has. A colour given for something that is neither panel nor label is therefore
        // not compared.
        auto *panel = qobject_cast<T_Panel *>(c.Member);
        if (panel && c.Colour != Unchecked) {
            EXPECT_EQ(panel->Colour(), From_BGR(c.Colour));
        }
        if (auto *label = qobject_cast<T_Label *>(c.Member)) {
            if (c.Background != Back::Any) {
                EXPECT_EQ(label->Transparent(), c.Background == Back::Transparent);
            }
            // Compared for transparent labels too: l_First_0 must hold 0x000080 although it does
            // not paint it.
            if (c.Colour != Unchecked) {
                EXPECT_EQ(label->Colour(), From_BGR(c.Colour));
            }
            if (c.Font_Colour != Unchecked) {
                EXPECT_EQ(label->Font_Colour(), From_BGR(c.Font_Colour));
            }
            if (c.Caption) {
                EXPECT_EQ(label->text(), QString::fromUtf8(c.Caption));
            }
            // A label without a tag in its row must have 0, so a stray tag is found; image
            // controls, further down, are compared only when the row gives one.
            EXPECT_EQ(label->Tag, c.Tag == Unchecked ? 0 : c.Tag);
        }
        if (c.Family) {
            EXPECT_EQ(c.Member->font().family(), QString::fromLatin1(c.Family));
            // Qt gives -1 here for a font set in points, so this also demands a size set in
            // pixels.
            EXPECT_EQ(c.Member->font().pixelSize(), c.Font_Height);
            EXPECT_EQ(c.Member->font().bold(), c.Bold);
        }
        auto *image = qobject_cast<T_Image *>(c.Member);
        if (image && c.Tag != Unchecked) {
            EXPECT_EQ(image->Tag, c.Tag);
        }
        if (auto *button = qobject_cast<T_Picture_Button *>(c.Member)) {
            EXPECT_EQ(button->Tag, c.Tag == Unchecked ? 0 : c.Tag);
        }
        if (c.Hint) {
            EXPECT_EQ(c.Member->toolTip(), QString::fromUtf8(c.Hint));
        }
    }
    // Only two strip cells are shown before the board is first drawn.
    for (int k = 0; k < Strip_Cells; ++k)
        EXPECT_EQ(f.Strip_Cell[k]->isHidden(), k != 0 && k != 16) << k;
}

// The window itself and the states other parts rely on at start.
TEST_F(Window_Test, WindowAndInitialStates)
{
    T_Form &f = *Form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Rytmownik"));
    EXPECT_EQ(f.size(), QSize(794, 570));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(f.palette().color(QPalette::Window), From_BGR(0x9AE9FC));
    for (int side : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(f.windowIcon().availableSizes().contains(QSize(side, side))) << side;

    // isHidden tells whether the control itself is put away, not whether it can be seen, so it
    // serves here although the form is not on the screen.
    EXPECT_TRUE(f._Help->isHidden());
    EXPECT_TRUE(f.p_INResult->isHidden());
    EXPECT_TRUE(f.pc_Work->isHidden());
    EXPECT_EQ(f.pc_Work->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(f.tb_Level_0->Down());
    for (T_Picture_Button *b : {f.tb_Start, f.tb_Warm_Play, f.tb_Sound})
        EXPECT_FALSE(b->Down());
    EXPECT_FALSE(f.t_End_Game->isActive()) << "it runs only during the show";
    EXPECT_EQ(f.t_End_Game->interval(), 500);
    EXPECT_EQ(f.sc_Navig->singleStep(), 4);
    EXPECT_EQ(f.sc_Navig->pageStep(), 16);
    EXPECT_EQ(f.i_Help->cursor().shape(), Qt::ArrowCursor);
    // The large pictures, decoded on another thread, are there when asked for.
    EXPECT_EQ(f.i_Help->Picture().size(), QSize(795, 568));
    // These are the sizes of the pictures, not of the controls: i_Graph is 788 wide in the design
    // and its picture 794.
    EXPECT_EQ(f.i_Graph->Picture().size(), QSize(794, 194));
    EXPECT_EQ(f.i_05->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f.i_NH_05->cursor().shape(), Qt::ArrowCursor);

    // The help overlay lies below the game panel.
    const QObjectList &top = f.children();
    // Qt keeps the children in stacking order from the bottom up, so the lower index lies
    // underneath.
    EXPECT_LT(top.indexOf(f._Help), top.indexOf(f.p_Game));

    // The group lists of the level tables, then the group names.
    ASSERT_EQ(f.lb_Group->count(), 10);
    // Each id is set right-aligned in five columns, so "    5    7   13" is three ids; the same
    // goes for 337 eight times over in item 4.
    EXPECT_TRUE(f.lb_Group->item(0)->text().startsWith(QStringLiteral("    5    7   13")));
    EXPECT_EQ(f.lb_Group->item(4)->text(), QStringLiteral("  337").repeated(8));
    EXPECT_EQ(f.lb_Group->item(8)->text(), QStringLiteral("Postać chłopca i dziewczynki"));
    EXPECT_EQ(f.pc_Work->currentWidget(), f.ts_1);
    EXPECT_EQ(f.pc_Work->tabText(0), QStringLiteral("Parameters"));
    EXPECT_EQ(f.rb_Neighboring->Item_Count(), 4);
    EXPECT_EQ(f.rb_Neighboring->Item(3), QStringLiteral("Obu sąsiadów"));
    EXPECT_EQ(f.rb_Neighboring->Item_Index(), 0);
    EXPECT_EQ(f.rg_State->Item_Count(), 7);
    EXPECT_EQ(f.b_Get->Tag, 0);
    EXPECT_EQ(f.b_Set->Tag, 1);
    EXPECT_EQ(f.b_Set->text(), QStringLiteral("Ustaw parametry"));
    EXPECT_EQ(f.cb_06->text(), QStringLiteral("Pozwól odsłaniać mimo pytania"));

    // The design's faces resolve to the installed stand-ins.
    EXPECT_EQ(QFontInfo(f.l_NoHide->font()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(f.lb_Group->font()).family(), QStringLiteral("Liberation Mono"));
}

// Exactly one level button is pressed at any time; the latching buttons flip on
// each click; push buttons never stay pressed.
TEST_F(Window_Test, PictureButtonBehaviour)
{
    T_Form &f = *Form;
    auto pressed_levels = [&f] {
        int n = 0;
        for (T_Picture_Button *b : f.Level_Button)
            n += b->Down() ? 1 : 0;
        return n;
    };
    // Level 3 comes twice on purpose: a click on the button already pressed must leave it pressed
    // and still report a click.
    for (T_Picture_Button *b : {f.tb_Level_3, f.tb_Level_3, f.tb_Level_6, f.tb_Level_0}) {
        // Made anew for each button, so the count starts at 0 and must be 1 after the click.
        QSignalSpy clicks(b, &T_Picture_Button::Clicked);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(b->Down()) << b->objectName().toStdString();
        EXPECT_EQ(pressed_levels(), 1);
        EXPECT_EQ(clicks.count(), 1);
    }
    // Each button is clicked twice and so ends released, as it began, before the next one is
    // tried.
    for (T_Picture_Button *b : {f.tb_Start, f.tb_Warm_Play, f.tb_Sound}) {
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(b->Down()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(b->Down()) << b->objectName().toStdString();
    }
    for (T_Picture_Button *b : {f.tb_Know, f.tb_NoKnow, f.tb_Help}) {
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(b->Down()) << b->objectName().toStdString();
    }
}

// An image control shows the last picture it was given, whether that came decoded or
// was still being decoded on another thread.
TEST(Image_Control, LastPictureGiven)
{
    // The two pictures differ in size as well as in colour, so showing the wrong one cannot pass
    // as equal.
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(2, 2, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Gives the picture through a shared future filled on another thread. The picture is captured
    // by value, so the thread works on its own copy.
    const auto later = [](const QImage &picture) {
        return std::async(std::launch::async, [picture] { return picture; }).share();
    };
    struct Case {
        const char *What;
        std::function<void(T_Image &)> Give;
        QImage Shown;
    };
    const Case cases[] = {
        {"decoded", [&](T_Image &i) { i.Set_Picture(red); }, red},
        {"decoding", [&](T_Image &i) { i.Set_Picture(later(red)); }, red},
        {"decoding, then decoded", [&](T_Image &i) { i.Set_Picture(later(red)); i.Set_Picture(blue); }, blue},
        {"decoded, then decoding", [&](T_Image &i) { i.Set_Picture(blue); i.Set_Picture(later(red)); }, red},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        // A new control for each case, so that no picture of the case before is left in it.
        T_Image image;
        image.resize(4, 4);
        c.Give(image);
        EXPECT_EQ(image.Picture(), c.Shown);
        // Drawing into it starts from the picture shown.
        EXPECT_EQ(image.Bitmap().pixel(0, 0), c.Shown.pixel(0, 0));
    }
}

// A large picture of the window's is let go while its control is hidden and read again,
// the same, when it is shown; a small one is kept.
TEST(Image_Control, LargePictureLetGoWhileHidden)
{
    struct Case {
        const char *Alias;
        bool Let_Go;
    };
    const Case cases[] = {{"help.png", true}, {"question_mark.png", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Alias);
        QWidget window;
        auto *image = new T_Image(&window);
        image->Set_Artwork(QLatin1String(c.Alias));
        // Asking for the picture here forces the first read before the counter is noted. The
        // control takes the picture's size in logical pixels, so the two grabs below show all of
        // it.
        image->resize(image->Picture().deviceIndependentSize().toSize());
        window.resize(image->size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage before = image->grab().toImage();
        // The counter runs on for the whole program, so only the difference counts. It is noted
        // after the first grab, which leaves the first read out.
        const std::uint64_t reads = Artwork_Reads();
        // No event loop runs between hiding and showing, so the picture has to be let go by the
        // hiding itself for the read to be counted.
        image->hide();
        image->show();
        const QImage after = image->grab().toImage();
        // Exactly one read for the large picture, so showing and painting it may not read it
        // twice; none for the small one, which stayed in memory.
        EXPECT_EQ(Artwork_Reads() - reads, c.Let_Go ? 1U : 0U);
        EXPECT_EQ(after, before);
    }
}

// A glyph strip shows one of its four images by state; the colour of its bottom-left
// pixel becomes transparent.
TEST(Picture_Button, GlyphStrip)
{
    const QColor magenta(255, 0, 255);
    // Four images of 3 by 3 pixels side by side, 12 by 3 in all.
    QImage strip(4 * 3, 3, QImage::Format_RGB32);
    strip.fill(magenta);
    // Puts a dot of its own colour in the middle of each image: image 1 begins at x 3 and has its
    // dot at 4, 1.
    for (int i = 0; i < 4; ++i)
        strip.setPixel(3 * i + 1, 1, qRgb(10 * i, 20, 30));
    T_Picture_Button button;
    button.Set_Glyph(strip);
    // Glyph gives the whole strip: 0, 2 is the bottom-left pixel that sets the transparent colour,
    // and 4, 1 is the dot of the second image, which must stay opaque.
    EXPECT_EQ(qAlpha(button.Glyph().pixel(0, 2)), 0);
    EXPECT_EQ(qAlpha(button.Glyph().pixel(4, 1)), 255);
    // The button asks for room for one image, a quarter of the strip's width.
    EXPECT_EQ(button.sizeHint(), QSize(3, 3));

    button.Set_Mode(Button_Mode::Latching);
    EXPECT_EQ(button.Glyph_Index(), 0);
    // setDown is Qt's own state of a button held by the mouse, while Set_Down below is the latched
    // state. They select different images, 2 while held and 3 when latched.
    button.setDown(true);
    EXPECT_EQ(button.Glyph_Index(), 2);
    button.setDown(false);
    button.Set_Down(true);
    EXPECT_EQ(button.Glyph_Index(), 3);
    // The button is still latched at this point, so the disabled image, 1, must win over the
    // latched one.
    button.setEnabled(false);
    EXPECT_EQ(button.Glyph_Index(), 1);
}

// The shift state of mouse handlers is the set of flags of keys and buttons.
TEST(Shift_State, Flags)
{
    // The flags add up: Shift 1, Alt 2, Ctrl 4, the left button 8, right and middle together 48, a
    // double click 64. The last case is 1 + 4 + 8 + 64 = 77.
    const std::tuple<Qt::KeyboardModifiers, Qt::MouseButtons, bool, int> cases[] = {
        {Qt::NoModifier, Qt::NoButton, false, 0},
        {Qt::ShiftModifier, Qt::NoButton, false, 1},
        {Qt::AltModifier, Qt::NoButton, false, 2},
        {Qt::ControlModifier, Qt::NoButton, false, 4},
        {Qt::ControlModifier, Qt::LeftButton, false, 12},
        {Qt::NoModifier, Qt::RightButton | Qt::MiddleButton, false, 48},
        {Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton, true, 77},
    };
    for (const auto &[modifiers, buttons, twice, shift] : cases)
        EXPECT_EQ(Shift_State(modifiers, buttons, twice), shift);
}
