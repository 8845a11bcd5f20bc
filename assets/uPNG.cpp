// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/uPNG.h"

#include "assets/cp1250.h"
#include "assets/errors.h"

#include <QFile>
#include <QFileInfo>

#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace rytm {

namespace {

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

QString Native(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Opens one store file read-only; says which file and why when it cannot.
void Open_Store_File(QFile &file, const QString &folder, const char *file_name)
{
    file.setFileName(folder + QLatin1String(file_name));
    if (!QFileInfo(folder).isDir())
        Fail(QStringLiteral("The pictogram folder %1 does not exist.").arg(Native(folder)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        Fail(QStringLiteral("Cannot open the pictogram file %1: %2.").arg(Native(file.fileName()), file.errorString()));
}

void Read_Exactly(QFile &file, std::int64_t at, char *into, std::int64_t size)
{
    if (!file.seek(at) || file.read(into, size) != size)
        Fail(QStringLiteral("Cannot read the pictogram file %1: %2.").arg(Native(file.fileName()), file.errorString()));
}

// Frees the libpng decoder state on every way out.
struct Png_Image_Guard {
    png_image *image;
    ~Png_Image_Guard() { png_image_free(image); }
};

} // namespace

R_Pikto_Index Parse_Index_Record(std::span<const char, Index_Record_Size> record)
{
    R_Pikto_Index index;
    index.First_Chunk = Read_Le32(record.data() + Index_First_Chunk_At);
    index.Chunk_Count = Read_Le32(record.data() + Index_Chunk_Count_At);
    index.Name_Length = static_cast<std::uint8_t>(record[Index_Name_Length_At]);
    std::memcpy(index.Name_Text.data(), record.data() + Index_Name_Text_At, Name_Text_Size);
    return index;
}

QString Pikto_Name(QByteArrayView name_text)
{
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
    const int length = static_cast<std::uint8_t>(record[Chunk_Length_At]);
    data.append(record.data() + Chunk_Payload_At, length);
}

QByteArray Read_Pikto_Data(const QString &folder, int id, QString *name)
{
    QFile index_file;
    QFile data_file;
    Open_Store_File(index_file, folder, Index_File_Name);
    Open_Store_File(data_file, folder, Data_File_Name);

    const std::int64_t index_records = index_file.size() / Index_Record_Size;
    if (id < 0 || id >= index_records)
        Fail(QStringLiteral("Pictogram %1 is not in the index %2 (%3 records).")
                 .arg(id)
                 .arg(Native(index_file.fileName()))
                 .arg(index_records));
    std::array<char, Index_Record_Size> record;
    Read_Exactly(index_file, std::int64_t{id} * Index_Record_Size, record.data(), Index_Record_Size);
    const R_Pikto_Index index = Parse_Index_Record(record);
    if (name)
        *name = Pikto_Name(index);

    QByteArray data;
    if (index.Chunk_Count <= 0)
        return data;  // no data: the decoder says so
    if (index.First_Chunk < 0)
        Fail(QStringLiteral("Pictogram %1 has a negative first chunk (%2).").arg(id).arg(index.First_Chunk));
    if (std::int64_t{index.Chunk_Count} * Chunk_Payload_Max > Max_Pikto_Bytes)
        Fail(QStringLiteral("Pictogram %1 claims %2 chunks, more than a pictogram can hold.")
                 .arg(id)
                 .arg(index.Chunk_Count));
    const std::int64_t data_records = data_file.size() / Chunk_Record_Size;
    const std::int64_t end = std::int64_t{index.First_Chunk} + index.Chunk_Count;
    if (end > data_records)
        Fail(QStringLiteral("Pictogram %1 needs chunks %2 to %3, but %4 has %5 records.")
                 .arg(id)
                 .arg(index.First_Chunk)
                 .arg(end - 1)
                 .arg(Native(data_file.fileName()))
                 .arg(data_records));

    data.reserve(static_cast<qsizetype>(index.Chunk_Count) * Chunk_Payload_Max);
    std::array<char, Chunk_Read_Block * Chunk_Record_Size> block;
    for (std::int64_t at = index.First_Chunk; at < end;) {
        const std::int64_t count = std::min<std::int64_t>(Chunk_Read_Block, end - at);
        Read_Exactly(data_file, at * Chunk_Record_Size, block.data(), count * Chunk_Record_Size);
        for (std::int64_t k = 0; k < count; ++k)
            Append_Chunk_Payload(std::span<const char, Chunk_Record_Size>(block.data() + k * Chunk_Record_Size,
                                                                          Chunk_Record_Size),
                                 data);
        at += count;
    }
    return data;
}

QImage Decode_Png(QByteArrayView png)
{
    if (png.isEmpty())
        Fail(QStringLiteral("The pictogram has no PNG data."));
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // The simplified API catches libpng's errors itself: no longjmp crosses our frames.
    if (!png_image_begin_read_from_memory(&image, png.data(), static_cast<png_size_t>(png.size())))
        Fail(QStringLiteral("The pictogram is not a readable PNG image: %1.").arg(QString::fromUtf8(image.message)));
    Png_Image_Guard guard{&image};
    if (image.width > Max_Pikto_Side || image.height > Max_Pikto_Side)
        Fail(QStringLiteral("The pictogram is %1 x %2 pixels, larger than %3 x %3.")
                 .arg(image.width)
                 .arg(image.height)
                 .arg(Max_Pikto_Side));

    // QImage's ARGB32 is a 32-bit word per pixel: B, G, R, A in memory on little-endian.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage result(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
    if (result.isNull())
        Fail(QStringLiteral("Not enough memory for a pictogram of %1 x %2 pixels.").arg(image.width).arg(image.height));
    if (!png_image_finish_read(&image, nullptr, result.bits(), static_cast<png_int_32>(result.bytesPerLine()),
                               nullptr))
        Fail(QStringLiteral("The pictogram's PNG data is damaged: %1.").arg(QString::fromUtf8(image.message)));
    return result;
}

QImage Load_Pikto(const QString &folder, int id, QString *name)
{
    return Decode_Png(Read_Pikto_Data(folder, id, name));
}

} // namespace rytm
