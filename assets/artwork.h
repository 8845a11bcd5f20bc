// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures live in the resource file artwork.qrc under ":/art/".
#pragma once

namespace rytm {

// Registers the pictures with Qt's resource system. The core is a static library, so its
// resources are not registered by themselves; call this before loading ":/art/...".
// Calling it again does nothing.
void Ensure_Artwork();

} // namespace rytm
