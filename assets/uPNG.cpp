// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/uPNG.h"

#include "assets/cp1250.h"
#include "assets/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <png.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace rytm {

namespace {

// Fetches a pictogram by number from the two store files and decodes it to an image.
// Read_Pikto_Data makes sure the right files are open, looks up the index record and joins the run
// of chunks it points at; Decode_Png hands the joined bytes to libpng, and Load_Pikto chains the
// two. The open files are state shared by the calls of one thread, checked before each read and
// dropped when a read fails. Failures are thrown as Error with a translated message.
constexpr int Name_Skip = 2;               // the name line starts after two characters
constexpr char Name_End = '\r';            // and ends before the first carriage return
constexpr int Index_First_Chunk_At = 0;
constexpr int Index_Chunk_Count_At = 4;
constexpr int Index_Name_Length_At = 13;
constexpr int Index_Name_Text_At = 14;
constexpr int Chunk_Length_At = 1;
constexpr int Chunk_Payload_At = 2;
// D.bb is read in blocks of this many records, so that one read serves a whole
// pictogram of ordinary size.
constexpr int Chunk_Read_Block = 64;

// Goes from the highest byte down, so the bytes 2, 1, 0, 0 give 258. The cast to an unsigned byte
// keeps values above 127 from spreading their sign bit over the bytes already gathered.
std::int32_t Read_Le32(const char *at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(at[i]);
    return static_cast<std::int32_t>(v);
}

[[noreturn]] void Fail(const QString &message)
{
    throw Error(message.toStdString());
}

// The absolute form lets a message name the exact place even when the folder was given as a
// relative path.
QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Why a file could not be opened or read, in the player's language; the system's own
// texts are English.
QString Reason(int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("Store", "nie ma takiego pliku");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Store", "brak uprawnień do odczytu");
    case EISDIR:
        return QCoreApplication::translate("Store", "to jest folder, a nie plik");
    case EIO:
        return QCoreApplication::translate("Store", "błąd odczytu z dysku");
    case ENOMEM:
        return QCoreApplication::translate("Store", "brak pamięci");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("Store", "otwarto już zbyt wiele plików");
    default:
        return QCoreApplication::translate("Store", "błąd systemu nr %1").arg(error);
    }
}

// One store file kept open between requests (see Close_Pikto_Store); a file that
// disappeared fails as at its first opening.
class Store_File {
public:
    Store_File() = default;
    // A copy would hold the same descriptor, and both destructors would close it.
    Store_File(const Store_File &) = delete;
    Store_File &operator=(const Store_File &) = delete;
    ~Store_File() { Close(); }

    // Remembers the file's state at opening: Still_Current compares against stat_, and records_
    // bounds what Read_Store may ask for. record_size must not be zero.
    void Open(const QString &path, int record_size)
    {
        Close();
        path_ = path;
        // Kept as a member so that Still_Current can query the path again without encoding it on
        // each request.
        encoded_ = QFile::encodeName(path);
        // O_CLOEXEC keeps the descriptor from leaking into programs this process starts.
        fd_ = ::open(encoded_.constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0 || ::fstat(fd_, &stat_) != 0) {
            // Saved before Close, whose system call may overwrite errno.
            const int error = errno;
            Close();
            Fail(QCoreApplication::translate("Store", "Nie można otworzyć pliku piktogramów %1: %2.").arg(Shown(path), Reason(error)));
        }
        records_ = static_cast<std::int64_t>(stat_.st_size) / record_size;
    }

    // Asks about the path, not the descriptor: after a rename over the file, the descriptor would
    // go on describing the old one. The change time also reveals an edit whose modification time
    // was set back. A closed file is not current.
    bool Still_Current() const
    {
        struct stat now;
        return fd_ >= 0 && ::stat(encoded_.constData(), &now) == 0 && now.st_dev == stat_.st_dev &&
               now.st_ino == stat_.st_ino && now.st_size == stat_.st_size &&
               now.st_mtim.tv_sec == stat_.st_mtim.tv_sec && now.st_mtim.tv_nsec == stat_.st_mtim.tv_nsec &&
               now.st_ctim.tv_sec == stat_.st_ctim.tv_sec && now.st_ctim.tv_nsec == stat_.st_ctim.tv_nsec;
    }

