# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of what cmake/Install.cmake lays out, under /usr:
#   cpack -G DEB   (in the build folder; scripts/package does it in Release)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rytmownik)
set(CPACK_PACKAGE_VENDOR "Rytmownik developers")
set(CPACK_PACKAGE_CONTACT "Rytmownik developers <rytmownik@example.org>" CACHE STRING
    "Maintainer of the Debian package: name <e-mail>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${RYTM_PUBLIC_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game for children about repeating patterns")
set(CPACK_PACKAGE_DESCRIPTION
    "A child uncovers places of a border built by repeating one short pattern of\n"
    "pictograms (fruit, vegetables, animals, a boy and a girl), works out the rule\n"
    "and answers which pictogram stands at a covered place. The fewer places\n"
    "uncovered, the better the score. Seven levels, a warm-up and a scored game.\n"
    "The user interface is in Polish.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries linked (Qt, libpng, libpulse, libsndfile, libsamplerate) come from
# dpkg-shlibdeps, under the names and versions of the release the package is built on;
# the fonts the window is drawn with and Qt's Wayland plugin (loaded, not linked: the game
# runs as a Wayland client where the desktop is Wayland) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation, qt6-wayland")

# `package_source` packs the tree without build output and version control.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/build-[^/]*/")

include(CPack)
