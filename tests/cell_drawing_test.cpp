// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

using namespace rytm;
using namespace rytm::testing;

namespace {

const QColor Panel(239, 235, 214);      // the board panels, and the corners of every cell
const QColor Background(239, 235, 214); // an empty strip cell
const QColor Free(215, 225, 225);
const QColor Blocked(252, 233, 154);
const QColor Paper(250, 250, 250);
const QColor Frame_Grey(187, 187, 187);
const QColor Red_Mark(255, 0, 0);
const QColor Blue_Mark(168, 168, 255);
const QColor Cross_Brown(138, 85, 46); // the cross over a blocked place
const QColor Untouched(255, 0, 255);

enum class Mark { None, Red, Blue, Cross };

struct Cell_Case {
    const char *What;
    const char *Region;
    int Index;
    int Show_Mod;
    QColor Centre;     // at (4, size / 2): clear of the question marks
    QColor Corner;     // at (0, 0)
    int Frame_Edge;    // column of the frame's right edge, -1 for none
    Mark Marks;
};

bool Has_Colour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), colour, 40))
                return true;
    return false;
}

int Visible_Message_Boxes()
{
    int boxes = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w) && w->isVisible())
            ++boxes;
    return boxes;
}

} // namespace

// Each cell state is drawn with its fill, rounded corners in the panel colour, its
// frame and its question mark or cross; hidden strip cells are plain panel colour.
TEST_F(Window_Test, CellLooks)
{
    T_Form &f = *Form;
    f.Game.Offset = 0;
    f.T_Border_Used[1] = true;
    f.Game.Answer[0] = 2;
    f.Game.Answer[1] = 3;
    f.Game.No_Answer = 0;
    f.T_Border_Visb[4] = true;
    f.T_Border_Pict[4] = 1;
    f.T_Border_Pict[6] = 1;
    const Cell_Case cases[] = {
        // border window
        {"free", "SZLACZEK", 0, 0, Free, Panel, 39, Mark::None},
        {"blocked", "SZLACZEK", 1, 0, Blocked, Panel, 39, Mark::Cross},
        {"current question", "SZLACZEK", 2, 0, Paper, Panel, 37, Mark::Red},
        {"other question", "SZLACZEK", 3, 0, Paper, Panel, 37, Mark::Blue},
        {"uncovered", "SZLACZEK", 4, 0, Pikto_1_Colour, Panel, 39, Mark::None},
        // uncovered-places strip
        {"hidden in the strip", "MIEJSCA ODKRYTE", 5, 0, Background, Background, -1, Mark::None},
        {"uncovered in the strip", "MIEJSCA ODKRYTE", 4, 0, Pikto_1_Colour, Panel, 28, Mark::None},
        // the end show draws hidden places too, or blanks them
        {"shown though hidden", "POKAZ", 6, 0, Pikto_1_Colour, Panel, 28, Mark::None},
        {"blanked by the show", "POKAZ", 7, 1, Background, Background, -1, Mark::None},
    };
    for (const Cell_Case &c : cases) {
        SCOPED_TRACE(c.What);
        f.Show_Mod = c.Show_Mod;
        f.Draw_Cells(QString::fromLatin1(c.Region), c.Index, 1);
        T_Image *cell = f.Get_Cell_Image(QString::fromLatin1(c.Region), c.Index);
        EXPECT_FALSE(cell->isHidden());
        const QImage &image = cell->Picture();
        const int middle = image.height() / 2;
        EXPECT_TRUE(Near(image.pixel(4, middle), c.Centre)) << Describe(image.pixel(4, middle));
        if (c.Marks == Mark::None) {
            EXPECT_TRUE(Near(image.pixel(middle, middle), c.Centre)) << Describe(image.pixel(middle, middle));
        }
        EXPECT_TRUE(Near(image.pixel(0, 0), c.Corner)) << Describe(image.pixel(0, 0));
        if (c.Frame_Edge >= 0) {
            EXPECT_TRUE(Near(image.pixel(c.Frame_Edge, middle), Frame_Grey))
                << Describe(image.pixel(c.Frame_Edge, middle));
            EXPECT_TRUE(Near(image.pixel(middle, c.Frame_Edge), Frame_Grey))
                << Describe(image.pixel(middle, c.Frame_Edge));
        } else {
            EXPECT_FALSE(Has_Colour(image, Frame_Grey));
        }
        // A question cell's frame lies two pixels in; the cell's last column is panel.
        if (c.Frame_Edge == 37) {
            EXPECT_TRUE(Near(image.pixel(39, middle), Panel)) << Describe(image.pixel(39, middle));
        }
        EXPECT_EQ(Has_Colour(image, Red_Mark), c.Marks == Mark::Red);
        EXPECT_EQ(Has_Colour(image, Blue_Mark), c.Marks == Mark::Blue);
        EXPECT_EQ(Has_Colour(image, Cross_Brown), c.Marks == Mark::Cross);
    }
}

