// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the pictogram store (E.bt and D.bb) from a folder of PNG files and a table.
//
//   make_store <png-folder> <table.tsv> <out-folder>
//
// The table is UTF-8, one pictogram per line: id, PNG file name and Polish name,
// separated by tabs. Empty lines and lines starting with '#' are skipped.
#include "assets/errors.h"
#include "assets/store_writer.h"
#include "assets/uPNG.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// Loads the whole table into memory, builds both store files from it and only then writes them, so
// a bad row stops the run before Write_Store is called. Problems found while reading are thrown
// through Fail and caught once in main, which prints the message and returns 1. A wrong argument
// count returns 2 instead.
constexpr int Table_Columns = 3;

[[noreturn]] void Fail(const QString &message)
{
    throw rytm::Error(message.toStdString());
}

std::vector<rytm::Store_Entry> Read_Table(const QString &png_folder, const QString &table_path)
{
    QFile table(table_path);
    if (!table.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Cannot open the table %1: %2.").arg(table_path, table.errorString()));
    const QDir pngs(png_folder);
    std::vector<rytm::Store_Entry> entries;
    int line_number = 0;
    // The count includes skipped lines, so the number in a message matches the one an editor
    // shows. A final newline yields one last empty piece, which is skipped below.
    for (const QByteArray &raw : table.readAll().split('\n')) {
        ++line_number;
        QString line = QString::fromUtf8(raw);
        // Splitting at '\n' leaves the '\r' of a CRLF file in place; it would end up in the name
        // and keep blank lines from being empty.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(table_path).arg(line_number);
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Empty fields count, so "7", tab, tab, "x" passes here, while a tab inside the name makes
        // four fields and is refused.
        if (fields.size() != Table_Columns)
            Fail(QStringLiteral("%1: expected id, PNG file and name separated by tabs.").arg(where));
        bool ok = false;
        rytm::Store_Entry entry;
        // Spaces around the id are allowed. Text that is empty, not a number or too large for an
        // int clears ok; "-1" parses and is refused by the sign test.
        entry.Id = fields[0].trimmed().toInt(&ok);
        if (!ok || entry.Id < 0)
            Fail(QStringLiteral("%1: the id \"%2\" is not a number of 0 or more.").arg(where, fields[0]));
        QFile png(pngs.filePath(fields[1]));
        if (!png.open(QIODevice::ReadOnly))
            Fail(QStringLiteral("%1: cannot open %2: %3.").arg(where, png.fileName(), png.errorString()));
        entry.Png = png.readAll();
        // The decoded picture is dropped; the entry keeps the PNG bytes as read. Fail inside the
        // handler leaves this try block and reaches main, now with the table line and file name
        // added.
        try {
            // Refuse now what the game would refuse later.
            rytm::Decode_Png(entry.Png);
        } catch (const rytm::Error &e) {
            Fail(QStringLiteral("%1: %2 %3").arg(where, png.fileName(), QString::fromStdString(e.what())));
        }
        entry.Name = fields[2];
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as the first argument, so three operands make four.
    if (args.size() != 4) {
        std::fputs("usage: make_store <png-folder> <table.tsv> <out-folder>\n", stderr);
        return 2;
    }
    try {
        const rytm::Store_Files files = rytm::Build_Store(Read_Table(args[1], args[2]));
        rytm::Write_Store(args[3], files);
        std::printf("%s: %lld index records, %lld data records\n", qPrintable(args[3]),
                    static_cast<long long>(files.Index.size() / rytm::Index_Record_Size),
                    static_cast<long long>(files.Data.size() / rytm::Chunk_Record_Size));
    } catch (const rytm::Error &e) {
        std::fprintf(stderr, "make_store: %s\n", e.what());
        return 1;
    }
    return 0;
}
