// SPDX-License-Identifier: GPL-3.0-or-later
// The game's zoom: the window laid out at any zoom with its controls meeting as in the
// layout, taken to a new zoom while it runs, and its cells and pictures drawn at the
// density of the zoom and the screen together, with detail finer than a layout pixel.
#include "app/density.h"
#include "app/zoom.h"
#include "assets/artwork.h"
#include "assets/artwork_draw.h"
#include "auto_player.h"
#include "window_fixture.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace rytm;
using namespace rytm::testing;

namespace {

// How much of a picture drawn at scale 2 is finer than its logical pixels: the mean
// squared difference, per channel, from the picture with each 2 x 2 block averaged.
// A picture drawn at scale 1 and enlarged pixel for pixel has none.
double Detail_Below_Logical_Pixel(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb block[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                                  image.pixel(x + 1, y + 1)};
            for (const int shift : {16, 8, 0}) { // red, green, blue
                const auto channel = [shift](QRgb p) { return static_cast<double>((p >> shift) & 0xFF); };
                double mean = 0;
                for (QRgb p : block)
                    mean += channel(p) / 4.0;
                for (QRgb p : block) {
                    sum += (channel(p) - mean) * (channel(p) - mean);
                    ++count;
                }
            }
        }
    return count ? sum / count : 0;
}

// The picture at scale 1 enlarged to scale 2 as the toolkit would smooth it.
QImage Enlarged(const QImage &one)
{
    return one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A drawing at scale 2 counts as sharp when its detail below a logical pixel is this many
// times that of the scale-1 drawing enlarged.
constexpr double Sharper_By = 2;

} // namespace

