// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/errors.h"
#include "assets/store_writer.h"
#include "assets/uPNG.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace rytm;

namespace {

QByteArray Png_Of(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage Test_Picture(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(1, 2, 3, 4));
    return image;
}

} // namespace

// A store built by the writer reads back every pictogram with its picture and name.
TEST(PiktoStore, RoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    const QImage red = Test_Picture(80, qRgba(200, 10, 10, 255));
    const QImage blue = Test_Picture(33, qRgba(10, 10, 200, 128));
    Write_Store(folder, Build_Store({{0, Png_Of(red), QStringLiteral("Jabłko")},
                                     {3, Png_Of(blue), QStringLiteral("Źrebię żółte")}}));
    QString name;
    const QImage first = Load_Pikto(folder, 0, &name);
    EXPECT_EQ(name, QStringLiteral("Jabłko"));
    EXPECT_EQ(first.convertToFormat(QImage::Format_ARGB32), red);
    const QImage last = Load_Pikto(folder, 3, &name);
    EXPECT_EQ(name, QStringLiteral("Źrebię żółte"));
    EXPECT_EQ(last.convertToFormat(QImage::Format_ARGB32), blue);
    EXPECT_THROW(Load_Pikto(folder, 1), Error);
    EXPECT_THROW(Load_Pikto(folder, 4), Error);
}
