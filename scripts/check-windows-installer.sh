#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

# Checks the Windows packages as Windows users and administrators meet them, each story in
# a new Wine prefix (a machine that never had Zendrel):
# - the installer for every user (/S): into Program Files with exactly the files that
#   plim.exe needs, the Start-menu shortcut and the Add/Remove Programs entry under HKLM;
#   plim.exe started from there with nothing on WINEPATH; run again, it upgrades in place;
#   then for the current user beside it (/CurrentUser); uninstalling that leaves the first
#   whole, and uninstalling the first leaves nothing;
# - the installer for the current user only: into the user's own programs folder, with its
#   shortcut and entry under the user's own registry and nothing under HKLM (Wine runs every
#   user as an administrator, so this is checked by what it writes); then for every user
#   beside it (/AllUsers), whose uninstall leaves the first whole;
# - the MSI through Wine's msiexec: a silent install with the same files, shortcut and
#   Add/Remove Programs name, publisher, version and icon, plim.exe started, a silent
#   uninstall that leaves nothing; then each of the MSI and the installer for every user
#   refused over the other, which would share its folder;
# and that the zip holds the same files.
# Usage: scripts/check-windows-installer.sh build-windows/Zendrel-VERSION-win64 (the
# packages' common name, without .exe, .msi or .zip).
set -euo pipefail
cd "$(dirname "$0")/.."
base=$(realpath "$1")
installer=$base.exe msi=$base.msi zip=$base.zip
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$base")/package.env"

# Without Wine's menu builder, which would copy each shortcut into this machine's own menu
# and record that under HKCU.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected=$(
    printf '%s\n' LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_seh-1.dll \
        libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll plim.exe qt.conf \
        styles/qwindowsvistastyle.dll
    for language in $languages; do echo "translations/qtbase_$language.qm"; done
)
expected=$(LC_ALL=C sort <<<"$expected")
expected_setup=$(LC_ALL=C sort <<<"$expected"$'\nUninstall.exe')

# What the machine holds outside Windows' own folder and the users' temporary folders (an
# NSIS uninstaller leaves its empty working folder there, as on Windows).
snapshot() {
    (cd "$WINEPREFIX/drive_c" &&
        find . \( -path ./windows -o -path './users/*/Temp/*' \) -prune -o -print | sort)
}
new_machine() {
    export WINEPREFIX=$(dirname "$base")/installer-check-$1
    rm -rf "$WINEPREFIX"
    wine wineboot --init
    wineserver -w
    before=$(snapshot)
    echo "== A new Wine prefix: $1"
    # Where each kind of install puts its files and shortcut, in Windows' and in our terms.
    local variable
    for variable in ProgramFiles ProgramData LOCALAPPDATA APPDATA; do
        windows_folder[$variable]=$(wine_variable $variable)
        unix_folder[$variable]=$(winepath -u "${windows_folder[$variable]}")
    done
}
declare -A windows_folder unix_folder
wine_variable() { wine cmd /c echo "%$1%" | tr -d '\r'; }
# Every registry key and value under a root's Software that names Zendrel or its publisher.
mentions() {
    wine reg export "$1\\Software" "$(winepath -w "$work/export.reg")" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' | grep -i -F -e "$name" -e "$publisher" || true
}
registry_value() { # the value $2 of the key $1, as reg prints it
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# Where an install of each kind puts its files, shortcut and Add/Remove Programs entry.
kind() {
    local files menus below=
    case $1 in
    machine) files=ProgramFiles menus=ProgramData root=HKLM ;;
    user) files=LOCALAPPDATA menus=APPDATA root=HKCU below=Programs ;;
    esac
    folder_windows="${windows_folder[$files]}${below:+\\$below}\\$name"
    folder="${unix_folder[$files]}${below:+/$below}/$name"
    menu_windows="${windows_folder[$menus]}\\Microsoft\\Windows\\Start Menu\\Programs\\$name"
    menu="${unix_folder[$menus]}/Microsoft/Windows/Start Menu/Programs/$name"
    entry="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
}

