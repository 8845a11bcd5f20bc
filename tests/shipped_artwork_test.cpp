// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures embedded as resources: each one is there, at the size its control
// expects, and the button strips are usable as four-state glyphs with magenta as the
// transparent colour.
#include "app/language.h"
#include "assets/artwork.h"
#include "assets/artwork_draw.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>

namespace {

struct Expected_Picture {
    const char *Alias;
    int Width, Height;
    int Strip_Images; // four for a glyph strip, else 0
    bool Alpha;       // drawn over what lies behind it
};

constexpr Expected_Picture Pictures[] = {
    // program icon, 32 bits per pixel
    {"icon_16.png", 16, 16, 0, true}, {"icon_32.png", 32, 32, 0, true}, {"icon_48.png", 48, 48, 0, true},
    {"icon_64.png", 64, 64, 0, true}, {"icon_128.png", 128, 128, 0, true}, {"icon_256.png", 256, 256, 0, true},
    // menu bar
    {"logo.png", 220, 59, 0, false},
    {"glyph_start.png", 220, 56, 4, false}, {"glyph_know.png", 224, 56, 4, false},
    {"glyph_noknow.png", 224, 56, 4, false}, {"glyph_warm_play.png", 309, 56, 4, false},
    {"glyph_level_0.png", 180, 56, 4, false}, {"glyph_level_1.png", 180, 56, 4, false},
    {"glyph_level_2.png", 180, 56, 4, false}, {"glyph_level_3.png", 180, 56, 4, false},
    {"glyph_level_4.png", 180, 56, 4, false}, {"glyph_level_5.png", 180, 56, 4, false},
    {"glyph_level_6.png", 180, 56, 4, false},
    // bottom panel and help overlay
    {"glyph_help.png", 580, 43, 4, false}, {"glyph_sound.png", 172, 43, 4, false},
    {"help.png", 795, 568, 0, false}, {"graph.png", 794, 194, 0, false}, {"all_rights.png", 796, 17, 0, false},
    {"projekt.png", 70, 70, 0, true},
    // playing area
    {"answer_true.png", 46, 38, 0, true}, {"answer_false.png", 46, 38, 0, true},
    {"nohide_gradient.png", 793, 25, 0, false}, {"navig_gradient.png", 794, 16, 0, false},
    // splash and the hidden test image
    {"splash.png", 800, 150, 0, true}, {"question_mark.png", 36, 36, 0, true},
};

constexpr QRgb Magenta = 0xFFFF00FF;

} // namespace

// Every picture loads from ":/art/" at its exact size, the way the program reads it, on
// this thread and on another; a glyph strip has magenta in its
// bottom-left pixel (the transparent colour) and shows four drawn images that differ from
// each other, so that every state of its button can be seen.
TEST(ShippedArtwork, EveryPictureHasItsSizeAndStripsTheirKey)
{
    rytm::Ensure_Artwork();
    rytm::Ensure_Artwork(); // a second call must be harmless
    for (const Expected_Picture &e : Pictures) {
        SCOPED_TRACE(e.Alias);
        const QImage image = rytm::Read_Artwork(QLatin1String(e.Alias), 1);
        ASSERT_FALSE(image.isNull()) << "missing from the resources";
        EXPECT_EQ(rytm::Read_Artwork_Later(QLatin1String(e.Alias), 1).get(), image);
        EXPECT_EQ(image.size(), QSize(e.Width, e.Height));
        EXPECT_EQ(image.hasAlphaChannel(), e.Alpha);
        if (e.Strip_Images == 0)
            continue;
        const QImage strip = image.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(strip.pixel(0, strip.height() - 1), Magenta);
        const int cell = strip.width() / e.Strip_Images;
        std::vector<QImage> cells;
        for (int i = 0; i < e.Strip_Images; ++i) {
            const QImage c = strip.copy(i * cell, 0, cell, strip.height());
            int drawn = 0;
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x)
                    drawn += c.pixel(x, y) != Magenta;
            EXPECT_GT(drawn, c.width() * c.height() / 2) << "image " << i << " is mostly empty";
            for (const QImage &before : cells)
                EXPECT_NE(c, before) << "image " << i << " repeats an earlier state";
            cells.push_back(c);
        }
    }
}

namespace {

// How far one drawing of a picture may be from another: the font engine's cached outlines,
// left by what was drawn before, may shade the letters' edges a few levels off.
constexpr int Edge_Shading_Levels = 8;

// The largest difference of one colour channel between two pictures of one size, and how
// many pixels differ at all.
std::pair<int, int> Difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0, pixels = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            largest = std::max(largest, d);
            pixels += d > 0;
        }
    return {largest, pixels};
}

} // namespace

// The program draws the pictures with the code that drew the shipped files: at scale 1
// the drawing is the shipped file, so the two cannot drift apart. A fresh process draws
// it byte for byte (tools/regenerate-assets shows it); here, after other drawings, the
// letters' edges may be shaded a little off.
TEST(ShippedArtwork, DrawnAtScaleOneIsTheShippedFile)
{
    QStringList listed;
    for (const Expected_Picture &e : Pictures)
        listed.push_back(QLatin1String(e.Alias));
    EXPECT_EQ(rytm::Artwork_Aliases(), listed);
    for (const QString &alias : rytm::Artwork_Aliases()) {
        SCOPED_TRACE(alias.toStdString());
        const QImage shipped = rytm::Read_Artwork(alias, 1);
        const QImage drawn = rytm::Draw_Artwork(alias, 1);
        ASSERT_EQ(drawn.size(), shipped.size());
        EXPECT_EQ(drawn.devicePixelRatio(), 1.0);
        const auto [largest, pixels] = Difference(drawn, shipped);
        EXPECT_LE(largest, Edge_Shading_Levels);
        EXPECT_LE(pixels, drawn.width() * drawn.height() / 20);
    }
    EXPECT_TRUE(rytm::Draw_Artwork(QStringLiteral("none.png"), 1).isNull());
}

