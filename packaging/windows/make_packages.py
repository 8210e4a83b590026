#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

"""Makes Zendrel's three Windows packages from its staged install folder: the NSIS installer
(OUTPUT.exe), the MSI (OUTPUT.msi) and the zip (OUTPUT.zip). The same staged files and the
same SOURCE_DATE_EPOCH give the same bytes, wherever and whenever this runs: every date
in them is that time, files go in sorted by name, and the MSI's codes are derived from its
UpgradeCode and version instead of drawn at random."""

import argparse
import datetime
import os
import re
import subprocess
import uuid
import zipfile
from pathlib import Path, PurePosixPath

import pefile


def staged_files(stage):
    """Every file below the stage, as sorted relative POSIX paths."""
    return sorted(PurePosixPath(p.relative_to(stage).as_posix())
                  for p in stage.rglob("*") if p.is_file())


def settle(stage, files, epoch):
    """One date and one mode for everything staged (cabinet and zip keep them), and that
    date in the executables and DLLs."""
    for folder in [stage, *(p for p in stage.rglob("*") if p.is_dir())]:
        folder.chmod(0o755)
        os.utime(folder, (epoch, epoch))
    for name in files:
        if name.suffix in (".exe", ".dll"):
            settle_pe_times(stage / name, epoch)
        (stage / name).chmod(0o644)
        os.utime(stage / name, (epoch, epoch))


def settle_pe_times(path, epoch):
    """The time stamps in an executable or DLL: the header's, which strip writes anew, and
    the export and resource tables', which the linker wrote whenever it was built (Qt's in
    the Qt cache, made once on each machine)."""
    pe = pefile.PE(str(path))
    pe.FILE_HEADER.TimeDateStamp = epoch
    for table in ("DIRECTORY_ENTRY_EXPORT", "DIRECTORY_ENTRY_RESOURCE"):
        if hasattr(pe, table):
            getattr(pe, table).struct.TimeDateStamp = epoch
    for entry in getattr(pe, "DIRECTORY_ENTRY_DEBUG", []):
        entry.struct.TimeDateStamp = epoch
    if pe.OPTIONAL_HEADER.CheckSum:
        pe.OPTIONAL_HEADER.CheckSum = pe.generate_checksum()
    data = pe.write()
    pe.close()
    path.write_bytes(data)


def windows(name):
    return str(name).replace("/", "\\")


def folders_of(files):
    """The subfolders that hold files, each after its parent."""
    found = set()
    for name in files:
        found.update(p for p in name.parents if str(p) != ".")
    return sorted(found)


def nsis_lists(stage, files, folder):
    install = []
    current = None
    for name in files:
        parent = windows(name.parent) if str(name.parent) != "." else ""
        if parent != current:
            install.append(f'SetOutPath "$INSTDIR{chr(92) + parent if parent else ""}"')
            current = parent
        install.append(f'File "{stage / name}"')
    uninstall = [f'Delete "$INSTDIR\\{windows(name)}"' for name in files]
    uninstall += [f'RMDir "$INSTDIR\\{windows(p)}"' for p in reversed(folders_of(files))]
    (folder / "files-install.nsh").write_text("\n".join(install) + "\n")
    (folder / "files-uninstall.nsh").write_text("\n".join(uninstall) + "\n")


def identifier(name):
    """A Windows Installer identifier for a staged path."""
    return "f_" + re.sub(r"[^A-Za-z0-9_.]", "_", str(name))


