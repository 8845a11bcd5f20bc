// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/store_writer.h"

#include "assets/cp1250.h"
#include "assets/errors.h"
#include "assets/uPNG.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace rytm {

namespace {

// Builds a pictogram store in memory, then puts it on disk. Build_Store walks the entries in id
// order and grows the index and the chunk data side by side, so an index record can point at the
// chunks appended right after it. Write_Store saves the finished bytes, and failures on either
// path leave as an Error exception.
constexpr char Name_Lead[] = "  ";
constexpr char Name_End = '\r';
constexpr int Name_Length_At = 13;
constexpr int Name_Text_At = 14;
constexpr int Chunk_Length_At = 1;

// Shifting an unsigned copy keeps negative values well defined; 258 becomes the bytes 2, 1, 0, 0.
// The array must already reach at + 3.
void Put_Le32(QByteArray &bytes, int at, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

[[noreturn]] void Fail(const QString &message)
{
    throw Error(message.toStdString());
}

void Write_File(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile replaces the old file only at commit, so a failed or short write leaves it
    // untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(QStringLiteral("Cannot write %1: %2.").arg(path, file.errorString()));
}

} // namespace

QByteArray Name_Text_For(const QString &name)
{
    // sizeof counts the closing null, hence the inner - 1: 42 - 2 - 1 leaves 39 encoded bytes for
    // the name.
    const qsizetype room = Name_Text_Size - qsizetype(sizeof Name_Lead - 1) - 1;
    return QByteArray(Name_Lead) + Encode_Cp1250(name).left(room) + Name_End;
}

QByteArray Make_Index_Record(std::int32_t first_chunk, std::int32_t chunk_count, QByteArrayView name_text,
                             char reserved)
{
    QByteArray record(Index_Record_Size, reserved);
    Put_Le32(record, 0, first_chunk);
    Put_Le32(record, 4, chunk_count);
    const qsizetype length = std::min<qsizetype>(name_text.size(), Name_Text_Size);
    record[Name_Length_At] = static_cast<char>(length);
    // Cleared first, so that a short name is not followed by reserved bytes.
    std::fill(record.begin() + Name_Text_At, record.end(), 0);
    std::copy_n(name_text.begin(), length, record.begin() + Name_Text_At);
    return record;
}

QByteArray Make_Chunk_Record(QByteArrayView payload, char reserved)
{
    QByteArray record(Chunk_Record_Size, 0);
    record[0] = reserved;
    const qsizetype length = std::min<qsizetype>(payload.size(), Chunk_Payload_Max);
    record[Chunk_Length_At] = static_cast<char>(length);
    std::copy_n(payload.begin(), length, record.begin() + Chunk_Length_At + 1);
    return record;
}

Store_Files Build_Store(std::vector<Store_Entry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const Store_Entry &a, const Store_Entry &b) { return a.Id < b.Id; });
    Store_Files files;
    std::int32_t chunks = 0;
    int next_id = 0;
    for (const Store_Entry &entry : entries) {
        // After sorting, a repeat follows its twin: with ids 3, 3 the second meets next_id 4.
        if (entry.Id < next_id)
            Fail(entry.Id < 0 ? QStringLiteral("Pictogram id %1 is negative.").arg(entry.Id)
                              : QStringLiteral("Pictogram id %1 appears twice.").arg(entry.Id));
        // A record's position is its id, so ids 0 and 3 need empty records 1 and 2 between them.
        for (; next_id < entry.Id; ++next_id)
            files.Index += Make_Index_Record(0, 0, {});
        const qsizetype size = entry.Png.size();
        // Rounds up: 600 bytes give 854 / 255 = 3 chunks, of 255, 255 and 90 bytes.
        const auto count = static_cast<std::int32_t>((size + Chunk_Payload_Max - 1) / Chunk_Payload_Max);
        files.Index += Make_Index_Record(count > 0 ? chunks : 0, count, Name_Text_For(entry.Name));
        for (qsizetype at = 0; at < size; at += Chunk_Payload_Max)
            files.Data += Make_Chunk_Record(QByteArrayView(entry.Png).sliced(at, std::min<qsizetype>(Chunk_Payload_Max, size - at)));
        chunks += count;
        next_id = entry.Id + 1;
    }
    return files;
}

void Write_Store(const QString &folder, const Store_Files &files)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        Fail(QStringLiteral("Cannot create the folder %1.").arg(folder));
    const QDir dir(folder);
    Write_File(dir.filePath(QLatin1String(Index_File_Name)), files.Index);
    Write_File(dir.filePath(QLatin1String(Data_File_Name)), files.Data);
}

} // namespace rytm
