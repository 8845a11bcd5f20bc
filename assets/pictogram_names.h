// SPDX-License-Identifier: GPL-3.0-or-later
// The pictograms' names for a screen reader in the language in use. The store holds the
// Polish names; the others come from a table built into the program.
#pragma once

#include <QString>

namespace rytm {

// The name of pictogram `id`: `polish` (the store's name) when the game speaks Polish or
// the table has no row for the id.
QString Pictogram_Name_In_Language(int id, const QString &polish);

} // namespace rytm
