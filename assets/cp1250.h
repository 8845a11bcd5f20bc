// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace rytm {

// Windows-1250, the 8-bit code page of Polish text in the pictogram store. Our own
// table, because Qt's converters may lack it (builds without ICU).
QString Decode_Cp1250(QByteArrayView bytes);
// Characters the code page has no byte for become '?'.
QByteArray Encode_Cp1250(QStringView text);

} // namespace rytm
