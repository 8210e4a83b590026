#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

# Makes Windows Zendrel on Debian, as root: builds Qt for Windows once (kept in
# /var/cache/zendrel/), cross-builds Zendrel into build-windows/ with warnings as errors,
# runs every test there under Wine, then makes the installer, the MSI and the portable zip
# (build-windows/Zendrel-VERSION-win64.exe, .msi and .zip) and checks them in new Wine
# prefixes (scripts/check-windows-installer.sh). With --packages-only it builds only what
# the packages hold and makes them, without tests or checks.
# Every date in the packages is the last commit's (SOURCE_DATE_EPOCH) and no build folder
# is written into them, so that the same commit gives the same files anywhere, any time
# (scripts/check-windows-reproducible.sh rebuilds and compares).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 nsis wixl msitools faketime \
    python3-pefile ccache x11-utils
qt=$(scripts/build-qt-windows.sh | tail -n 1)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# What a build at another commit's time made carries that time (the resources built into
# plim.exe): made anew.
made_at=build-windows/source-date-epoch
if [[ -f build-windows/build.ninja && $(cat "$made_at" 2>/dev/null) != "$SOURCE_DATE_EPOCH" ]]; then
    cmake --build build-windows --target clean
fi
mkdir -p build-windows
echo "$SOURCE_DATE_EPOCH" >"$made_at"
options=(-DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_BUILD_TYPE=Release
    -DZENDREL_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD/=")
if [[ ${1:-} == --packages-only ]]; then
    cmake -S . -B build-windows -G Ninja -DZENDREL_BUILD_TESTS=OFF "${options[@]}"
    cmake --build build-windows --target windows-packages
    exit 0
fi
BUILD_DIR=build-windows scripts/build.sh -DZENDREL_BUILD_TESTS=ON "${options[@]}"
scripts/test-windows.sh
cmake --build build-windows --target windows-packages
source build-windows/package.env
scripts/check-windows-installer.sh "build-windows/$package"
