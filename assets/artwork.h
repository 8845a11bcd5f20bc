// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures live in the resource file artwork.qrc under ":/art/".
#pragma once

#include <QImage>
#include <QString>

#include <future>

namespace rytm {

// Registers the pictures with Qt's resource system. The core is a static library, so its
// resources are not registered by themselves; call this before loading ":/art/...".
// Calling it again does nothing.
void Ensure_Artwork();

// Decodes one picture of the resources by its alias ("help.png"); a null image when it is
// missing or broken. Every picture is a PNG, and saying so keeps the toolkit from loading
// and asking each of its image plugins on the first read, which costs more than the picture.
QImage Read_Artwork(const QString &alias);

// The same on another thread, for the large pictures: they decode on the second core while
// the window is built. Fetching the result waits for the decoding if it is not done yet.
std::shared_future<QImage> Read_Artwork_Later(const QString &alias);

} // namespace rytm
