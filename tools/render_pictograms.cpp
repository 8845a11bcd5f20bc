// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictograms of art/pictograms.tsv with the Noto Color Emoji font into PNG files,
// writes the table that make_store turns into the pictogram store, and a contact sheet.
//
// usage: render_pictograms <pictograms.tsv> <png-folder> <store-table.tsv> [sheet.png]

#include "tool_support.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace rytm::tools;

namespace {

const QString Emoji_Family = QStringLiteral("Noto Color Emoji");
constexpr int Emoji_Pixel_Size = 109; // the font's bitmaps are drawn unscaled at this size
constexpr int Canvas_Size = 192;      // room for the widest emoji bitmap
constexpr int Pictogram_Size = 96;    // side of a stored pictogram
constexpr double Margin_Share = 0.04; // empty border around the drawing, per side
constexpr int Visible_Alpha = 16;     // alpha above which a pixel counts as drawn
constexpr int Part_Unit = 128;        // side of an emoji drawn at scale 1 in a composed pictogram
constexpr int Composed_Size = 4 * Part_Unit; // room for a pair or a bunch of them

// A drawn emoji must fill a fair share of its square and show many colours, else the font
// drew nothing, a box or a one-colour glyph (white and grey animals are still many shades).
constexpr double Min_Drawn_Share = 0.15;
constexpr int Min_Shades = 12;
constexpr int Shade_Bits = 4; // colours are told apart on 4 bits per channel
constexpr double Coloured_Saturation = 0.25; // below this a pixel is a grey, kept by recipes

// Colour recipe: one hue window moved to another hue, with saturation and value factors.
struct Recipe {
    double From_Hue = 0, To_Hue = 0, New_Hue = 0;
    bool Move_Hue = false;
    double Spread = 1; // scales each pixel's hue offset from the window's middle
    double Sat = 1, Val = 1;
    double From_Height = 0;
};

// Where one emoji of a composed pictogram goes (a pair, a bunch): its size, its centre and
// its turn, in units of Part_Unit, so that a part drawn at scale 1 is as large as a pictogram
// of one emoji drawn alone.
struct Placement {
    double Scale = 1;    // longer side of the drawing, in units
    double X = 0, Y = 0; // centre, in units right and down of the picture's centre
    double Turn = 0;     // degrees clockwise
    bool Mirror = false; // drawn mirrored left to right
    bool operator==(const Placement &) const = default;
};

struct Part {
    QString Text;
    std::vector<Recipe> Recipes;
    Placement Place;
};

struct Row {
    int Id = 0;
    std::vector<Part> Parts;
    QString Name;
    int Line = 0;
};

double Wrap_Degrees(double h)
{
    h = std::fmod(h, 360.0);
    return h < 0 ? h + 360.0 : h;
}

Recipe Parse_Recipe(const QString &text, Placement &place, int line)
{
    Recipe r;
    for (const QString &setting : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        bool ok = true;
        if (key == u"scale") {
            place.Scale = value.toDouble(&ok);
            ok = ok && place.Scale > 0;
        } else if (key == u"x") {
            place.X = value.toDouble(&ok);
        } else if (key == u"y") {
            place.Y = value.toDouble(&ok);
        } else if (key == u"turn") {
            place.Turn = value.toDouble(&ok);
        } else if (setting == u"mirror") {
            place.Mirror = true;
        } else if (key == u"hue") {
            const QString window = value.section(u'>', 0, 0);
            r.From_Hue = window.section(u'-', 0, 0).toDouble(&ok);
            if (ok) r.To_Hue = window.section(u'-', 1).toDouble(&ok);
            if (ok) r.New_Hue = value.section(u'>', 1).toDouble(&ok);
            r.Move_Hue = true;
        } else if (key == u"spread") {
            r.Spread = value.toDouble(&ok);
        } else if (key == u"sat") {
            r.Sat = value.toDouble(&ok);
        } else if (key == u"val") {
            r.Val = value.toDouble(&ok);
        } else if (key == u"from") {
            r.From_Height = value.toDouble(&ok);
        } else {
            ok = false;
        }
        if (!ok)
            Fail(QStringLiteral("line %1: bad recipe setting '%2'").arg(line).arg(setting));
    }
    return r;
}

std::vector<Row> Read_Table(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read %1").arg(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    std::vector<Row> rows;
    std::set<int> seen;
    for (int line = 1; !in.atEnd(); ++line) {
        const QString text = in.readLine();
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        const QStringList fields = text.split(u'\t');
        if (fields.size() != 4)
            Fail(QStringLiteral("line %1: expected 4 tab-separated fields").arg(line));
        Row row;
        row.Line = line;
        bool ok = false;
        row.Id = fields[0].toInt(&ok);
        if (!ok || row.Id < 0 || !seen.insert(row.Id).second)
            Fail(QStringLiteral("line %1: bad or repeated id '%2'").arg(line).arg(fields[0]));
        const QStringList emoji = fields[1].split(u';');
        const QStringList recipes = fields[2].split(u';');
        if (recipes.size() != emoji.size() && fields[2] != u"-")
            Fail(QStringLiteral("line %1: %2 emoji but %3 recipes").arg(line).arg(emoji.size()).arg(recipes.size()));
        for (qsizetype i = 0; i < emoji.size(); ++i) {
            Part part;
            for (const QString &hex : emoji[i].split(u' ', Qt::SkipEmptyParts)) {
                const uint code = hex.toUInt(&ok, 16);
                if (!ok)
                    Fail(QStringLiteral("line %1: bad code point '%2'").arg(line).arg(hex));
                const char32_t c = code;
                part.Text += QString::fromUcs4(&c, 1);
            }
            const QString recipe = fields[2] == u"-" ? fields[2] : recipes[i].trimmed();
            if (recipe != u"-")
                for (const QString &step : recipe.split(u'|'))
                    part.Recipes.push_back(Parse_Recipe(step, part.Place, line));
            row.Parts.push_back(part);
        }
        row.Name = fields[3];
        rows.push_back(row);
    }
    return rows;
}

// The emoji must shape into exactly one glyph of the colour font: a ZWJ sequence the font
// lacks falls apart into several glyphs, and a missing emoji becomes glyph 0.
void Check_One_Glyph(const Row &row, const Part &part, const QFont &font)
{
    QTextLayout layout(part.Text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].rawFont().familyName() != Emoji_Family
        || runs[0].glyphIndexes().size() != 1 || runs[0].glyphIndexes()[0] == 0)
        Fail(QStringLiteral("line %1: '%2' is not one glyph of %3").arg(row.Line).arg(row.Name, Emoji_Family));
}

