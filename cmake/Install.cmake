# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out under the prefix:
#   lib/rytmownik/            the program with Base/, Sound/ and Work/ beside it, since it
#                             finds its data next to its own executable;
#   bin/rytmownik             a relative symlink to it: the program's folder is where the
#                             link resolves, so it works from any prefix or unpacked tree;
#   share/applications, share/icons/hicolor, share/metainfo   desktop integration;
#   share/doc/rytmownik/      copyright and licences.
include(GNUInstallDirs)
# Named after the package, as Debian looks for the copyright there.
set(rytm_docdir ${CMAKE_INSTALL_DATADIR}/doc/rytmownik)

set(RYTM_APP_ID pl.rytmownik.rytmownik)
set(RYTM_INSTALL_APPDIR lib/rytmownik CACHE STRING
    "Folder of the program and its data folders, relative to the install prefix")
set(RYTM_PUBLIC_URL https://example.org/rytmownik CACHE STRING
    "Public home page of the game; the AppStream screenshot is published there as screenshot.png")

# The launcher link is computed between two folders under the same prefix.
foreach(dir RYTM_INSTALL_APPDIR CMAKE_INSTALL_BINDIR CMAKE_INSTALL_DATADIR)
    if(IS_ABSOLUTE "${${dir}}")
        message(FATAL_ERROR "${dir} must be relative to the install prefix: ${${dir}}")
    endif()
endforeach()

install(TARGETS rytmownik RUNTIME DESTINATION ${RYTM_INSTALL_APPDIR})
# The folders are laid out even when empty (Work/ usually is); the placeholders that keep
# them in git stay out.
install(DIRECTORY data/Base data/Sound data/Work
    DESTINATION ${RYTM_INSTALL_APPDIR}
    PATTERN .gitkeep EXCLUDE)

file(RELATIVE_PATH rytm_launcher_target /${CMAKE_INSTALL_BINDIR} /${RYTM_INSTALL_APPDIR}/rytmownik)
set(rytm_launcher ${CMAKE_BINARY_DIR}/launcher/rytmownik)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${rytm_launcher_target} ${rytm_launcher} SYMBOLIC)
install(FILES ${rytm_launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES packaging/${RYTM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${RYTM_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${RYTM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${RYTM_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Whichever square icons the artwork has, each in its hicolor size folder.
file(GLOB rytm_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/icon_*.png)
foreach(icon ${rytm_icons})
    if(icon MATCHES "/icon_([0-9]+)\\.png$")
        set(size ${CMAKE_MATCH_1})
        install(FILES ${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${RYTM_APP_ID}.png)
    endif()
endforeach()
if(NOT rytm_icons)
    message(WARNING "No assets/art/icon_*.png: the menu entry will have no icon")
endif()

# The copyright file points to the credits of the shipped pictures and sounds and to the
# licence texts beside it.
install(FILES packaging/copyright COPYING art/CREDITS.md DESTINATION ${rytm_docdir})
install(DIRECTORY art/licenses DESTINATION ${rytm_docdir})

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
