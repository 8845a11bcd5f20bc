// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork.h"

#include "assets/artwork_draw.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <map>
#include <mutex>
#include <utility>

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

namespace {

// Scales told apart to a hundredth: the screens' scales a run meets are few.
constexpr qreal Scale_Hundredths = 100;

QImage Read_Shipped(const QString &alias)
{
    Ensure_Artwork();
    QImageReader reader(QStringLiteral(":/art/") + alias, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures drawn at run time, kept for the life of the program; the workers of
// Read_Artwork_Later draw into it too.
QImage Drawn_Once(const QString &alias, qreal scale)
{
    static std::mutex guard;
    static std::map<std::pair<QString, int>, QImage> drawn;
    const auto key = std::make_pair(alias, qRound(scale * Scale_Hundredths));
    {
        const std::lock_guard lock(guard);
        const auto found = drawn.find(key);
        if (found != drawn.end())
            return found->second;
    }
    const QImage image = Draw_Artwork(alias, scale);
    const std::lock_guard lock(guard);
    return drawn.emplace(key, image).first->second;
}

} // namespace

qreal Artwork_Scale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QImage Read_Artwork(const QString &alias, qreal scale)
{
    if (qFuzzyCompare(scale, qreal(1)) || alias.startsWith(QLatin1String("icon_")))
        return Read_Shipped(alias);
    return Drawn_Once(alias, scale);
}

QImage Read_Artwork(const QString &alias)
{
    return Read_Artwork(alias, Artwork_Scale());
}

std::shared_future<QImage> Read_Artwork_Later(const QString &alias)
{
    // Registered and the scale read here, on the caller's thread, before the worker starts.
    Ensure_Artwork();
    const qreal scale = Artwork_Scale();
    return std::async(std::launch::async, [alias, scale] { return Read_Artwork(alias, scale); }).share();
}

} // namespace rytm