bool In_Hue_Window(double h, const Recipe &r)
{
    return r.From_Hue <= r.To_Hue ? (h >= r.From_Hue && h <= r.To_Hue) : (h >= r.From_Hue || h <= r.To_Hue);
}

// Moves the recipe's hue window, keeping each pixel's offset from the window's middle so the
// emoji's shading and highlights survive the recolouring.
void Apply_Recipe(QImage &image, const QRect &drawn, const Recipe &r)
{
    const double span = Wrap_Degrees(r.To_Hue - r.From_Hue);
    const double middle = Wrap_Degrees(r.From_Hue + span / 2);
    const int first_row = drawn.top() + static_cast<int>(std::lround(r.From_Height * drawn.height()));
    for (int y = std::max(first_row, 0); y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0)
                continue;
            float h = 0, s = 0, v = 0, a = 0;
            c.getHsvF(&h, &s, &v, &a);
            if (s < Coloured_Saturation / 2 || h < 0)
                continue; // outlines, greys and white highlights keep their colour
            double hue = h * 360.0;
            if (r.Move_Hue) {
                if (!In_Hue_Window(hue, r))
                    continue;
                double offset = Wrap_Degrees(hue - middle);
                if (offset > 180) offset -= 360;
                hue = Wrap_Degrees(r.New_Hue + r.Spread * offset);
            }
            const double sat = std::clamp(s * r.Sat, 0.0, 1.0);
            const double val = std::clamp(v * r.Val, 0.0, 1.0);
            line[x] = QColor::fromHsvF(static_cast<float>(hue / 360.0), static_cast<float>(sat),
                                       static_cast<float>(val), a).rgba();
        }
    }
}