check_files() { # $1: the files expected in $folder
    [[ -d $folder ]] || fail "nothing was installed in $folder_windows"
    local files
    files=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
    [[ $files == "$1" ]] || fail "the files in $folder_windows differ:"$'\n'"$(diff <(echo "$1") <(echo "$files"))"
}
check_shortcut() { # $1: the folder it starts the program in
    [[ -f $menu/$name.lnk ]] || fail "no Start-menu shortcut $menu_windows\\$name.lnk"
    # The shortcut's working folder is kept as UTF-16 text in the link.
    /usr/bin/python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
        "$menu/$name.lnk" "$1" || fail "the shortcut does not start in $1"
}
check_entry() { # $1 $2 ...: name=value pairs of the Add/Remove Programs entry $entry
    local pair got
    for pair in "$@"; do
        got=$(registry_value "$entry" "${pair%%=*}")
        [[ $got == "${pair#*=}" ]] || fail "Add/Remove Programs, $entry: ${pair%%=*} is '$got', not '${pair#*=}'"
    done
}
# An install by the installer, checked whole; prints what it read.
check_setup_install() {
    kind "$1"
    check_files "$expected_setup"
    check_entry "DisplayName=$name" "DisplayVersion=$version_text" "Publisher=$publisher" \
        "DisplayIcon=$folder_windows\\plim.exe" "UninstallString=\"$folder_windows\\Uninstall.exe\"" \
        "InstallLocation=$folder_windows"
    # It starts the program in the user's own folder, as the Linux desktop entry does.
    check_shortcut %USERPROFILE%
}
show_install() {
    echo "Installed into $folder_windows, $(du -sh "$folder" | cut -f1):"
    (cd "$folder" && find . -type f -printf '  %P  %s\n' | LC_ALL=C sort)
    echo "Start-menu shortcut: $menu_windows\\$name.lnk"
    echo "Registry, as reg reads it:"
    wine reg query "$entry" | tr -d '\r' | sed '/^$/d; s/^/  /'
}
setup_uninstall() {
    kind "$1"
    wine "$folder/Uninstall.exe" /S
    wineserver -w
    [[ ! -e $folder ]] || fail "uninstalling left $folder_windows"
    [[ ! -e $menu ]] || fail "uninstalling left $menu_windows"
    wine reg query "$entry" >/dev/null 2>&1 && fail "uninstalling left $entry"
    true
}
# Started as a user starts it: the installed folder alone must hold what it needs.
start_program() {
    local seen=
    (cd "$folder" && wine plim.exe >"$work/plim.log" 2>&1) &
    for _ in $(seq 60); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"$name\""; then
            seen=yes
            break
        fi
        sleep 1
    done
    wineserver -k || true
    wait || true
    [[ -n $seen ]] || { cat "$work/plim.log"; fail "plim.exe in $folder_windows showed no main window"; }
    echo "plim.exe in $folder_windows showed its main window."
}
nothing_left() {
    # An NSIS uninstaller runs from a copy of itself in the temporary folder, which Windows
    # removes at the next restart: a restart of the Wine "machine".
    wine wineboot --restart
    wineserver -w
    local left
    left=$(diff <(echo "$before") <(snapshot) || true)
    [[ -z $left ]] || fail "files were left behind:"$'\n'"$left"
    for root in HKLM HKCU; do
        left=$(mentions $root)
        [[ -z $left ]] || fail "registry entries were left behind under $root:"$'\n'"$left"
    done
    echo "Nothing left: no file, shortcut or registry key."
}

new_machine all-users
wine "$installer" /S
wineserver -w
check_setup_install machine
show_install
echo "The installed plim.exe, as Explorer reads it:"
/usr/bin/python3 tests/windows/version_record.py "$folder/plim.exe" | sed 's/^/  /' ||
    fail "the installed plim.exe's version record or icon"