// The zoom of a window is the start-up's scale, or full screen's, over the toolkit's own
// ratio, and a layout rectangle is zoomed by its edges: two that meet meet at every zoom.
TEST(Zoom, RulesAndRoundings)
{
    struct Case {
        const char *What;
        qreal Ratio;
        QSize Device;
        qreal Windowed;
        qreal Full;
    };
    const QSize layout(Client_Width, Client_Height);
    const Case cases[] = {
        {"1024 x 768 at 100 %", 1, {1024, 768}, 1, 1024.0 / 794},
        {"1920 x 1080 at 100 %", 1, {1920, 1080}, 1, 1080.0 / 570},
        {"1920 x 1080 at 200 %", 2, {1920, 1080}, 0.9, 1080.0 / 570 / 2},
        {"3840 x 2160 at 200 %", 2, {3840, 2160}, 1, 2160.0 / 570 / 2},
        {"1366 x 768 at 125 %", 1.25, {1366, 768}, 1, 768.0 / 570 / 1.25},
        {"800 x 600 at 150 %", 1.5, {800, 600}, 1 / 1.5, 800.0 / 794 / 1.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_DOUBLE_EQ(Windowed_Zoom(c.Ratio, c.Device), c.Windowed);
        EXPECT_DOUBLE_EQ(Full_Screen_Zoom(c.Ratio, c.Device, layout), c.Full);
        // Whatever the zoom, the window drawn at it fits the screen's device pixels.
        EXPECT_LE(Zoomed(layout, c.Full).width() * c.Ratio, c.Device.width() + 1);
        EXPECT_LE(Zoomed(layout, c.Full).height() * c.Ratio, c.Device.height() + 1);
    }
    for (const qreal zoom : {1.0, 0.9, 1080.0 / 570, 1.25, 3.0}) {
        SCOPED_TRACE(zoom);
        // Cells 40 wide every 48: the gaps and the cells keep their sum, never a pixel lost.
        for (int k = 0; k < Window_Cells; ++k) {
            const QRect cell = Zoomed(QRect(16 + 48 * k, 7, 40, 40), zoom);
            const QRect gap = Zoomed(QRect(56 + 48 * k, 7, 8, 40), zoom);
            EXPECT_EQ(gap.left(), cell.right() + 1);
            EXPECT_NEAR(cell.width(), 40 * zoom, 1);
        }
        EXPECT_EQ(Zoomed(QRect(0, 0, Client_Width, Client_Height), zoom).size(), Zoomed(layout, zoom));
    }
    EXPECT_EQ(Zoomed(QRect(0, 0, 794, 570), 1), QRect(0, 0, 794, 570)) << "at 1 nothing moves";
}

// A new zoom takes the shown window there whole: its size and every control's place the
// layout's zoomed, its device pixels at the screen's ratio, its cells and pictures drawn
// again at the new density; the zoom before given back restores all of it.
TEST_F(Window_Test, SetZoomRedrawsTheWindow)
{
    T_Form &f = *Form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    const qreal ratio = f.devicePixelRatio();
    const qreal old = Zoom_Owner::Zoom();
    // Whole and fractional zooms, 1.8 of a 1920 x 1080 screen at 200 %, full screen's on a
    // 1920 x 1080 one, and 0.9, the zoom of that screen where the toolkit scales by 2.
    for (const qreal zoom : {2.0, 1.5, 1.25, 1.75, 1.8, 1080.0 / 570, 3.0, 0.9, old}) {
        SCOPED_TRACE(zoom);
        f.Set_Zoom(zoom);
        EXPECT_DOUBLE_EQ(Zoom_Owner::Zoom(), zoom);
        const QSize size = Zoomed(QSize(Client_Width, Client_Height), zoom);
        EXPECT_EQ(f.size(), size);
        const QPixmap shot = f.grab();
        EXPECT_EQ(shot.size(), Device_Size(size, ratio));
        // The cell was drawn before the change: painting it draws it again at the new size.
        T_Image *cell = f.Border_Cell[0];
        EXPECT_EQ(cell->geometry(), Zoomed(QRect(18, 8, 40, 40), zoom));
        const QImage drawn = cell->grab().toImage();
        EXPECT_EQ(cell->Picture().size(), Device_Size(cell->size(), ratio));
        EXPECT_EQ(drawn.size(), Device_Size(cell->size(), ratio));
        // A button's strip is kept where the shipped file serves, at a density of 1; at any
        // other its glyph is painted from its shapes and no strip is kept.
        f.tb_Start->grab();
        const bool shipped = Same_Density(Picture_Density(*f.tb_Start), 1);
        EXPECT_EQ(f.tb_Start->Glyph().isNull(), !shipped);
        EXPECT_EQ(f.tb_Start->sizeHint(), QSize(55, 56)) << "a glyph keeps its layout size";
    }
}

// At every zoom the controls stand at their layout places zoomed, edge to edge where
// the layout has them meet: the menu bar's buttons, the strip's numbers, the panels of
// the playing area; the game fills the window, and the mouse meets a cell where it is drawn.
TEST_F(Window_Test, ControlsMeetAtEveryZoom)
{
    T_Form &f = *Form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The rows that meet, left to right or top to bottom.
    const std::vector<std::vector<QWidget *>> across = {
        {f.i_Logo, f.tb_Start, f.tb_Know, f.tb_NoKnow, f.tb_Warm_Play},
        {f.tb_Level_0, f.tb_Level_1, f.tb_Level_2, f.tb_Level_3, f.tb_Level_4, f.tb_Level_5, f.tb_Level_6},
        {f.l_Navig_1_01, f.l_Navig_1_02, f.l_Navig_1_03, f.l_Navig_1_04, f.l_Navig_1_05},
        {f.l_Navig_00, f.l_Navig_01, f.l_Navig_02, f.l_Navig_03},
    };
    const std::vector<QWidget *> down = {f.p_lNoHide, f.p_NoHide, f.p_Navig_1};
    for (const qreal zoom : {1.0, 0.9, 1080.0 / 570, 1.5}) {
        SCOPED_TRACE(zoom);
        const Zoom_Guard at(zoom, &f);
        for (const auto &row : across)
            for (std::size_t k = 1; k < row.size(); ++k)
                EXPECT_EQ(row[k]->x(), row[k - 1]->geometry().right() + 1)
                    << row[k - 1]->objectName().toStdString() << " and " << row[k]->objectName().toStdString();
        for (std::size_t k = 1; k < down.size(); ++k)
            EXPECT_EQ(down[k]->y(), down[k - 1]->geometry().bottom() + 1) << down[k]->objectName().toStdString();
        // The game fills the window to its last pixel.
        EXPECT_EQ(f.p_Game->geometry(), f.rect());
        // A click at the middle of a zoomed cell reaches it, and its layout point is the
        // cell's middle in the layout.
        QSignalSpy moved(f.i_07, &T_Image::Mouse_Moved);
        QTest::mouseMove(f.i_07, f.i_07->rect().center());
        ASSERT_FALSE(moved.isEmpty());
        EXPECT_NEAR(moved.last().at(2).toInt(), 20, 1);
        EXPECT_NEAR(moved.last().at(3).toInt(), 20, 1);
    }
}

// At zoom 2 a cell is drawn from the pictogram's own detail and the question mark and
// frame from their shapes, not from the zoom-1 drawing enlarged; at zoom 1 it stays
// exactly as it was.
TEST_F(Window_Test, CellsDrawnAtTheScreensDensity)
{
    T_Form &f = *Form;
    f.Game.Offset = 0;
    f.T_Border_Visb[0] = true;
    f.T_Border_Pict[0] = Sparse_Id;
    f.Game.Answer[0] = 1;
    f.Game.No_Answer = 0;
    struct Case {
        const char *What;
        int Index;
    };
    const Case cases[] = {{"pictogram", 0}, {"question mark", 1}, {"covered", 2}};
    std::vector<QImage> at_one;
    f.Draw_Cells(Region_Name(Region_Border), 0, 3);
    for (const Case &c : cases)
        at_one.push_back(f.Border_Cell[c.Index]->Picture());
    {
        const Zoom_Guard two(2, &f);
        f.Draw_Cells(Region_Name(Region_Border), 0, 3);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.What);
            const QImage sharp = f.Border_Cell[c.Index]->Picture();
            ASSERT_EQ(sharp.size(), Device_Size(QSize(80, 80), f.devicePixelRatio()));
            const QImage &one = at_one[static_cast<std::size_t>(&c - cases)];
            const double native = Detail_Below_Logical_Pixel(sharp);
            const double enlarged = Detail_Below_Logical_Pixel(Enlarged(one));
            std::printf("[ figures  ] %s cell: detail below a logical pixel %.1f drawn at 2, %.1f enlarged\n", c.What,
                        native, enlarged);
            EXPECT_GT(native, Sharper_By * enlarged);
        }
    }
    f.Draw_Cells(Region_Name(Region_Border), 0, 3);
    for (const Case &c : cases)
        EXPECT_EQ(f.Border_Cell[c.Index]->Picture(), at_one[static_cast<std::size_t>(&c - cases)]) << c.What;
}