    // Can be repeated, because fd_ goes back to -1. With records_ at 0 in the index, Read_Store
    // refuses every id.
    void Close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        records_ = 0;
    }

    // Whole records counted from the file's size; a partial last record does not count.
    std::int64_t Records() const { return records_; }
    const QString &Path() const { return path_; }

    // Fills exactly `size` bytes or throws. One pread may deliver less than asked, so the loop
    // moves all three values on by what came; the position is passed each time and no file offset
    // is shared between calls.
    void Read(std::int64_t at, char *into, std::int64_t size) const
    {
        while (size > 0) {
            const ssize_t got = ::pread(fd_, into, static_cast<std::size_t>(size), static_cast<off_t>(at));
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means the end of the file came first, as when it was shortened after its
            // records were counted; errno says nothing then, hence the separate text.
            if (got <= 0)
                Fail(QCoreApplication::translate("Store", "Nie można odczytać pliku piktogramów %1: %2.")
                         .arg(Shown(path_), got < 0 ? Reason(errno) : QCoreApplication::translate("Store", "plik kończy się za wcześnie")));
            into += got;
            at += got;
            size -= got;
        }
    }

private:
    int fd_ = -1;
    QString path_;
    QByteArray encoded_;
    struct stat stat_ {};
    std::int64_t records_ = 0;
};

// Only the user-interface thread reads pictograms; each thread would get its own files.
struct Store_Files_Open {
    QString folder;
    Store_File index;
    Store_File data;

    void Open(const QString &store_folder)
    {
        // The name is set again only once both files are open, so an opening that fails halfway
        // does not pass for the requested store.
        folder.clear();
        if (!QFileInfo(store_folder).isDir())
            Fail(QCoreApplication::translate("Store", "Folder piktogramów %1 nie istnieje.").arg(Shown(store_folder)));
        // The file name is appended as it is, so the folder must end with '/'.
        index.Open(store_folder + QLatin1String(Index_File_Name), Index_Record_Size);
        data.Open(store_folder + QLatin1String(Data_File_Name), Chunk_Record_Size);
        folder = store_folder;
    }

    void Close()
    {
        folder.clear();
        index.Close();
        data.Close();
    }

    // Folders are compared as text: another spelling of the same folder just causes a reopening.
    bool Current(const QString &store_folder) const
    {
        return folder == store_folder && index.Still_Current() && data.Still_Current();
    }
};

Store_Files_Open &Open_Store()
{
    // Made at a thread's first call and destroyed when that thread ends, which closes its files.
    thread_local Store_Files_Open store;
    return store;
}

