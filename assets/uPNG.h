// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace rytm {

// The pictogram store: E.bt, an index of fixed 56-byte records (record k describes
// pictogram k), and D.bb, 257-byte records that each carry up to 255 bytes of PNG data.
// All integers are little-endian.
inline constexpr int Index_Record_Size = 56;
inline constexpr int Chunk_Record_Size = 257;
inline constexpr int Chunk_Payload_Max = 255;
inline constexpr int Name_Text_Size = 42;
inline constexpr const char *Index_File_Name = "E.bt";
inline constexpr const char *Data_File_Name = "D.bb";

// Limits that keep a damaged or hostile store from exhausting memory: the PNG data of
// one pictogram, and the side of the decoded picture (pictograms are about 80 pixels).
inline constexpr std::int64_t Max_Pikto_Bytes = 8 * 1024 * 1024;
inline constexpr int Max_Pikto_Side = 4096;

struct R_Pikto_Index {
    std::int32_t First_Chunk = 0;
    std::int32_t Chunk_Count = 0;
    std::uint8_t Name_Length = 0;
    std::array<char, Name_Text_Size> Name_Text{};
};

// Field layout of one E.bt record; bytes 8..12 are reserved and not read.
R_Pikto_Index Parse_Index_Record(std::span<const char, Index_Record_Size> record);

// The name line of an index record: the text from its third character up to (not
// including) the first carriage return; empty when there is no carriage return.
QString Pikto_Name(QByteArrayView name_text);
QString Pikto_Name(const R_Pikto_Index &index);

// Appends the payload of one D.bb record (byte 1 is its length; byte 0 is not read).
void Append_Chunk_Payload(std::span<const char, Chunk_Record_Size> record, QByteArray &data);

// The raw PNG bytes of pictogram `id`; `name` (when given) receives its name as soon
// as the index record is read. Throws rytm::Error.
QByteArray Read_Pikto_Data(const QString &folder, int id, QString *name = nullptr);

// Decodes a whole PNG file held in memory with libpng. Throws rytm::Error; its message
// names pictogram `id` of the store in `folder` when an id is given.
QImage Decode_Png(QByteArrayView png, const QString &folder = {}, int id = -1);

// How the messages of Load_Pikto name pictogram `id` of the store in `folder`.
QString Pikto_Source(const QString &folder, int id);

// The store files stay open between requests; before each request their paths are
// checked against the open files (device, inode, size, times), so a store replaced on
// disk is opened afresh. A rewrite in place that keeps the size within one tick of the
// file system's clock can go unseen; this closes the files so the next request reopens.
void Close_Pikto_Store();

// Reads pictogram `id` from the store in `folder` (ending with '/') and returns it as
// an ARGB32 image the caller owns. Throws rytm::Error with a readable message.
QImage Load_Pikto(const QString &folder, int id, QString *name = nullptr);

} // namespace rytm
