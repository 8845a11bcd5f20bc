// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/artwork.h"

#include "app/density.h"
#include "app/language.h"
#include "assets/artwork_draw.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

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

// The pictures drawn at run time, per scale and language, kept exactly while something
// holds them. Every copy handed out shares the entry's pixels without owning them, and
// the last of them to go takes the entry with it: a page put away, a scale no longer in
// use, a picture a button has keyed into its own copy leave nothing behind, even when no
// other picture is read after them. The workers of Read_Artwork_Later draw into it too.
using Drawn_Key = std::tuple<QString, int, Language>;

struct Drawn_Entry {
    QImage Pixels;
    int Holders = 0;
};

using Drawn_Map = std::map<Drawn_Key, Drawn_Entry>;

struct Drawn_Cache {
    std::mutex Guard;
    Drawn_Map Entries;
};

// Never destroyed: a copy may still be held somewhere while static objects go at exit.
Drawn_Cache &Drawn()
{
    static auto *cache = new Drawn_Cache;
    return *cache;
}

// Called by the toolkit when the last copy sharing an entry's pixels goes.
void Let_Go_Of_Drawn(void *info)
{
    const std::lock_guard lock(Drawn().Guard);
    auto &entry = *static_cast<Drawn_Map::value_type *>(info);
    if (--entry.second.Holders == 0)
        Drawn().Entries.erase(entry.first);
}

// A copy of an entry's pixels that counts as one of its holders; the guard is held. No
// copy handed out may go while the guard is held, or its release would wait for itself.
QImage Share(Drawn_Map::value_type &entry)
{
    const QImage &pixels = entry.second.Pixels;
    QImage copy(pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), pixels.format(),
                Let_Go_Of_Drawn, &entry);
    copy.setDevicePixelRatio(pixels.devicePixelRatio());
    ++entry.second.Holders;
    return copy;
}

QImage Drawn_Once(const QString &alias, qreal scale, Language language)
{
    const Drawn_Key key(alias, Density_Key(scale), language);
    {
        const std::lock_guard lock(Drawn().Guard);
        const auto found = Drawn().Entries.find(key);
        if (found != Drawn().Entries.end())
            return Share(*found);
    }
    QImage image = Draw_Artwork(alias, scale);
    if (image.isNull())
        return image;
    const std::lock_guard lock(Drawn().Guard);
    // Another thread may have drawn the same picture meanwhile: its entry is the one kept.
    return Share(*Drawn().Entries.try_emplace(key, Drawn_Entry{std::move(image), 0}).first);
}

// The program's icon. The window system copies the sizes it wants when a window is made,
// and the toolkit's own icons would keep all six decoded (the largest alone 256 KiB) for
// the program's whole life, besides a copy in its pixmap cache: this one reads the size
// asked for and forgets it.
class Program_Icon_Engine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QImage image = Read_Artwork(QStringLiteral("icon_%1.png").arg(Covering_Side(size)), 1);
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = Covering_Side(size);
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : Program_Icon_Sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new Program_Icon_Engine; }
    QString key() const override { return QStringLiteral("rytm_program_icon"); }

private:
    // As the toolkit's icons choose: the smallest side that covers the size asked for, else
    // the largest, made smaller and never larger.
    static int Covering_Side(const QSize &size)
    {
        for (int side : Program_Icon_Sizes)
            if (side >= size.width() && side >= size.height())
                return side;
        return Program_Icon_Sizes.back();
    }
};

} // namespace

QIcon Program_Icon()
{
    return QIcon(new Program_Icon_Engine);
}

std::uint64_t Artwork_Reads()
{
    return Reads.load(std::memory_order_relaxed);
}

std::size_t Drawn_Artwork_Kept()
{
    const std::lock_guard lock(Drawn().Guard);
    return Drawn().Entries.size();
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

bool Paints_Afresh(qreal scale)
{
    return !Same_Density(scale, 1);
}

QImage Read_Artwork(const QString &alias, qreal scale)
{
    return Read_Artwork(alias, scale, Current_Language());
}

std::shared_future<QImage> Read_Artwork_Later(const QString &alias, qreal scale)
{
    // Registered and the language read here, on the caller's thread, before the worker starts.
    Ensure_Artwork();
    const Language language = Current_Language();
    return std::async(std::launch::async, [alias, scale, language] { return Read_Artwork(alias, scale, language); })
        .share();
}

} // namespace rytm
