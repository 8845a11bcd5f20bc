// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pictograms of the store, kept while the store files stay as they were.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>

namespace rytm {

// Answers pictogram requests like Load_Pikto, but decodes each pictogram only once
// while neither store file has changed. A drawing looks at both files once (Check)
// before its pictures, so a store that is gone or damaged fails exactly as a fresh
// read would, and one that was rewritten is read anew.
class Pictogram_Cache {
public:
    // Looks at the store files in `folder` (ending with '/'); what was decoded from
    // other files than these is forgotten.
    void Check(const QString &folder);
    // The pictogram `id`, decoded before or read now. Throws rytm::Error.
    QImage Get(const QString &folder, int id);
    // The name the store gives pictogram `id`; empty when it has none or cannot be
    // read. Never throws: a name is only told, a failure shows where the picture is drawn.
    QString Name(const QString &folder, int id);
    int Size() const { return static_cast<int>(Pictures.size()); }

private:
    struct Stamp {
        std::int64_t Index_Size = -1, Data_Size = -1;
        std::int64_t Index_Time = 0, Data_Time = 0;
        std::uint64_t Index_Node = 0, Data_Node = 0;
        bool operator==(const Stamp &) const = default;
    };
    static bool Read_Stamp(const QString &folder, Stamp &stamp);
    void Keep_Name(int id, const QString &name);

    QString Folder;
    bool Found = false; // both files were there at the last check
    Stamp Files;
    QHash<int, QImage> Pictures;
    QHash<int, QString> Names; // kept apart: a name is small and outlives the pictures' limit
};

} // namespace rytm