QRect Drawn_Rect(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > Visible_Alpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Checked before the recipe, which may whiten a picture on purpose.
void Check_Colourful(const Row &row, const QImage &canvas, const QRect &drawn_rect)
{
    int drawn = 0;
    std::set<QRgb> shades;
    for (int y = drawn_rect.top(); y <= drawn_rect.bottom(); ++y)
        for (int x = drawn_rect.left(); x <= drawn_rect.right(); ++x) {
            const QRgb c = canvas.pixel(x, y);
            if (qAlpha(c) <= Visible_Alpha)
                continue;
            ++drawn;
            constexpr int drop = 8 - Shade_Bits;
            shades.insert(qRgb(qRed(c) >> drop, qGreen(c) >> drop, qBlue(c) >> drop));
        }
    const double side = std::max(drawn_rect.width(), drawn_rect.height());
    if (drawn < Min_Drawn_Share * side * side || int(shades.size()) < Min_Shades)
        Fail(QStringLiteral("line %1: '%2' drew too little or in one colour (%3 pixels, %4 shades)")
                 .arg(row.Line).arg(row.Name).arg(drawn).arg(shades.size()));
}

// One emoji drawn on a canvas of its own, recoloured; `drawn` receives the rectangle it covers.
QImage Draw_Part(const Row &row, const Part &part, const QFont &font, QRect &drawn)
{
    Check_One_Glyph(row, part, font);
    QImage canvas(Canvas_Size, Canvas_Size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.drawText(canvas.rect(), Qt::AlignCenter, part.Text);
    }
    canvas = canvas.convertToFormat(QImage::Format_ARGB32);
    drawn = Drawn_Rect(canvas);
    if (drawn.isEmpty())
        Fail(QStringLiteral("line %1: '%2' drew nothing").arg(row.Line).arg(row.Name));
    if (drawn.left() == 0 || drawn.top() == 0 || drawn.right() == Canvas_Size - 1 || drawn.bottom() == Canvas_Size - 1)
        Fail(QStringLiteral("line %1: '%2' does not fit the canvas").arg(row.Line).arg(row.Name));
    Check_Colourful(row, canvas, drawn);
    for (const Recipe &r : part.Recipes)
        Apply_Recipe(canvas, drawn, r);
    return canvas;
}

// Several emoji laid out on one canvas, each scaled, moved, turned and mirrored as its
// placement says, later ones in front.
QImage Compose(const Row &row, const QFont &font, QRect &drawn)
{
    QImage canvas(Composed_Size, Composed_Size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Part &part : row.Parts) {
            QRect part_drawn;
            const QImage picture = Draw_Part(row, part, font, part_drawn)
                                       .copy(part_drawn)
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const Placement &at = part.Place;
            const double scale = at.Scale * Part_Unit / std::max(picture.width(), picture.height());
            p.save();
            p.translate(Composed_Size / 2.0 + at.X * Part_Unit, Composed_Size / 2.0 + at.Y * Part_Unit);
            p.rotate(at.Turn);
            p.scale(at.Mirror ? -scale : scale, scale);
            p.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
            p.restore();
        }
    }
    canvas = canvas.convertToFormat(QImage::Format_ARGB32);
    drawn = Drawn_Rect(canvas);
    if (drawn.left() == 0 || drawn.top() == 0 || drawn.right() == Composed_Size - 1 || drawn.bottom() == Composed_Size - 1)
        Fail(QStringLiteral("line %1: '%2' does not fit the canvas").arg(row.Line).arg(row.Name));
    return canvas;
}

