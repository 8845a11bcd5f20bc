// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture of the window (icon, logo, button glyph strips, help picture, ornaments,
// answer signs, splash) at scale 1 into PNG files, and a contact sheet showing them all. The
// drawing itself is the program's own (assets/artwork_draw.cpp).
//
// usage: make_artwork <art-folder> <contact-sheet.png>

#include "assets/artwork_draw.h"
#include "assets/artwork_shapes.h"
#include "tool_support.h"

#include <QGuiApplication>

#include <vector>

using namespace rytm::art;
using namespace rytm::tools;

namespace {

struct Picture {
    QString File;
    QImage Image;
};

// --- Contact sheet -------------------------------------------------------------------------
constexpr int Sheet_Width = 1660;
constexpr int Sheet_Padding = 16;
constexpr int Sheet_Label_Height = 20;
constexpr double Sheet_Label_Pixels = 12;
const QColor Sheet_Back(0xF4, 0xF1, 0xE6);

QImage Contact_Sheet(const std::vector<Picture> &pictures)
{
    // Flow layout: left to right, wrapping; each picture under its name and size.
    struct Place {
        const Picture *Item;
        QPoint At;
    };
    std::vector<Place> places;
    int x = Sheet_Padding, y = Sheet_Padding, row_height = 0;
    for (const Picture &pic : pictures) {
        const int w = pic.Image.width(), h = pic.Image.height() + Sheet_Label_Height;
        if (x + w > Sheet_Width - Sheet_Padding && x > Sheet_Padding) {
            x = Sheet_Padding;
            y += row_height + Sheet_Padding;
            row_height = 0;
        }
        places.push_back({&pic, QPoint(x, y)});
        x += qMax(w, 150) + Sheet_Padding;
        row_height = qMax(row_height, h);
    }
    QImage sheet(Sheet_Width, y + row_height + Sheet_Padding, QImage::Format_RGB32);
    sheet.fill(Sheet_Back);
    QPainter p(&sheet);
    Smooth(p);
    p.setFont(Font(Sheet_Label_Pixels));
    for (const Place &place : places) {
        const QImage &img = place.Item->Image;
        p.setPen(Ink);
        p.drawText(QRect(place.At.x(), place.At.y(), 400, Sheet_Label_Height), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1  %2 × %3").arg(place.Item->File).arg(img.width()).arg(img.height()));
        p.drawImage(place.At + QPoint(0, Sheet_Label_Height), img);
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    Use_Offscreen_Platform();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        Fail(QStringLiteral("usage: make_artwork <art-folder> <contact-sheet.png>"));

    std::vector<Picture> pictures;
    for (const QString &alias : rytm::Artwork_Aliases())
        pictures.push_back({alias, rytm::Draw_Artwork(alias, 1)});

    const QDir out(args[1]);
    for (const Picture &pic : pictures)
        Save_Png(pic.Image, out.filePath(pic.File));
    Save_Png(Contact_Sheet(pictures), args[2]);
    std::printf("%zu pictures written to %s\n", pictures.size(), qPrintable(out.path()));
    return 0;
}
