// SPDX-License-Identifier: GPL-3.0-or-later
// The pictogram store that ships in data/Base: every id a level can draw holds a picture,
// the store matches its source table, and no two pictures of a group look alike in a cell,
// whatever the child's colour vision.
#include "assets/uPNG.h"
#include "build_paths.h"
#include "colour_vision.h"
#include "patterns/level_tables.h"

#include <QFile>
#include <QPainter>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

using namespace rytm;

namespace {

const QString Store_Folder = Source_Dir() + QStringLiteral("/data/Base/");
const QString Source_Table = Source_Dir() + QStringLiteral("/art/pictograms.tsv");

constexpr int Min_Side = 80;
constexpr int Strip_Cell = 29;                   // the smallest cell a pictogram is drawn in
const QColor Cell_Background(0xEF, 0xEB, 0xD6); // the panel behind the cells

std::vector<int> Group_Ids(int group)
{
    const std::string_view item = Tab_Group_Items[size_t(group)];
    std::vector<int> ids;
    for (size_t at = 0; at + Group_Field_Width <= item.size(); at += Group_Field_Width)
        ids.push_back(QString::fromLatin1(item.substr(at, Group_Field_Width)).trimmed().toInt());
    return ids;
}

// Id and name of every row of the source table.
std::map<int, QString> Source_Names()
{
    QFile file(Source_Table);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(Source_Table);
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    std::map<int, QString> names;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 4)
            names[fields[0].toInt()] = fields[3];
    }
    return names;
}

// The pictogram as a child sees it in the smallest cell: scaled to 29 x 29 on the panel colour.
QImage In_Cell(const QImage &picture)
{
    QImage cell(Strip_Cell, Strip_Cell, QImage::Format_RGB32);
    cell.fill(Cell_Background);
    QPainter p(&cell);
    p.drawImage(0, 0, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(Strip_Cell, Strip_Cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return cell;
}

// How far apart two outlines are in a 29 x 29 cell: the pixels that one picture draws (at
// least half opaque) and the other does not, as a share of those that either draws.
double Outline_Difference(const QImage &a, const QImage &b)
{
    const auto drawn = [](const QImage &picture) {
        return picture.convertToFormat(QImage::Format_ARGB32)
            .scaled(Strip_Cell, Strip_Cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage da = drawn(a), db = drawn(b);
    int either = 0, one = 0;
    for (int y = 0; y < Strip_Cell; ++y)
        for (int x = 0; x < Strip_Cell; ++x) {
            const bool in_a = qAlpha(da.pixel(x, y)) >= 128, in_b = qAlpha(db.pixel(x, y)) >= 128;
            either += in_a || in_b;
            one += in_a != in_b;
        }
    return either == 0 ? 0 : double(one) / either;
}

// Mean RGB distance per pixel (0 = same, 441 = black against white).
double Mean_Difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::hypot(qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q));
        }
    return sum / (a.width() * a.height());
}

} // namespace

// Every id of every group, and id 0 (drawn where no border exists), is a real picture of at
// least 80 x 80 pixels with a transparent background, named as in the source table.
TEST(ShippedPictograms, EveryGroupIdHasANamedPicture)
{
    const std::map<int, QString> source = Source_Names();
    std::set<int> ids{0};
    for (int g = 0; g < Group_Count; ++g)
        for (int id : Group_Ids(g))
            ids.insert(id);
    for (int id : ids) {
        SCOPED_TRACE(id);
        QString name;
        const QImage picture = Load_Pikto(Store_Folder, id, &name);
        EXPECT_GE(picture.width(), Min_Side);
        EXPECT_GE(picture.height(), Min_Side);
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0) << "the corners show the cell behind";
        EXPECT_EQ(qAlpha(argb.pixel(argb.width() - 1, argb.height() - 1)), 0);
        ASSERT_TRUE(source.count(id)) << "no row in the source table";
        EXPECT_EQ(name, source.at(id)) << "the store is older than art/pictograms.tsv";
    }
}

