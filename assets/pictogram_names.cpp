// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictogram_names.h"

#include "app/language.h"

#include <QFile>
#include <QHash>

// Q_INIT_RESOURCE declares a function of the global namespace.
static void Register_Pictogram_Names()
{
    // Resources linked in from a static library may not register themselves; this call makes the
    // table's path resolvable before it is opened.
    Q_INIT_RESOURCE(pictogram_names);
}

namespace rytm {

namespace {

// Columns of the table: id, Polish, Ukrainian, English.
constexpr int Column_Id = 0, Column_Ukrainian = 2, Column_English = 3, Columns = 4;

struct R_Names {
    QString Ukrainian;
    QString English;
};

// Returns an empty hash if the resource can't be opened; when an id repeats, its last row wins.
QHash<int, R_Names> Read_Table()
{
    Register_Pictogram_Names();
    QHash<int, R_Names> names;
    QFile file(QStringLiteral(":/names/pictogram_names.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> cells = line.split('\t');
        bool number = false;
        const int id = cells.value(Column_Id).toInt(&number);
        // A row counts only with exactly four cells and a numeric id: "7", tab, "a", tab, "b" has
        // three cells and is skipped.
        if (cells.size() == Columns && number)
            names.insert(id, {QString::fromUtf8(cells[Column_Ukrainian]), QString::fromUtf8(cells[Column_English])});
    }
    return names;
}

} // namespace

QString Pictogram_Name_In_Language(int id, const QString &polish)
{
    const Language language = Current_Language();
    if (language == Language::Polish)
        return polish;
    // Built once, on the first call in a language other than Polish; an empty result is kept too.
    static const QHash<int, R_Names> table = Read_Table();
    const auto row = table.constFind(id);
    if (row == table.constEnd())
        return polish;
    // An empty cell comes back as an empty name, without falling back to Polish.
    return language == Language::Ukrainian ? row->Ukrainian : row->English;
}

} // namespace rytm