QByteArray Read_Store(Store_Files_Open &store, int id, QString *name)
{
    // Ids count from 0: an index of 560 bytes holds 10 records, so 9 is the last id accepted.
    if (id < 0 || id >= store.index.Records())
        Fail(QCoreApplication::translate("Store", "Piktogramu nr %1 nie ma w spisie %2 (liczba zapisów: %3).")
                 .arg(id)
                 .arg(Shown(store.index.Path()))
                 .arg(store.index.Records()));
    std::array<char, Index_Record_Size> record;
    // Widened to 64 bits before multiplying, so a large id cannot overflow int.
    store.index.Read(std::int64_t{id} * Index_Record_Size, record.data(), Index_Record_Size);
    const R_Pikto_Index index = Parse_Index_Record(record);
    if (name)
        *name = Pikto_Name(index);

    QByteArray data;
    // A negative count is treated like zero.
    if (index.Chunk_Count <= 0)
        return data;  // no data: the decoder says so
    if (index.First_Chunk < 0)
        Fail(QCoreApplication::translate("Store", "Piktogram nr %1 ma w spisie %2 ujemny numer pierwszej części (%3).")
                 .arg(id)
                 .arg(Shown(store.index.Path()))
                 .arg(index.First_Chunk));
    // Checked before the buffer is reserved. With 255 bytes a chunk, 32896 chunks (8388480 bytes)
    // still pass and 32897 do not.
    if (std::int64_t{index.Chunk_Count} * Chunk_Payload_Max > Max_Pikto_Bytes)
        Fail(QCoreApplication::translate("Store", "Piktogram nr %1 ma w spisie %2 za dużo części (%3).")
                 .arg(id)
                 .arg(Shown(store.index.Path()))
                 .arg(index.Chunk_Count));
    // One past the last chunk, in 64 bits so that two large values cannot wrap. First chunk 10
    // with count 3 gives 13: chunks 10 to 12 are read, and the data file needs at least 13
    // records.
    const std::int64_t end = std::int64_t{index.First_Chunk} + index.Chunk_Count;
    if (end > store.data.Records())
        Fail(QCoreApplication::translate("Store", "Piktogram nr %1 potrzebuje części od %2 do %3, a plik %4 ma ich tylko %5.")
                 .arg(id)
                 .arg(index.First_Chunk)
                 .arg(end - 1)
                 .arg(Shown(store.data.Path()))
                 .arg(store.data.Records()));

    // An upper bound, as chunks may carry fewer than 255 bytes; it spares the appends below from
    // reallocating.
    data.reserve(static_cast<qsizetype>(index.Chunk_Count) * Chunk_Payload_Max);
    std::array<char, Chunk_Read_Block * Chunk_Record_Size> block;
    for (std::int64_t at = index.First_Chunk; at < end;) {
        // A run of 150 chunks is read as 64, 64 and 22.
        const std::int64_t count = std::min<std::int64_t>(Chunk_Read_Block, end - at);
        store.data.Read(at * Chunk_Record_Size, block.data(), count * Chunk_Record_Size);
        for (std::int64_t k = 0; k < count; ++k)
            Append_Chunk_Payload(
                std::span<const char, Chunk_Record_Size>(block.data() + k * Chunk_Record_Size, Chunk_Record_Size),
                data);
        at += count;
    }
    return data;
}

// Frees the libpng decoder state on every way out.
struct Png_Image_Guard {
    png_image *image;
    // Does nothing when libpng has already released its state.
    ~Png_Image_Guard() { png_image_free(image); }
};

} // namespace

R_Pikto_Index Parse_Index_Record(std::span<const char, Index_Record_Size> record)
{
    R_Pikto_Index index;
    index.First_Chunk = Read_Le32(record.data() + Index_First_Chunk_At);
    index.Chunk_Count = Read_Le32(record.data() + Index_Chunk_Count_At);
    // Read as unsigned, so a length byte above 127 does not turn negative; Pikto_Name limits it to
    // the field later.
    index.Name_Length = static_cast<std::uint8_t>(record[Index_Name_Length_At]);
    std::memcpy(index.Name_Text.data(), record.data() + Index_Name_Text_At, Name_Text_Size);
    return index;
}

QString Pikto_Name(QByteArrayView name_text)
{
    // Too short to hold any name, and sliced must not start past the end.
    if (name_text.size() <= Name_Skip)
        return {};
    const QByteArrayView line = name_text.sliced(Name_Skip);
    const auto end = line.indexOf(Name_End);
    if (end < 0)
        return {};
    return Decode_Cp1250(line.first(end));
}

QString Pikto_Name(const R_Pikto_Index &index)
{
    // A length above the field's size is damage; the bytes past the field do not exist.
    const int length = std::min<int>(index.Name_Length, Name_Text_Size);
    return Pikto_Name(QByteArrayView(index.Name_Text.data(), length));
}

