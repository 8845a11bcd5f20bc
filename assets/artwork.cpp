// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be called
// from inside namespace rytm.
static void Register_Artwork_Resource()
{
    Q_INIT_RESOURCE(artwork);
}

namespace rytm {

void Ensure_Artwork()
{
    static const bool registered = (Register_Artwork_Resource(), true);
    (void)registered;
}

} // namespace rytm
