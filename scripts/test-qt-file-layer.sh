#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

# Builds Zendrel on its Qt file layer (ZENDREL_FILE_LAYER=qt, which cmake/platform.cmake
# chooses for systems without POSIX) into build-qt-file-layer/ with warnings as errors,
# checks that layer's files with clang-tidy (which the usual build never compiles), and runs
# every test there. With ccache installed, whatever the two file layers share comes from the
# cache when build/ has filled it, or fills it for that build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh ccache clang-tidy
build_dir=build-qt-file-layer
BUILD_DIR=$build_dir scripts/build.sh -DZENDREL_WARNINGS_AS_ERRORS=ON -DZENDREL_FILE_LAYER=qt
clang-tidy -p $build_dir --quiet --header-filter "^$PWD/wave/" wave/*_qt.cpp \
    >$build_dir/tidy.log 2>&1 ||
    { grep -E 'error:|warning:' $build_dir/tidy.log | head -50; echo "FAIL: clang-tidy" >&2; exit 1; }
echo "clang-tidy found nothing in the Qt file layer."
ctest --test-dir $build_dir --output-on-failure --timeout 300
