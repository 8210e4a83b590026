# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

# The folders of C++ that this project writes, the one list that CMake, the scripts and the
# checks read.
#
# ZENDREL_MODULES: the program's modules, in the order they are added (each links only
# those before it). Their sources hold the texts to translate.
set(ZENDREL_MODULES ui dialer unit_conv calendar wave app)
# ZENDREL_TOOL_FOLDERS: the rest of the project's own C++ that the static checks read.
set(ZENDREL_TOOL_FOLDERS tools packaging fuzz)

# A script reads a list with `cmake -D LIST=ZENDREL_MODULES -P cmake/modules.cmake`, which
# prints its folders on one line, separated by blanks.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT LIST MATCHES "^ZENDREL_(MODULES|TOOL_FOLDERS)$")
        message(FATAL_ERROR "LIST is ZENDREL_MODULES or ZENDREL_TOOL_FOLDERS")
    endif()
    list(JOIN ${LIST} " " folders)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${folders}")
endif()
