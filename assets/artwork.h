// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures live in the resource file artwork.qrc under ":/art/".
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <future>

namespace rytm {

enum class Language;

// Registers the pictures with Qt's resource system. The core is a static library, so its
// resources are not registered by themselves; call this before loading ":/art/...".
// Calling it again does nothing.
void Ensure_Artwork();

// One picture of the window by its alias ("help.png") at `scale` device pixels per layout
// pixel (a control's Picture_Density, app/zoom.h) with the words of
// `language`: at 1 the shipped PNG of the resources, decoded (a null image when it is
// missing or broken); at any other scale, or when the picture holds words of a language
// other than Polish, drawn anew at that density, once per scale and language.
// The program's icons always come from their PNGs, which give every size already. Every
// picture is a PNG, and saying so keeps the toolkit from loading and asking each of its
// image plugins on the first read, which costs more than the picture.
QImage Read_Artwork(const QString &alias, qreal scale, Language language);
// In Current_Language().
QImage Read_Artwork(const QString &alias, qreal scale);

// Whether a control paints its picture afresh at each paint rather than keeping it: at any
// density but 1, where the shipped files serve and are kept while shown. The large pictures
// of one colour behind their drawing and the glyph strips are painted so (Paint_Artwork and
// Paint_Glyph of assets/artwork_draw.h); at 200 % they would take several megabytes.
bool Paints_Afresh(qreal scale);

// The same on another thread, for the large pictures: they decode (or are drawn) on the
// second core while the window is built. Fetching the result waits if it is not done yet.
std::shared_future<QImage> Read_Artwork_Later(const QString &alias, qreal scale);

// The sides of the program's icon ("icon_16.png" .. "icon_256.png"), smallest first.
constexpr std::array<int, 6> Program_Icon_Sizes{16, 32, 48, 64, 128, 256};

// The program's icon in all its sizes, each read from its PNG whenever it is asked for
// and kept by no one.
QIcon Program_Icon();

// How many pictures Read_Artwork has given (decoded, drawn or found drawn) since the start.
std::uint64_t Artwork_Reads();

// How many pictures drawn at run time are kept: each as long as a copy of it is held.
std::size_t Drawn_Artwork_Kept();

} // namespace rytm
