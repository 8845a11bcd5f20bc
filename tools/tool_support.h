// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the artwork generators in tools/: failing loudly, reading the
// group lists, and writing PNG files that come out byte for byte the same on every run.
#pragma once

#include "patterns/level_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace rytm::tools {

[[noreturn]] inline void Fail(const QString &message)
{
    std::fprintf(stderr, "error: %s\n", qPrintable(message));
    std::exit(1);
}

// The generators draw with fonts but need no screen.
inline void Use_Offscreen_Platform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The pictogram ids of group g, parsed from the fixed-width fields of its list item.
inline std::vector<int> Group_Ids(int g)
{
    const std::string_view item = Tab_Group_Items[static_cast<size_t>(g)];
    std::vector<int> ids;
    for (size_t at = 0; at + Group_Field_Width <= item.size(); at += Group_Field_Width)
        ids.push_back(QString::fromLatin1(item.substr(at, Group_Field_Width)).trimmed().toInt());
    return ids;
}

// PNG without text chunks or physical size, at the strongest compression: the same image
// always gives the same bytes, so regenerating leaves git clean.
inline void Save_Png(const QImage &image, const QString &path)
{
    QImage clean = image;
    clean.setDotsPerMeterX(0);
    clean.setDotsPerMeterY(0);
    for (const QString &key : clean.textKeys())
        clean.setText(key, QString());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    writer.setCompression(100); // Qt's scale: 100 is zlib's strongest
    if (!writer.write(clean))
        Fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

} // namespace rytm::tools