// The grey frame's four straight edges run on the cell's outer pixels from a / 6 to
// a - a / 6 - 1, where the corner arcs take over: 40-pixel cells, question cells (38)
// and strip cells (29).
TEST_F(Window_Test, FrameEdgesBetweenTheCorners)
{
    struct Case {
        const char *What;
        const char *Region;
        int Index;
        int Size;
    };
    const Case cases[] = {
        {"free", "SZLACZEK", 0, 40},
        {"question", "SZLACZEK", 1, 38},
        {"uncovered in the strip", "MIEJSCA ODKRYTE", 2, 29},
    };
    T_Form &f = *Form;
    f.Game.Offset = 0;
    f.Game.Answer[0] = 1;
    f.Game.No_Answer = 0;
    f.T_Border_Visb[2] = true;
    f.T_Border_Pict[2] = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        f.Draw_Cells(QString::fromLatin1(c.Region), 0, Window_Cells);
        const QImage &image = f.Get_Cell_Image(QString::fromLatin1(c.Region), c.Index)->Picture();
        const int last = c.Size - 1;
        for (int along = c.Size / 6; along <= last - c.Size / 6; ++along) {
            const QPoint edges[] = {{along, 0}, {along, last}, {0, along}, {last, along}};
            for (const QPoint &at : edges)
                EXPECT_TRUE(Near(image.pixel(at), Frame_Grey)) << at.x() << "," << at.y() << ": " << Describe(image.pixel(at));
        }
    }
}

// The current question's red mark moves with the current question.
TEST_F(Window_Test, CurrentQuestionMarkFollowsTheQuestion)
{
    T_Form &f = *Form;
    f.Game.Offset = 0;
    f.Game.Answer = {5, 9, No_Question, No_Question, No_Question};
    f.Game.No_Answer = 0;
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
    EXPECT_TRUE(Has_Colour(f.i_05->Picture(), Red_Mark));
    EXPECT_TRUE(Has_Colour(f.i_09->Picture(), Blue_Mark));
    f.Game.No_Answer = 1;
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
    EXPECT_TRUE(Has_Colour(f.i_05->Picture(), Blue_Mark));
    EXPECT_FALSE(Has_Colour(f.i_05->Picture(), Red_Mark));
    EXPECT_TRUE(Has_Colour(f.i_09->Picture(), Red_Mark));
}

// The question marks are drawn in Verdana with their top-left corner at (12, 2): the
// current question's bold in red at 22 points (29 pixels), the others' regular in RGB 168,
// 168, 255 at 20 points (27 pixels). The cell matches a mark drawn so on paper, stroke for
// stroke.
TEST_F(Window_Test, QuestionMarkShapes)
{
    struct Case {
        const char *What;
        int Place;
        int Pixels;
        bool Bold;
        QColor Colour;
    };
    const Case cases[] = {{"current", 2, 29, true, Red_Mark}, {"other", 3, 27, false, Blue_Mark}};
    T_Form &f = *Form;
    f.Game.Offset = 0;
    f.Game.Answer = {2, 3, No_Question, No_Question, No_Question};
    f.Game.No_Answer = 0;
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
    const QRect inside(4, 4, 30, 30); // clear of the frame and the rounded border
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        const QImage &cell = f.Border_Cell[static_cast<std::size_t>(c.Place)]->Picture();
        QImage mark(cell.size(), cell.format());
        mark.fill(Paper);
        {
            QPainter p(&mark);
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(Design_Font(Face::Verdana, c.Pixels, c.Bold));
            p.setPen(c.Colour);
            p.drawText(QRect(QPoint(12, 2), cell.size()), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
        }
        int strokes = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb want = mark.pixel(x, y);
                if (QColor(want) == c.Colour)
                    ++strokes;
                ASSERT_TRUE(Near(cell.pixel(x, y), QColor(want), 24))
                    << "at " << x << "," << y << ": " << Describe(cell.pixel(x, y)) << " not " << Describe(want);
            }
        EXPECT_GT(strokes, 20) << "the mark has solid strokes";
    }
}

