// SPDX-License-Identifier: GPL-3.0-or-later
// A main window over a small pictogram store of solid-coloured pictures, written
// into a temporary folder.
#pragma once

#include "app/zoom.h"
#include "assets/store_writer.h"
#include "game/uGame.h"
#include "patterns/level_tables.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rytm::testing {

// Pictograms of the test store, one solid colour each.
inline const QColor Pikto_0_Colour(0, 150, 0);
inline const QColor Pikto_1_Colour(30, 60, 200);
constexpr int Pikto_Side = 80;
constexpr int Missing_Id = 7;  // beyond the last index record
constexpr int Broken_Id = 2;   // its data is not a PNG file
constexpr int Sparse_Id = 3;   // transparent but for a dot in the middle
inline const QColor Dot_Colour(200, 40, 40);

inline QByteArray Png_Of(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray Dot_Png(int side = Pikto_Side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = side / 3; y < 2 * side / 3; ++y)
        for (int x = side / 3; x < 2 * side / 3; ++x)
            image.setPixelColor(x, y, Dot_Colour);
    return Png_Of(image);
}

inline QByteArray Solid_Png(const QColor &colour, int side = Pikto_Side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return Png_Of(image);
}

// Colours compare with a small tolerance, for the anti-aliased and scaled pixels.
inline bool Near(QRgb pixel, const QColor &want, int tolerance = 6)
{
    return std::abs(qRed(pixel) - want.red()) <= tolerance
           && std::abs(qGreen(pixel) - want.green()) <= tolerance
           && std::abs(qBlue(pixel) - want.blue()) <= tolerance;
}

inline std::string Describe(QRgb pixel)
{
    return QColor(pixel).name().toStdString();
}

// Every pictogram id of the level groups, and id 0.
inline std::set<int> Level_Group_Ids()
{
    std::set<int> ids{0};
    for (int g = 0; g < Group_Count; ++g) {
        const std::string_view item = Tab_Group_Items[static_cast<std::size_t>(g)];
        for (std::size_t at = 0; at < item.size(); at += Group_Field_Width)
            ids.insert(std::stoi(std::string(item.substr(at, Group_Field_Width))));
    }
    return ids;
}

// A store, written once per test program into a temporary folder, with a solid picture
// of its own colour and the name "obraz N" for every id of the level groups, so that any
// level draws from it; returns its folder, ending with '/'.
inline QString Group_Store()
{
    static QTemporaryDir folder;
    static const QString base = [] {
        std::vector<Store_Entry> entries;
        for (int id : Level_Group_Ids())
            entries.push_back({id, Solid_Png(QColor::fromHsv((id * 37) % 360, 200, 220), 32),
                               QStringLiteral("obraz %1").arg(id)});
        const QString path = folder.path() + QStringLiteral("/Base/");
        Write_Store(path, Build_Store(entries));
        return path;
    }();
    return base;
}

// The game's zoom at `zoom` while it lives, and back at the one before after; a window
// shown is laid out at it.
class Zoom_Guard {
public:
    explicit Zoom_Guard(qreal zoom, T_Form *form = nullptr) : Old(Zoom_Owner::Zoom()), Form(form) { Set(zoom); }
    ~Zoom_Guard() { Set(Old); }
    Zoom_Guard(const Zoom_Guard &) = delete;
    Zoom_Guard &operator=(const Zoom_Guard &) = delete;

private:
    void Set(qreal zoom)
    {
        if (Form)
            Form->Set_Zoom(zoom);
        else
            Zoom_Owner::Set_Zoom(zoom);
    }
    qreal Old;
    T_Form *Form;
};

class Window_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        const std::vector<Store_Entry> entries{{0, Solid_Png(Pikto_0_Colour), QStringLiteral("zero")},
                                               {1, Solid_Png(Pikto_1_Colour), QStringLiteral("one")},
                                               {Broken_Id, QByteArray("not a picture"), QStringLiteral("broken")},
                                               {Sparse_Id, Dot_Png(), QStringLiteral("dot")}};
        Write_Store(Store_Folder(), Build_Store(entries));
        Form = std::make_unique<T_Form>();
        Form->Base_B = Store_Folder();
        // The start shows the rules over the game; put them away as the player does,
        // so that the game panel is seen and takes clicks.
        Form->_Help_Click(nullptr);
    }

    QString Store_Folder() const { return Dir.path() + QStringLiteral("/Base/"); }

    QTemporaryDir Dir;
    std::unique_ptr<T_Form> Form;
};

} // namespace rytm::testing
