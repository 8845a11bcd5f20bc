// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing at a screen's scale: the window taken to a new scale while it runs, and the
// cells and pictures drawn at the screen's density, with detail finer than a logical pixel.
#include "app/density.h"
#include "app/screen_scale.h"
#include "assets/artwork.h"
#include "assets/artwork_draw.h"
#include "window_fixture.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace rytm;
using namespace rytm::testing;

namespace {

QScreen *Primary()
{
    return QGuiApplication::primaryScreen();
}

// The primary screen at a scale while it lives, and back at its old one after.
class Scale_Guard {
public:
    explicit Scale_Guard(qreal scale) : Old(Screen_Scale(Primary())) { Apply_Screen_Scale(Primary(), scale); }
    ~Scale_Guard() { Apply_Screen_Scale(Primary(), Old); }
    Scale_Guard(const Scale_Guard &) = delete;
    Scale_Guard &operator=(const Scale_Guard &) = delete;

private:
    qreal Old;
};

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

// A new scale takes the shown window there whole: the same logical size, its device
// pixels and its backing store at the new ratio, its cells and pictures drawn again at
// it; the old scale given back restores all of it.
TEST_F(Window_Test, ApplyScreenScaleRedrawsTheWindow)
{
    T_Form &f = *Form;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);
    const qreal old = Screen_Scale(Primary());
    // Whole and fractional scales, 1.8 of a 1920 x 1080 screen at 200 %, and full screen's
    // on a 1920 x 1080 one.
    for (const qreal scale : {2.0, 1.5, 1.25, 1.75, 1.8, 1080.0 / 570, 3.0, old}) {
        SCOPED_TRACE(scale);
        Apply_Screen_Scale(Primary(), scale);
        EXPECT_DOUBLE_EQ(Screen_Scale(Primary()), scale);
        // A widget's ratio is the screen's to within the toolkit's fixed-point step.
        EXPECT_NEAR(f.devicePixelRatio(), scale, Density_Step);
        EXPECT_EQ(f.size(), QSize(794, 570));
        const QPixmap shot = f.grab();
        EXPECT_EQ(shot.size(), (QSizeF(794, 570) * scale).toSize());
        // The cell was drawn before the change: painting it draws it again at the new ratio.
        const QImage cell = f.Border_Cell[0]->grab().toImage();
        EXPECT_NEAR(f.Border_Cell[0]->Picture().devicePixelRatio(), scale, Density_Step);
        EXPECT_EQ(f.Border_Cell[0]->Picture().size(), (QSizeF(40, 40) * scale).toSize());
        EXPECT_EQ(cell.size(), (QSizeF(40, 40) * scale).toSize());
        // So are the window's pictures and button strips, from their drawing at the scale.
        f.i_Help->grab();
        f.tb_Start->grab();
        EXPECT_NEAR(f.i_Help->Picture().devicePixelRatio(), scale, Density_Step);
        EXPECT_NEAR(f.tb_Start->Glyph().devicePixelRatio(), scale, Density_Step);
        EXPECT_EQ(f.tb_Start->sizeHint(), QSize(55, 56));
    }
}

// At scale 2 a cell is drawn from the pictogram's own detail and the question mark and
// frame from their shapes, not from the scale-1 drawing enlarged; at scale 1 it stays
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
        const Scale_Guard two(2);
        f.Draw_Cells(Region_Name(Region_Border), 0, 3);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.What);
            const QImage sharp = f.Border_Cell[c.Index]->Picture();
            ASSERT_EQ(sharp.size(), QSize(80, 80));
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

// Once a window made at a scale is drawn, painting it again or moving the mouse over a
// button reads no picture and keys no button strip again, at the scales a widget
// reports only to 1/65536 (1.8, a full screen's 1080 / 570) as at the round ones.
TEST(ScreenScale, RepaintAtAScaleDoesNoWorkAgain)
{
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 1.8, 2.0, 1080.0 / 570}) {
        SCOPED_TRACE(scale);
        const Scale_Guard at(scale);
        T_Form f(nullptr, false); // its pictures made at the screen's scale, as at a start there; no display check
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
        EXPECT_EQ(Artwork_Reads(), reads);
        EXPECT_EQ(Strip_Keyings(), keyings);
    }
}