// A pictogram with transparent parts lies on paper: nothing of what the cell showed
// before, such as the question mark of a place just answered, shows through.
TEST_F(Window_Test, TransparentPictogramsCoverTheCell)
{
    T_Form &f = *Form;
    f.Game.Offset = 0;
    f.Game.Answer[0] = 5;
    f.Game.No_Answer = 0;
    f.T_Border_Pict[5] = Sparse_Id;
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
    ASSERT_TRUE(Has_Colour(f.i_05->Picture(), Red_Mark));

    f.T_Border_Visb[5] = true; // answered right: the place is revealed
    f.Game.Answer[0] = No_Question;
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
    f.Draw_Cells(QStringLiteral("MIEJSCA ODKRYTE"), 0, Strip_Cells);
    for (T_Image *cell : {f.i_05, f.i_NH_05}) {
        const QImage &image = cell->Picture();
        const int middle = image.width() / 2;
        EXPECT_TRUE(Near(image.pixel(middle, middle), Dot_Colour)) << Describe(image.pixel(middle, middle));
        EXPECT_TRUE(Near(image.pixel(5, middle), Paper)) << Describe(image.pixel(5, middle));
        EXPECT_FALSE(Has_Colour(image, Red_Mark));
    }
}

// The border window shows the places from Game.Offset on; before a game it starts at
// place -1, which has no pictogram and shows pictogram 0 when uncovered.
TEST_F(Window_Test, BorderWindowFollowsTheOffset)
{
    T_Form &f = *Form;
    f.T_Border_Pict.fill(0);
    f.T_Border_Pict[10] = 1;
    f.T_Border_Visb[10] = true;
    f.T_Border_Visb[25] = true;
    f.Game.Offset = 10;
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
    EXPECT_TRUE(Near(f.i_00->Picture().pixel(20, 20), Pikto_1_Colour));
    EXPECT_TRUE(Near(f.i_15->Picture().pixel(20, 20), Pikto_0_Colour));
    EXPECT_TRUE(Near(f.i_01->Picture().pixel(20, 20), Free));

    f.T_Border_Pict.fill(Not_Set);
    f.Game.Offset = -1;
    f.T_Border_Visb[-1] = true; // as the teacher mode leaves it
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
    EXPECT_TRUE(Near(f.i_00->Picture().pixel(20, 20), Pikto_0_Colour));
    EXPECT_EQ(f.Error_Box(), nullptr);
}

// Rows are found by their exact names; cells out of a row fall back to i_01, and a
// count below one draws nothing at all.
TEST_F(Window_Test, RegionLookups)
{
    T_Form &f = *Form;
    const std::pair<const char *, int> regions[] = {
        {"MIEJSCA ODKRYTE", 0}, {"POKAZ", 1}, {"SZLACZEK", 2}, {"ODPOWIEDZI", 3}, {"GRUPA", 4},
        {"szlaczek", -1}, {"SZLACZEK ", -1}, {"", -1},
    };
    for (const auto &[name, index] : regions)
        EXPECT_EQ(f.Region_Index(QString::fromLatin1(name)), index) << name;

    const std::tuple<const char *, int, T_Image *> cells[] = {
        {"MIEJSCA ODKRYTE", 0, f.i_NH_00}, {"MIEJSCA ODKRYTE", 25, f.i_NH_25}, {"POKAZ", 7, f.i_NH_07},
        {"SZLACZEK", 0, f.i_00}, {"SZLACZEK", 15, f.i_15},
        {"SZLACZEK", 16, f.i_01}, {"MIEJSCA ODKRYTE", 26, f.i_01}, {"POKAZ", -1, f.i_01},
        {"GRUPA", 0, f.i_01}, {"ODPOWIEDZI", 3, f.i_01}, {"szlaczek", 0, f.i_01},
    };
    for (const auto &[name, index, cell] : cells)
        EXPECT_EQ(f.Get_Cell_Image(QString::fromLatin1(name), index), cell) << name << " " << index;

    f.i_NH_03->hide();
    f.i_NH_03->Bitmap().fill(Untouched);
    f.i_04->Bitmap().fill(Untouched);
    f.Draw_Cells(QStringLiteral("MIEJSCA ODKRYTE"), 3, 0);
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 4, -2);
    EXPECT_FALSE(f.i_NH_03->isVisible());
    EXPECT_EQ(QColor(f.i_NH_03->Picture().pixel(10, 10)), Untouched);
    EXPECT_EQ(QColor(f.i_04->Picture().pixel(20, 20)), Untouched);
}

