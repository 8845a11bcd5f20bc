// SPDX-License-Identifier: GPL-3.0-or-later
// Folders of the checkout and of the build, for tests and benchmarks. Only build_paths.cpp
// is compiled with them: an absolute path in the flags of every file would keep the
// compiler cache from sharing their objects between checkouts in different folders.
#pragma once

#include <QString>

namespace rytm {

// The root of the checkout, without a trailing slash.
QString Source_Dir();
// bin/ of the build: the program and its data folders Base/, Sound/ and Work/.
QString Runtime_Dir();

} // namespace rytm
