// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork.h"

#include "app/density.h"
#include "app/language.h"
#include "assets/artwork_draw.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <atomic>
#include <map>
#include <mutex>
#include <tuple>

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

std::atomic<std::uint64_t> Reads{0};

QImage Read_Shipped(const QString &alias)
{
    Ensure_Artwork();
    QImageReader reader(QStringLiteral(":/art/") + alias, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures drawn at run time, per scale and language, kept while something holds
// them: a control that shows one shares its pixels, so an entry nothing else shares is
// shown nowhere (a page put away, a scale no longer in use, a picture a button has keyed
// into its own copy) and goes at the next read rather than stay for the program's life.
// The workers of Read_Artwork_Later draw into it too.
QImage Drawn_Once(const QString &alias, qreal scale, Language language)
{
    static std::mutex guard;
    static std::map<std::tuple<QString, int, Language>, QImage> drawn;
    const auto key = std::make_tuple(alias, Density_Key(scale), language);
    {
        const std::lock_guard lock(guard);
        std::erase_if(drawn, [](const auto &entry) { return entry.second.isDetached(); });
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

std::uint64_t Artwork_Reads()
{
    return Reads.load(std::memory_order_relaxed);
}

QImage Read_Artwork(const QString &alias, qreal scale, Language language)
{
    Reads.fetch_add(1, std::memory_order_relaxed);
    // The shipped files are the 1x pictures with the Polish words.
    const bool shipped_words = language == Language::Polish || !Artwork_Holds_Text(alias);
    if ((Same_Density(scale, 1) && shipped_words) || alias.startsWith(QLatin1String("icon_")))
        return Read_Shipped(alias);
    return Drawn_Once(alias, scale, language);
}

QImage Read_Artwork(const QString &alias, qreal scale)
{
    return Read_Artwork(alias, scale, Current_Language());
}

QImage Read_Artwork(const QString &alias)
{
    return Read_Artwork(alias, Artwork_Scale());
}

std::shared_future<QImage> Read_Artwork_Later(const QString &alias)
{
    // Registered, the scale and the language read here, on the caller's thread, before the worker starts.
    Ensure_Artwork();
    const qreal scale = Artwork_Scale();
    const Language language = Current_Language();
    return std::async(std::launch::async, [alias, scale, language] { return Read_Artwork(alias, scale, language); })
        .share();
}

} // namespace rytm
