# SPDX-License-Identifier: GPL-3.0-or-later
# Compiling less: ccache in front of the compiler when it is installed, and the Qt,
# standard and test framework headers compiled once per build instead of once per file.
#   RYTM_CCACHE=OFF   compile without ccache even when it is there
#   RYTM_PCH=OFF      no precompiled headers (every file then parses what it includes,
#                     which also shows an include that a file forgot)
option(RYTM_CCACHE "Compile through ccache when it is installed" ON)
option(RYTM_PCH "Precompile the Qt, standard and test framework headers" ON)

# ccache must not take a precompiled header's macros and time stamps for a change of
# the sources, or it would cache nothing that uses one.
set(rytm_ccache_sloppiness pch_defines,time_macros,include_file_mtime,include_file_ctime)
# A launcher given as plain `ccache` gets the same setting.
if(RYTM_CCACHE AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$"))
    find_program(RYTM_CCACHE_PROGRAM ccache)
    if(RYTM_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${rytm_ccache_sloppiness} ${RYTM_CCACHE_PROGRAM})
    endif()
endif()

# What most files of the core library include: the program, its tools and the benchmarks
# use this one header as it is (their flags match the library's), the test program makes
# its own with the test frameworks added.
set(RYTM_PCH_HEADERS
    <QApplication> <QButtonGroup> <QCheckBox> <QDir> <QFile> <QFileInfo> <QGroupBox>
    <QImage> <QLabel> <QListWidget> <QMessageBox> <QPainter> <QPointer> <QScreen>
    <QScrollBar> <QString> <QThread> <QTimer> <QWidget>
    <algorithm> <array> <cstdint> <functional> <future> <memory> <string> <string_view> <vector>)

# The core library's precompiled header for `target`, whose flags match the library's.
function(rytm_reuse_precompiled_headers target)
    if(RYTM_PCH)
        target_precompile_headers(${target} REUSE_FROM rytmownik_core)
    endif()
endfunction()
