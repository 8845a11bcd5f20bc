// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pictograms of the store, kept while the store files stay as they were.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>

namespace rytm {

// Answers a pictogram request like Load_Pikto, but decodes each pictogram only once
// while neither store file has changed. Every request still looks at both files, so a
// store that is gone or damaged fails exactly as a fresh read would.
class Pictogram_Cache {
public:
    // The pictogram `id` of the store in `folder` (ending with '/'). Throws rytm::Error.
    QImage Get(const QString &folder, int id);
    int Size() const { return static_cast<int>(Pictures.size()); }

private:
    struct Stamp {
        std::int64_t Index_Size = -1, Data_Size = -1;
        std::int64_t Index_Time = 0, Data_Time = 0;
        std::uint64_t Index_Node = 0, Data_Node = 0;
        bool operator==(const Stamp &) const = default;
    };
    static bool Read_Stamp(const QString &folder, Stamp &stamp);

    QString Folder;
    Stamp Files;
    QHash<int, QImage> Pictures;
};

} // namespace rytm