// In Ukrainian and English the pictures with words are drawn in that language, at 1x too,
// and the pictures without words are drawn as in Polish (their letters, such as the
// game's name, shaded as any drawing's may be).
TEST(ShippedArtwork, PicturesWithWordsInTheGamesLanguage)
{
    std::map<QString, QImage> polish;
    for (const QString &alias : rytm::Artwork_Aliases())
        polish[alias] = rytm::Draw_Artwork(alias, 1);
    for (const rytm::Language language : {rytm::Language::Ukrainian, rytm::Language::English}) {
        const rytm::Language_Scope scope(language);
        ASSERT_TRUE(scope.Game_Texts_Loaded());
        for (const QString &alias : rytm::Artwork_Aliases()) {
            SCOPED_TRACE(alias.toStdString() + " in " + rytm::Language_Code(language).toStdString());
            const QImage shown = rytm::Read_Artwork(alias, 1);
            ASSERT_EQ(shown.size(), polish[alias].size());
            if (rytm::Artwork_Holds_Text(alias))
                EXPECT_NE(shown, rytm::Read_Artwork(alias, 1, rytm::Language::Polish));
            else
                EXPECT_LE(Difference(rytm::Draw_Artwork(alias, 1), polish[alias]).first, Edge_Shading_Levels)
                    << "words of the language, not listed";
        }
    }
}

// At another scale every picture is drawn at the screen's density: as many device pixels
// more as the scale says, the same logical size, and a strip still with magenta as its
// transparent colour.
TEST(ShippedArtwork, DrawnAtTheScreensDensity)
{
    for (const qreal scale : {1.25, 1.5, 2.0, 3.0}) {
        for (const Expected_Picture &e : Pictures) {
            SCOPED_TRACE(testing::Message() << e.Alias << " at " << scale);
            const QImage image = rytm::Read_Artwork(QLatin1String(e.Alias), scale);
            ASSERT_FALSE(image.isNull());
            if (QLatin1String(e.Alias).startsWith(QLatin1String("icon_"))) {
                EXPECT_EQ(image.size(), QSize(e.Width, e.Height)) << "icons come in their own sizes";
                continue;
            }
            EXPECT_EQ(image.devicePixelRatio(), scale);
            const QSizeF logical = image.deviceIndependentSize();
            // A strip is laid out in whole device pixels per image.
            EXPECT_NEAR(logical.width(), e.Width, 1.0 + e.Strip_Images / scale);
            EXPECT_NEAR(logical.height(), e.Height, 1.0);
            EXPECT_EQ(image.hasAlphaChannel(), e.Alpha);
            if (e.Strip_Images == 0)
                continue;
            const QImage strip = image.convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(strip.pixel(0, strip.height() - 1), Magenta);
        }
    }
}

// A picture drawn at run time is drawn once and shared by every reader while one of them
// holds it, and it goes with the last copy held, wherever that copy goes, with no later
// read needed to clear it away.
TEST(ShippedArtwork, DrawnPictureGoesWithItsLastCopy)
{
    constexpr qreal Scale = 2;
    const QString alias = QStringLiteral("help.png");
    const std::size_t before = rytm::Drawn_Artwork_Kept();
    {
        const QImage first = rytm::Read_Artwork(alias, Scale, rytm::Language::Polish);
        QImage second = rytm::Read_Artwork(alias, Scale, rytm::Language::Polish);
        EXPECT_EQ(rytm::Drawn_Artwork_Kept(), before + 1);
        EXPECT_EQ(second.constBits(), first.constBits()) << "drawn twice";
        EXPECT_EQ(second.devicePixelRatio(), Scale);

        // Drawing into a copy leaves the one shared untouched.
        second.setPixel(0, 0, qRgb(1, 2, 3));
        EXPECT_NE(first.pixel(0, 0), second.pixel(0, 0));
        EXPECT_EQ(rytm::Drawn_Artwork_Kept(), before + 1);

        // The last copy may go on another thread.
        std::thread([held = first] { (void)held; }).join();
        EXPECT_EQ(rytm::Drawn_Artwork_Kept(), before + 1) << "let go while still held here";
    }
    EXPECT_EQ(rytm::Drawn_Artwork_Kept(), before) << "kept after every copy went";
}

// The program's icon offers its six sizes, each the shipped file, and keeps none of them:
// a size asked for again is read again. A size between two is made from the larger, and
// none is made larger than its file.
TEST(ShippedArtwork, ProgramIconGivesEverySizeAndKeepsNone)
{
    const QIcon icon = rytm::Program_Icon();
    QList<QSize> sizes;
    for (int side : rytm::Program_Icon_Sizes)
        sizes.append(QSize(side, side));
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (int side : rytm::Program_Icon_Sizes) {
        const QSize size(side, side);
        const QImage shipped = rytm::Read_Artwork(QStringLiteral("icon_%1.png").arg(side), 1, rytm::Language::Polish)
                                   .convertToFormat(QImage::Format_ARGB32);
        const std::uint64_t reads = rytm::Artwork_Reads();
        EXPECT_EQ(icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32), shipped) << side;
        EXPECT_EQ(icon.pixmap(size, 1.0).size(), size);
        EXPECT_EQ(rytm::Artwork_Reads(), reads + 2) << "the icon of " << side << " was kept once given";
    }
    EXPECT_EQ(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40));
    EXPECT_EQ(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    EXPECT_EQ(icon.pixmap(QSize(512, 512), 1.0).size(), QSize(256, 256));
}