// A failed pictogram read marks its cell as a missing picture and the draw goes on, so
// no cell keeps what it showed before; the rest of the handler runs, and one box follows
// once the handler is done, with the error's own Polish message.
TEST_F(Window_Test, StoreErrorMarksTheCellAndDrawsOn)
{
    T_Form &f = *Form;
    for (int place = 0; place < Strip_Cells; ++place) {
        f.T_Border_Visb[place] = true;
        f.T_Border_Pict[place] = 1;
        f.Strip_Cell[place]->Bitmap().fill(Untouched);
    }
    f.T_Border_Pict[5] = Missing_Id;
    f.T_Border_Pict[9] = Missing_Id;

    // A handler's steps: draw the strip, then recount.
    f.Draw_Cells(QStringLiteral("MIEJSCA ODKRYTE"), 0, Strip_Cells);
    f.Count_Uncovered();

    EXPECT_EQ(f.l_IStatist->text(), QStringLiteral("26"));
    const QColor missing(0xB0, 0x3A, 0x2E); // the cross over a missing picture, unlike any covered place
    for (int k = 0; k < Strip_Cells; ++k)
        EXPECT_TRUE(Near(f.Strip_Cell[k]->Picture().pixel(14, 14), k == 5 || k == 9 ? missing : Pikto_1_Colour))
            << "cell " << k << " is " << Describe(f.Strip_Cell[k]->Picture().pixel(14, 14));
    EXPECT_EQ(f.Error_Box(), nullptr) << "the box waits until the handler has returned";

    QCoreApplication::processEvents();
    QMessageBox *box = f.Error_Box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Rytmownik"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box->text().endsWith(QLatin1Char('.')));
    EXPECT_EQ(box->text(), QStringLiteral("Piktogramu nr %1 nie ma w spisie %2E.bt (liczba zapisów: 4).")
                               .arg(Missing_Id)
                               .arg(Store_Folder()));

    // More errors while the box is open (the end-show timer keeps drawing) add no box.
    for (int tick = 0; tick < 3; ++tick) {
        f.Draw_Cells(QStringLiteral("MIEJSCA ODKRYTE"), 0, Strip_Cells);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Visible_Message_Boxes(), 1);
    EXPECT_EQ(f.Error_Box(), box);

    // Once it is closed, the next error is shown again.
    box->button(QMessageBox::Ok)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Error_Box(), nullptr);
    f.Draw_Cells(QStringLiteral("MIEJSCA ODKRYTE"), 0, Strip_Cells);
    QCoreApplication::processEvents();
    ASSERT_NE(f.Error_Box(), nullptr);
    f.Error_Box()->close();
}

// A missing store folder or a pictogram that does not decode is reported; covered
// cells need no pictogram and draw without error.
TEST_F(Window_Test, StoreFailuresAreReported)
{
    struct Failure {
        const char *What;
        bool Missing_Folder;
        int Id;
    };
    const Failure failures[] = {
        {"no store folder", true, 0},
        {"id past the index", false, Missing_Id},
        {"data that is not a PNG", false, Broken_Id},
    };
    for (const Failure &c : failures) {
        SCOPED_TRACE(c.What);
        T_Form &f = *Form;
        f.Base_B = c.Missing_Folder ? Dir.path() + QStringLiteral("/Nowhere/") : Store_Folder();
        f.Clear_Game();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Error_Box(), nullptr) << "covered cells read no pictogram";

        f.Game.Offset = 0;
        f.T_Border_Visb[3] = true;
        f.T_Border_Pict[3] = c.Id;
        f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, Window_Cells);
        QCoreApplication::processEvents();
        ASSERT_NE(f.Error_Box(), nullptr);
        EXPECT_TRUE(Near(f.i_02->Picture().pixel(20, 20), Free));
        f.Error_Box()->close();
        QCoreApplication::processEvents();
    }
}

// Pictograms are decoded once, but every draw still answers to the store as it is
// now: a rewritten store shows its new pictures, a removed one fails as before.
TEST_F(Window_Test, DrawingFollowsTheStoreFiles)
{
    T_Form &f = *Form;
    f.Game.Offset = 0;
    f.T_Border_Visb[0] = true;
    f.T_Border_Pict[0] = 1;
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, 1);
    EXPECT_TRUE(Near(f.i_00->Picture().pixel(20, 20), Pikto_1_Colour));

    const QColor repainted(200, 40, 40);
    Write_Store(Store_Folder(), Build_Store({{0, Solid_Png(Pikto_0_Colour), QStringLiteral("zero")},
                                             {1, Solid_Png(repainted), QStringLiteral("one")},
                                             {3, Solid_Png(repainted), QStringLiteral("three")}}));
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, 1);
    EXPECT_TRUE(Near(f.i_00->Picture().pixel(20, 20), repainted)) << Describe(f.i_00->Picture().pixel(20, 20));

    ASSERT_TRUE(QFile::remove(Store_Folder() + QStringLiteral("D.bb")));
    f.Draw_Cells(QStringLiteral("SZLACZEK"), 0, 1);
    QCoreApplication::processEvents();
    ASSERT_NE(f.Error_Box(), nullptr);
    f.Error_Box()->close();
}