void Append_Chunk_Payload(std::span<const char, Chunk_Record_Size> record, QByteArray &data)
{
    // At most 255, so the payload ends no later than byte 2 + 255 = 257, the record's size,
    // whatever the length byte says.
    const int length = static_cast<std::uint8_t>(record[Chunk_Length_At]);
    data.append(record.data() + Chunk_Payload_At, length);
}

QByteArray Read_Pikto_Data(const QString &folder, int id, QString *name)
{
    Store_Files_Open &store = Open_Store();
    try {
        // Tested on every request; when nothing changed, the files already open serve it.
        if (!store.Current(folder))
            store.Open(folder);
        return Read_Store(store, id, name);
    } catch (...) {
        // Nothing of a failed request is kept: the next one opens the files anew.
        store.Close();
        throw;
    }
}

// Works in two stages: the header gives the picture's size, which is checked before memory for the
// pixels is taken, and only then are the pixels decoded.
QImage Decode_Png(QByteArrayView png, const QString &folder, int id)
{
    // Built only for a message: the folder's absolute path costs a look at the disk.
    const auto what = [&] { return id < 0 ? QCoreApplication::translate("Store", "Piktogram") : Pikto_Source(folder, id); };
    // Read_Store returns no bytes for a record without chunks; here that becomes an error.
    if (png.isEmpty())
        Fail(QCoreApplication::translate("Store", "%1 nie ma danych obrazka PNG.").arg(what()));
    png_image image;
    // libpng wants the structure zeroed, with its version set, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // The simplified API catches libpng's errors itself: no longjmp crosses our frames.
    if (!png_image_begin_read_from_memory(&image, png.data(), static_cast<png_size_t>(png.size())))
        Fail(QCoreApplication::translate("Store", "%1 nie jest poprawnym obrazkiem PNG.").arg(what()));
    // Needed only from here on: when the first call fails, libpng frees its state itself.
    Png_Image_Guard guard{&image};
    // Bounds the pixel memory: 4096 x 4096 pixels of 4 bytes are 64 MiB.
    if (image.width > Max_Pikto_Side || image.height > Max_Pikto_Side)
        Fail(QCoreApplication::translate("Store", "%1 ma %2 x %3 pikseli, więcej niż %4 x %4.")
                 .arg(what())
                 .arg(image.width)
                 .arg(image.height)
                 .arg(Max_Pikto_Side));

    // QImage's ARGB32 is a 32-bit word per pixel: B, G, R, A in memory on little-endian.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage result(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
    // QImage reports a failed allocation by being null, not by throwing.
    if (result.isNull())
        Fail(QCoreApplication::translate("Store", "Brak pamięci na obrazek %1 x %2 pikseli (%3).").arg(image.width).arg(image.height).arg(what()));
    // Rows are spaced as QImage lays them out; the stride counts components, which are single
    // bytes in this format. No background is given because the alpha channel is kept, and no
    // colour map because the format has none.
    if (!png_image_finish_read(&image, nullptr, result.bits(), static_cast<png_int_32>(result.bytesPerLine()),
                               nullptr))
        Fail(QCoreApplication::translate("Store", "%1 ma uszkodzone dane obrazka PNG.").arg(what()));
    return result;
}

// Affects only the files of the calling thread.
void Close_Pikto_Store()
{
    Open_Store().Close();
}

QString Pikto_Source(const QString &folder, int id)
{
    return QCoreApplication::translate("Store", "Piktogram nr %1 z pliku %2").arg(id).arg(Shown(folder + QLatin1String(Data_File_Name)));
}

// `name` is filled before decoding, so it is set even when the picture turns out damaged. A
// decoding error leaves the store files open, since only a failed read closes them.
QImage Load_Pikto(const QString &folder, int id, QString *name)
{
    return Decode_Png(Read_Pikto_Data(folder, id, name), folder, id);
}

} // namespace rytm
