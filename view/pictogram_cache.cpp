// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/pictogram_cache.h"

#include "assets/errors.h"
#include "assets/uPNG.h"

#include <QFile>

#include <sys/stat.h>

namespace rytm {

namespace {

// A game uses 8 pictograms and pictogram 0; a long session visits many more.
constexpr int Max_Pictures = 64;
constexpr int Max_Names = 1024;
constexpr std::int64_t Nanoseconds = 1'000'000'000;

bool File_Stamp(const QString &path, std::int64_t &size, std::int64_t &time, std::uint64_t &node)
{
    // One stat tells the file (a store put in place by renaming is a new file), its
    // size and the time of its last write.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    size = static_cast<std::int64_t>(status.st_size);
    time = static_cast<std::int64_t>(status.st_mtim.tv_sec) * Nanoseconds
           + static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    node = static_cast<std::uint64_t>(status.st_ino);
    return true;
}

} // namespace

bool Pictogram_Cache::Read_Stamp(const QString &folder, Stamp &stamp)
{
    return File_Stamp(folder + QLatin1String(Index_File_Name), stamp.Index_Size, stamp.Index_Time, stamp.Index_Node)
           && File_Stamp(folder + QLatin1String(Data_File_Name), stamp.Data_Size, stamp.Data_Time, stamp.Data_Node);
}

void Pictogram_Cache::Check(const QString &folder)
{
    Stamp now;
    Found = Read_Stamp(folder, now);
    if (!Found || folder != Folder || !(now == Files)) {
        Pictures.clear();
        Names.clear();
        Folder = folder;
        Files = now;
    }
}

QImage Pictogram_Cache::Get(const QString &folder, int id)
{
    if (folder != Folder)
        Check(folder);
    if (!Found)
        return Load_Pikto(folder, id); // meets the missing file and says so
    if (const auto found = Pictures.constFind(id); found != Pictures.constEnd())
        return *found;
    QString name;
    QImage picture = Load_Pikto(folder, id, &name);
    if (Pictures.size() >= Max_Pictures)
        Pictures.clear();
    Pictures.insert(id, picture);
    Keep_Name(id, name);
    return picture;
}

void Pictogram_Cache::Keep_Name(int id, const QString &name)
{
    if (Names.size() >= Max_Names)
        Names.clear();
    Names.insert(id, name);
}

QString Pictogram_Cache::Name(const QString &folder, int id)
{
    if (folder != Folder)
        Check(folder);
    if (!Found)
        return {};
    if (const auto found = Names.constFind(id); found != Names.constEnd())
        return *found;
    QString name;
    try {
        // Only the index record is needed: the picture is not decoded for its name.
        Read_Pikto_Data(folder, id, &name);
    } catch (const Error &) {
        // The name is kept when the index record was read before the data failed.
    }
    Keep_Name(id, name);
    return name;
}

} // namespace rytm
