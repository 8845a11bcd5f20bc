// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork.h"

#include <QImageReader>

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

QImage Read_Artwork(const QString &alias)
{
    Ensure_Artwork();
    QImageReader reader(QStringLiteral(":/art/") + alias, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::shared_future<QImage> Read_Artwork_Later(const QString &alias)
{
    // Registered here, on the caller's thread, before the worker reads the resources.
    Ensure_Artwork();
    return std::async(std::launch::async, [alias] { return Read_Artwork(alias); }).share();
}

} // namespace rytm
