// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace rytm {

// One pictogram to store: its id (index record number), PNG bytes and Polish name.
struct Store_Entry {
    int Id = 0;
    QByteArray Png;
    QString Name;
};

// The two files of a pictogram store, as bytes.
struct Store_Files {
    QByteArray Index;  // E.bt
    QByteArray Data;   // D.bb
};

// The name field as the reader expects it: two spaces, the name in Windows-1250 and a
// carriage return; a name too long for the field is shortened so the return still fits.
QByteArray Name_Text_For(const QString &name);

// One raw index record and one raw chunk record; `reserved` fills the bytes the reader
// ignores (tests use it to show they stay ignored).
QByteArray Make_Index_Record(std::int32_t first_chunk, std::int32_t chunk_count, QByteArrayView name_text,
                             char reserved = 0);
QByteArray Make_Chunk_Record(QByteArrayView payload, char reserved = 0);

// Lays out a store: one index record for every id from 0 to the largest (ids without an
// entry get an empty record), the PNG data in chunks of 255 bytes, in increasing id order.
// The same entries always give the same bytes. Throws rytm::Error for a negative or
// repeated id.
Store_Files Build_Store(std::vector<Store_Entry> entries);

// Writes E.bt and D.bb into `folder` (created when missing). Throws rytm::Error.
void Write_Store(const QString &folder, const Store_Files &files);

} // namespace rytm