start_program
[[ -z $(mentions HKCU) ]] || fail "the install for every user wrote under HKCU:"$'\n'"$(mentions HKCU)"
wine "$installer" /S
wineserver -w
check_setup_install machine
entries=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -c "DisplayName *REG_SZ *$name\$" || true)
[[ $entries == 1 ]] || fail "$entries Add/Remove Programs entries after installing twice"
echo "Installed again: upgraded in place, one Add/Remove Programs entry."
wine "$installer" /S /CurrentUser
wineserver -w
check_setup_install user
check_setup_install machine
echo "Installed for the current user as well: both installs whole, each with its own entry."
setup_uninstall user
check_setup_install machine
echo "Uninstalled for the current user: the install for every user is whole."
setup_uninstall machine
nothing_left

new_machine current-user
wine "$installer" /S /CurrentUser
wineserver -w
check_setup_install user
show_install
hklm=$(mentions HKLM)
[[ -z $hklm ]] || fail "the install for the current user wrote under HKLM:"$'\n'"$hklm"
echo "Under HKLM: no key or value names $name or $publisher."
start_program
wine "$installer" /S /AllUsers
wineserver -w
check_setup_install machine
check_setup_install user
echo "Installed for every user as well: both installs whole, each with its own entry."
setup_uninstall machine
check_setup_install user
echo "Uninstalled for every user: the install for the current user is whole."
setup_uninstall user
nothing_left

new_machine msi
wine msiexec /i "$msi" /qn || fail "msiexec /i $(basename "$msi") /qn failed"
wineserver -w
# Wine's msiexec puts a shortcut for every user into the installing user's Start menu (its
# ProgramMenuFolder ignores ALLUSERS); Windows puts it into the common one.
kind user
menu_user=$menu menu_user_windows=$menu_windows
kind machine
[[ -d $menu ]] || { menu=$menu_user menu_windows=$menu_user_windows; }
check_shortcut "$folder_windows"
check_files "$expected"
product=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
entry="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
check_entry "DisplayName=$name" "DisplayVersion=$version_text" "Publisher=$publisher"
# Windows Installer keeps the product's icon in its own folder and names it in the
# product's registration, where Add/Remove Programs reads it.
packed=$(/usr/bin/python3 -B -c 'import sys, uuid; sys.path.insert(0, "packaging/windows")
from make_packages import packed; print(packed(uuid.UUID(sys.argv[1])))' "$product")
icon=$(registry_value "HKLM\\Software\\Classes\\Installer\\Products\\$packed" ProductIcon)
[[ -n $icon ]] && cmp -s "$(winepath -u "$icon")" app/plim.ico ||
    fail "Add/Remove Programs shows no icon of plim.exe for the MSI ('$icon')"
show_install
echo "Add/Remove Programs icon: $icon"
start_program
wine msiexec /x "$msi" /qn || fail "msiexec /x $(basename "$msi") /qn failed"
wineserver -w
nothing_left

wine "$installer" /S
wineserver -w
if wine msiexec /i "$msi" /qn; then
    fail "the MSI installed over the installer's install for every user"
fi
wineserver -w
check_setup_install machine
# Windows writes the refusal's message into the log and shows it to an interactive install;
# Wine's msiexec does neither: the message is read from the package.
msiinfo export "$msi" LaunchCondition | grep -q -F "installed for all users by its setup program" ||
    fail "the MSI refuses without saying why"
echo "The MSI refuses to install over the installer's install for every user, which stays whole."
setup_uninstall machine
wine msiexec /i "$msi" /qn || fail "msiexec /i $(basename "$msi") /qn failed"
if wine "$installer" /S; then
    fail "the installer installed for every user over the MSI's install"
fi
wineserver -w
kind machine
check_files "$expected"
wine reg query "$entry" >/dev/null 2>&1 && fail "the installer installed over the MSI's install"
echo "The installer refuses to install for every user over the MSI's install, which stays whole."
wine msiexec /x "$msi" /qn || fail "msiexec /x $(basename "$msi") /qn failed"
wineserver -w
nothing_left

zipped=$(/usr/bin/python3 -c 'import sys, zipfile
names = [n.split("/", 1)[1] for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/")]
print("\n".join(sorted(names)))' "$zip" | LC_ALL=C sort)
[[ $zipped == "$expected" ]] || fail "the zip differs:"$'\n'"$(diff <(echo "$expected") <(echo "$zipped"))"
echo "The zip holds the same folder."