// The window's pictures drawn at scale 2 carry detail that the shipped scale-1 files,
// enlarged, cannot: the rules page's title, a button's lettering, the splash.
TEST(ScreenScale, PicturesDrawnAtTheScreensDensity)
{
    struct Case {
        const char *Alias;
        QRect Area; // in logical pixels
    };
    const Case cases[] = {
        {"help.png", QRect(400, 10, 240, 50)},     // the rules title
        {"glyph_help.png", QRect(50, 5, 90, 33)},  // "Zasady" on the rules button
        {"glyph_warm_play.png", QRect(0, 40, 77, 14)}, // the mode button's caption
        {"splash.png", QRect(170, 14, 600, 74)},   // the name
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Alias);
        const QImage one = Read_Artwork(QLatin1String(c.Alias), 1).copy(c.Area);
        const QImage two = Read_Artwork(QLatin1String(c.Alias), 2);
        const QImage sharp = two.copy(QRect(c.Area.topLeft() * 2, c.Area.size() * 2));
        const double native = Detail_Below_Logical_Pixel(sharp);
        const double enlarged = Detail_Below_Logical_Pixel(Enlarged(one));
        std::printf("[ figures  ] %s: detail below a logical pixel %.1f drawn at 2, %.1f enlarged\n", c.Alias,
                    native, enlarged);
        EXPECT_GT(native, Sharper_By * enlarged);
    }
}