def wix_lists(stage, files, folder, upgrade_code):
    """The folder tree with one component per file, keyed by the file, whose GUID follows
    from its path: a file keeps its component from version to version."""
    def tree(prefix, depth):
        lines = []
        pad = "  " * depth
        for name in files:
            if name.parent == prefix:
                guid = str(uuid.uuid5(upgrade_code, f"file {name}")).upper()
                lines += [f'{pad}<Component Id="{identifier(name)}" Guid="{guid}" Win64="yes">',
                          f'{pad}  <File Id="{identifier(name)}" Name="{name.name}" '
                          f'Source="{os.path.relpath(stage / name, folder)}" KeyPath="yes"/>',
                          f"{pad}</Component>"]
        for sub in folders_of(files):
            if sub.parent == prefix:
                lines.append(f'{pad}<Directory Id="{identifier(sub)}" Name="{sub.name}">')
                lines += tree(sub, depth + 1)
                lines.append(f"{pad}</Directory>")
        return lines

    refs = [f'<ComponentRef Id="{identifier(name)}"/>' for name in files]
    for file_name, lines in (("files.wxi", tree(PurePosixPath("."), 0)), ("components.wxi", refs)):
        (folder / file_name).write_text('<?xml version="1.0" encoding="utf-8"?>\n<Include>\n'
                                        + "\n".join(lines) + "\n</Include>\n")


def packed(code):
    """A GUID as Windows writes it under Installer\\UpgradeCodes: each group reversed, the
    last two groups byte by byte."""
    digits = code.hex.upper()
    swap = "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2))
    return digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + swap


def make_zip(stage, files, output, epoch):
    stamp = datetime.datetime.fromtimestamp(max(epoch, 315532800), datetime.timezone.utc)
    with zipfile.ZipFile(f"{output}.zip", "w", zipfile.ZIP_DEFLATED) as archive:
        for name in files:
            entry = zipfile.ZipInfo(f"{output.name}/{name}", stamp.timetuple()[:6])
            entry.create_system = 3
            entry.external_attr = 0o100644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, (stage / name).read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("stage", "output", "nsis", "wix", "name", "publisher", "version",
                   "upgrade-code", "makensis",
                   "wixl", "msibuild", "faketime"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()
    if "SOURCE_DATE_EPOCH" not in os.environ:
        parser.error("SOURCE_DATE_EPOCH (the commit's time) is not set")
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    stage, output = Path(args.stage), Path(args.output)
    upgrade_code = uuid.UUID(args.upgrade_code)

    files = staged_files(stage)
    settle(stage, files, epoch)

    nsis = Path(args.nsis)
    nsis_lists(stage, files, nsis.parent)
    subprocess.run([args.makensis, "-V2", "-INPUTCHARSET", "UTF8", f"-DOUTFILE={output}.exe",
                    f"-DMSI_UPGRADE_KEY={packed(upgrade_code)}", str(nsis)], check=True)

    # wixl and msibuild write the current time into the summary, and wixl a random
    # package code: both run at the commit's time, and the code is set from the version.
    wix = Path(args.wix)
    wix_lists(stage, files, wix.parent, upgrade_code)
    frozen = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)
    at_commit = [args.faketime, "-f", frozen.strftime("%Y-%m-%d %H:%M:%S")]
    environment = dict(os.environ, TZ="UTC")
    product_code = str(uuid.uuid5(upgrade_code, f"product {args.version}")).upper()
    shortcut_guid = str(uuid.uuid5(upgrade_code, "shortcut")).upper()
    subprocess.run([*at_commit, args.wixl, "--arch", "x64", "--includedir", str(wix.parent),
                    "-D", f"ProductCode={product_code}", "-D", f"ShortcutGuid={shortcut_guid}",
                    "-o", f"{output}.msi", str(wix)], check=True, env=environment, cwd=wix.parent)
    package_code = uuid.uuid5(upgrade_code, f"package {args.version} {epoch}")
    subprocess.run([*at_commit, args.msibuild, f"{output}.msi", "-s", args.name, args.publisher,
                    "x64;1033", "{" + str(package_code).upper() + "}"],
                   check=True, env=environment)

    make_zip(stage, files, output, epoch)
    for suffix in (".exe", ".msi", ".zip"):
        print(f"{output}{suffix}")


if __name__ == "__main__":
    main()
