# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

# The platform map: the choice of the platform files that the program's code uses is made
# here, once; the other CMake files and the tests read these variables. What else differs on
# Windows is the build's and the package's, not the code's, and keyed on CMake's WIN32:
# app/plim.rc (version record and icon), packaging/windows/ (installer and zip) instead of
# the Debian package, tests/windows/, and cmake/wine.cmake, which runs the tests under Wine.

# ZENDREL_FILE_LAYER: how the wave windows list folders and open files.
#   posix  POSIX calls, file names as bytes, so that names that are not UTF-8 survive
#          (wave/*_posix.cpp). The default where the system is POSIX.
#   qt     Qt's own file access, file names as Unicode text (wave/*_qt.cpp). The default
#          elsewhere (Windows); chosen on Linux too, it is built and tested there.
if(UNIX)
    set(zendrel_default_file_layer posix)
else()
    set(zendrel_default_file_layer qt)
endif()
set(ZENDREL_FILE_LAYER ${zendrel_default_file_layer} CACHE STRING
    "How the wave windows reach files: posix (POSIX systems only) or qt")
set_property(CACHE ZENDREL_FILE_LAYER PROPERTY STRINGS posix qt)
if(NOT ZENDREL_FILE_LAYER MATCHES "^(posix|qt)$")
    message(FATAL_ERROR "ZENDREL_FILE_LAYER is posix or qt, not '${ZENDREL_FILE_LAYER}'")
endif()
if(ZENDREL_FILE_LAYER STREQUAL "posix" AND NOT UNIX)
    message(FATAL_ERROR "The posix file layer needs a POSIX system; this one takes qt")
endif()

# ZENDREL_POSIX_SYSTEM: the system itself is POSIX, whichever file layer is chosen. Names as
# bytes, FIFOs, links and permissions can then be made (by the tests, through POSIX calls).
set(ZENDREL_POSIX_SYSTEM ${UNIX})