QImage Render(const Row &row, const QFont &font)
{
    // One emoji in its place is drawn as it is; anything else is composed.
    const bool alone = row.Parts.size() == 1 && row.Parts[0].Place == Placement{};
    QRect drawn;
    const QImage canvas = alone ? Draw_Part(row, row.Parts[0], font, drawn) : Compose(row, font, drawn);

    // A square around the drawing's centre, so every pictogram fills its cell alike.
    const int side = static_cast<int>(std::ceil(std::max(drawn.width(), drawn.height()) / (1 - 2 * Margin_Share)));
    const QPoint centre = drawn.center();
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter p(&square);
        p.drawImage(QPoint(side / 2 - centre.x(), side / 2 - centre.y()),
                    canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QImage picture = square.scaled(Pictogram_Size, Pictogram_Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
    return picture;
}

QString File_Name(int id)
{
    return QStringLiteral("p%1.png").arg(id, 4, 10, QLatin1Char('0'));
}

// Contact sheet: one row per group (id 0 and the bell share the last), names underneath.
constexpr int Sheet_Columns = 10;
constexpr int Sheet_Cell_Width = 120;
constexpr int Sheet_Cell_Height = 132;
constexpr int Sheet_Title_Height = 30;
constexpr int Sheet_Padding = 12;
constexpr int Sheet_Label_Pixels = 12;
constexpr int Sheet_Title_Pixels = 16;
const QColor Sheet_Background(0xEF, 0xEB, 0xD6);
const QColor Sheet_Ink(0x61, 0x1F, 0x1F);

void Write_Sheet(const QString &path, const std::map<int, QImage> &pictures, const std::map<int, QString> &names)
{
    struct Section {
        QString Title;
        std::vector<int> Ids;
    };
    const char *titles[] = {"Owoce", "Warzywa", "Zwierzęta", "Postać chłopca i dziewczynki"};
    std::vector<Section> sections;
    for (int g = 0; g < 4; ++g)
        sections.push_back({QStringLiteral("%1. %2").arg(g).arg(QString::fromUtf8(titles[g])), Group_Ids(g)});
    sections.push_back({QStringLiteral("4. Bim, 0. bez szlaczka"), {Group_Ids(4).front(), 0}});

    int height = Sheet_Padding;
    for (const Section &s : sections)
        height += Sheet_Title_Height + Sheet_Cell_Height * ((int(s.Ids.size()) + Sheet_Columns - 1) / Sheet_Columns);
    QImage sheet(Sheet_Padding * 2 + Sheet_Columns * Sheet_Cell_Width, height + Sheet_Padding, QImage::Format_RGB32);
    sheet.fill(Sheet_Background);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont title_font(QStringLiteral("DejaVu Sans"));
    title_font.setPixelSize(Sheet_Title_Pixels);
    title_font.setBold(true);
    QFont label_font(QStringLiteral("DejaVu Sans"));
    label_font.setPixelSize(Sheet_Label_Pixels);
    p.setPen(Sheet_Ink);
    int y = Sheet_Padding;
    for (const Section &s : sections) {
        p.setFont(title_font);
        p.drawText(QRect(Sheet_Padding, y, sheet.width(), Sheet_Title_Height), Qt::AlignVCenter, s.Title);
        y += Sheet_Title_Height;
        p.setFont(label_font);
        for (size_t i = 0; i < s.Ids.size(); ++i) {
            const int id = s.Ids[i];
            const int x = Sheet_Padding + int(i % Sheet_Columns) * Sheet_Cell_Width;
            const int top = y + int(i / Sheet_Columns) * Sheet_Cell_Height;
            p.drawImage(x + (Sheet_Cell_Width - Pictogram_Size) / 2, top, pictures.at(id));
            p.drawText(QRect(x, top + Pictogram_Size, Sheet_Cell_Width, Sheet_Cell_Height - Pictogram_Size),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QStringLiteral("%1 %2").arg(id).arg(names.at(id)));
        }
        y += Sheet_Cell_Height * ((int(s.Ids.size()) + Sheet_Columns - 1) / Sheet_Columns);
    }
    p.end();
    Save_Png(sheet, path);
}

} // namespace

int main(int argc, char **argv)
{
    Use_Offscreen_Platform();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5)
        Fail(QStringLiteral("usage: render_pictograms <pictograms.tsv> <png-folder> <store-table.tsv> [sheet.png]"));

    QFont font(Emoji_Family);
    font.setPixelSize(Emoji_Pixel_Size);
    if (QFontInfo(font).family() != Emoji_Family)
        Fail(QStringLiteral("the font %1 is missing (Debian package fonts-noto-color-emoji)").arg(Emoji_Family));

    const std::vector<Row> rows = Read_Table(args[1]);
    std::map<int, QImage> pictures;
    std::map<int, QString> names;
    for (const Row &row : rows) {
        pictures[row.Id] = Render(row, font);
        names[row.Id] = row.Name;
    }

    // Every id a group can draw, and id 0, must have a picture.
    std::vector<int> needed{0};
    for (int g = 0; g < rytm::Group_Count; ++g)
        for (int id : Group_Ids(g))
            needed.push_back(id);
    for (int id : needed)
        if (!pictures.count(id))
            Fail(QStringLiteral("id %1 of a group has no row in %2").arg(id).arg(args[1]));

    QDir().mkpath(args[2]);
    QFile table(args[3]);
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(QStringLiteral("cannot write %1").arg(args[3]));
    QTextStream out(&table);
    out.setEncoding(QStringConverter::Utf8);
    out << "# Written by render_pictograms from art/pictograms.tsv: id, PNG file, name.\n";
    for (const auto &[id, picture] : pictures) {
        Save_Png(picture, QDir(args[2]).filePath(File_Name(id)));
        out << id << '\t' << File_Name(id) << '\t' << names[id] << '\n';
    }
    out.flush();
    if (args.size() == 5)
        Write_Sheet(args[4], pictures, names);
    std::printf("%zu pictograms written to %s\n", pictures.size(), qPrintable(args[2]));
    return 0;
}
