#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

# Checks that the Windows files of the last commit are reproducible: builds them once more
# from a clone of the commit in another folder, later, under another time zone and umask,
# without ccache, and compares plim.exe, the installer, the MSI and the zip with those of
# build-windows/ (made by scripts/package-windows.sh from the same commit), byte for byte.
# Prints both checksums of each file side by side; where two differ, diffoscope shows how.
# Run as root, after scripts/package-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build-windows/package.env ]] || { echo "No Windows build: run scripts/package-windows.sh." >&2; exit 1; }
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "The tree differs from its last commit: commit, make the packages, then check." >&2
    exit 1
fi
source build-windows/package.env

again=$(mktemp -d /var/tmp/zendrel-rebuild.XXXXXX)
trap 'rm -rf "$again"' EXIT
git clone -q --no-hardlinks . "$again/source"
echo "Building the commit again in $again/source (about 3 minutes)." >&2
(umask 0077 && cd "$again/source" &&
    TZ=Pacific/Kiritimati CCACHE_DISABLE=1 scripts/package-windows.sh --packages-only) \
    >"$again/build.log" 2>&1 || { tail -n 30 "$again/build.log" >&2; echo "FAIL: the rebuild" >&2; exit 1; }

differ=0
printf '%-28s %-64s %s\n' file "build-windows/" "rebuilt"
for file in packaging/windows/stage/plim.exe "$package.exe" "$package.msi" "$package.zip"; do
    first=$(sha256sum <"build-windows/$file" | cut -d' ' -f1)
    second=$(sha256sum <"$again/source/build-windows/$file" | cut -d' ' -f1)
    printf '%-28s %s %s\n' "$(basename "$file")" "$first" "$([[ $first == "$second" ]] && echo same || echo "$second")"
    if [[ $first != "$second" ]]; then
        differ=1
        scripts/install-deps.sh diffoscope
        diffoscope --text - --max-report-size 200000 "build-windows/$file" \
            "$again/source/build-windows/$file" || true
    fi
done
[[ $differ == 0 ]] || { echo "FAIL: the rebuild differs" >&2; exit 1; }
echo "The rebuild in another folder gave the same plim.exe, installer, MSI and zip."
