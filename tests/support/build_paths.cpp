// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_paths.h"

namespace rytm {

// Returns the two folders from path macros set at build time.
QString Source_Dir()
{
    return QStringLiteral(RYTM_SOURCE_DIR);
}

QString Runtime_Dir()
{
    return QStringLiteral(RYTM_RUNTIME_DIR);
}

} // namespace rytm
