// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one pictogram from the store against libpng alone decoding the same PNG bytes
// already in memory: the store's own cost is the gap between the two.
#include "assets/store_writer.h"
#include "assets/uPNG.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int Pikto_Side = 80;
constexpr int Store_Pictograms = 48;  // about the size of the shipped store
constexpr int Bench_Id = Store_Pictograms / 2;

// An 80 x 80 picture like a pictogram: soft edges, shading and transparency.
QByteArray Pikto_Png(int seed)
{
    QImage image(Pikto_Side, Pikto_Side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(30, 30), 50);
    shade.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 120, 255));
    shade.setColorAt(1, QColor::fromHsv((seed * 37) % 360, 255, 140));
    painter.setBrush(shade);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(6, 10, 68, 64));
    painter.setBrush(QColor(40, 140, 30));
    painter.drawEllipse(QRectF(38, 2, 18, 10));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Bench_Store {
    QTemporaryDir dir;
    QString folder;
    QByteArray png;

    Bench_Store()
    {
        folder = dir.path() + QLatin1Char('/');
        std::vector<rytm::Store_Entry> entries;
        for (int id = 0; id < Store_Pictograms; ++id)
            entries.push_back({id, Pikto_Png(id), QStringLiteral("Obrazek %1").arg(id)});
        png = entries[Bench_Id].Png;
        rytm::Write_Store(folder, rytm::Build_Store(std::move(entries)));
    }
};

Bench_Store &Store()
{
    static Bench_Store store;
    return store;
}

} // namespace

// What the board pays per uncovered cell.
static void BM_Load_Pikto_80(benchmark::State &state)
{
    const Bench_Store &store = Store();
    for (auto _ : state) {
        QImage image = rytm::Load_Pikto(store.folder, Bench_Id);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(store.png.size()) + " PNG bytes");
}
BENCHMARK(BM_Load_Pikto_80)->Unit(benchmark::kMicrosecond);

// The floor: libpng decoding the same bytes from memory into a 32-bit buffer.
static void BM_Libpng_Decode_80(benchmark::State &state)
{
    const Bench_Store &store = Store();
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, store.png.constData(), static_cast<png_size_t>(store.png.size()));
        image.format = PNG_FORMAT_BGRA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Libpng_Decode_80)->Unit(benchmark::kMicrosecond);