// No two pictures of one group look alike in a 29 x 29 cell. Two pictures look alike when
// they differ only in a detail: a child compares colour and silhouette, not fine lines. The
// bound of 20 is the mean difference left when about a sixth of a cell changes colour by 120
// (say a teal shirt turned purple): the same figure as a boy and as a girl, differing only in
// shirt and hair, measure 9 to 16, and such pairs must fail. The closest pairs this
// store ships (white cauliflower and garlic, the mouse and the rabbit) measure about 22 to 24.
TEST(ShippedPictograms, NoTwoPicturesOfAGroupLookAlike)
{
    constexpr double Min_Difference = 20;
    struct Case {
        int Group;
        size_t Ids;
    };
    // Group 4 repeats one id, so it has no pairs to compare.
    constexpr Case cases[] = {{0, 20}, {1, 30}, {2, 55}, {3, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Group);
        const std::vector<int> ids = Group_Ids(c.Group);
        ASSERT_EQ(ids.size(), c.Ids);
        std::vector<QImage> cells;
        for (int id : ids)
            cells.push_back(In_Cell(Load_Pikto(Store_Folder, id)));
        double closest = 1e9;
        QString pair;
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = i + 1; j < cells.size(); ++j) {
                const double d = Mean_Difference(cells[i], cells[j]);
                if (d < closest) {
                    closest = d;
                    pair = QStringLiteral("%1 and %2").arg(ids[i]).arg(ids[j]);
                }
            }
        EXPECT_GE(closest, Min_Difference) << "pictograms " << qPrintable(pair) << " look alike";
    }
}

// A child tells two pictures of a group apart by their outlines, or else by their colours,
// and then for every colour vision: about one boy in twelve sees colours as a protanope or a
// deuteranope, rarer a tritanope, and a pair of one outline in two hues is one picture to
// him. Outlines differ when a tenth of the drawn pixels belongs to one picture only (the boy's
// and the girl's heads differ by their hair at 0.11; one emoji recoloured measures 0, a red
// and a green apple 0.09). Where they do not, the mean CIE76 difference over the 29 x 29 cell
// must reach 12 with normal vision and with each simulated dichromacy: a picture covers about
// two fifths of its cell and the panel around it is alike in both, so 12 is some 25 on the
// drawing, well above the 10 at which two colours stop looking alike at a glance. Peppers,
// chillies, carrots and apples recoloured from one emoji measured 3.6 to 10.7 for one child
// or another; the closest pair shipped now, the watermelon and the lime, 12.4 (deuteranopia).
TEST(ShippedPictograms, EveryColourVisionTellsAGroupApart)
{
    constexpr double Min_Outline_Difference = 0.1;
    constexpr double Min_Colour_Difference = 12;
    constexpr Vision visions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};
    const std::map<int, QString> names = Source_Names();
    std::ostringstream alike;
    for (int g = 0; g < Group_Count; ++g) {
        const std::vector<int> ids = Group_Ids(g);
        std::vector<QImage> pictures, cells;
        for (int id : ids) {
            pictures.push_back(Load_Pikto(Store_Folder, id));
            cells.push_back(In_Cell(pictures.back()));
        }
        for (size_t i = 0; i < ids.size(); ++i)
            for (size_t j = i + 1; j < ids.size(); ++j) {
                if (ids[i] == ids[j] || Outline_Difference(pictures[i], pictures[j]) >= Min_Outline_Difference)
                    continue;
                for (Vision vision : visions) {
                    const double d = Mean_Difference(cells[i], cells[j], vision);
                    if (d < Min_Colour_Difference)
                        alike << "\n  " << ids[i] << ' ' << qPrintable(names.at(ids[i])) << " and " << ids[j] << ' '
                              << qPrintable(names.at(ids[j])) << ": " << d << " with " << Vision_Name(vision);
                }
            }
    }
    EXPECT_TRUE(alike.str().empty()) << "pictures of one outline whose colours look alike:" << alike.str();
}