// The pictures a control paints from their shapes are as sharp as the density they are
// painted at: at zoom 2, the rules page's title and the lettering of the rules button have
// detail that the zoom-1 drawing, enlarged, cannot have; and nothing of them is kept.
TEST_F(Window_Test, PicturesPaintedAtTheDensity)
{
    T_Form &f = *Form;
    f._Help_Click(); // the rules up
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    struct Case {
        QWidget *Control;
        QRect Area; // in layout pixels
    };
    const std::vector<Case> cases = {
        {f.i_Help, QRect(400, 10, 240, 50)}, // the title
        {f.tb_Help, QRect(55, 15, 90, 33)},  // "Zasady"
    };
    std::vector<QImage> at_one;
    for (const Case &c : cases) {
        const QImage grabbed = c.Control->grab().toImage();
        at_one.push_back(grabbed.copy(QRect(c.Area.topLeft() * grabbed.devicePixelRatio(),
                                            c.Area.size() * grabbed.devicePixelRatio())));
    }
    const Zoom_Guard two(2, &f);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case &c = cases[k];
        SCOPED_TRACE(c.Control->objectName().toStdString());
        const QImage grabbed = c.Control->grab().toImage();
        const qreal scale = grabbed.devicePixelRatio() * 2;
        const QImage sharp = grabbed.copy(QRect(c.Area.topLeft() * scale, c.Area.size() * scale));
        const double native = Detail_Below_Logical_Pixel(sharp);
        const double enlarged = Detail_Below_Logical_Pixel(Enlarged(at_one[k]));
        std::printf("[ figures  ] %s: detail below a layout pixel %.1f painted at 2, %.1f enlarged\n",
                    c.Control->objectName().toLatin1().constData(), native, enlarged);
        EXPECT_GT(native, Sharper_By * enlarged);
    }
    EXPECT_TRUE(f.i_Help->Picture().isNull()) << "the rules page is kept at zoom 2";
    EXPECT_TRUE(f.tb_Help->Glyph().isNull()) << "the rules button's strip is kept at zoom 2";
}

// Once a window made at a zoom is drawn, painting it again or moving the mouse over a
// button keys no button strip again and reads no picture but the band, which is never
// kept, at the fractional zooms (0.9, 1.8, a full screen's 1080 / 570) as at the round ones.
TEST(ScreenScale, RepaintAtAScaleDoesNoWorkAgain)
{
    for (const qreal zoom : {1.0, 1.25, 1.5, 1.75, 1.8, 2.0, 1080.0 / 570, 0.9}) {
        SCOPED_TRACE(zoom);
        const Zoom_Guard at(zoom);
        T_Form f(nullptr, false); // laid out at the zoom, as at a start there; no display check
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.grab();
        const std::uint64_t reads = Artwork_Reads();
        const std::uint64_t keyings = Strip_Keyings();
        f.grab();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(f.tb_Start, &enter);
        f.tb_Start->grab();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.tb_Start, &leave);
        f.grab();
        // Only the band, a picture shown whole and never kept, is read again for each paint,
        // where its shipped file serves; elsewhere it is painted from its shapes.
        EXPECT_EQ(Artwork_Reads() - reads, Same_Density(Picture_Density(*f.i_Graph), 1) ? 2U : 0U);
        EXPECT_EQ(Strip_Keyings(), keyings);
    }
}
