#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

"""Holds the shipped dialing codes against the installed libphonenumber (python3-phonenumbers),
with the reviewed decisions as exceptions. Fails where they differ from the libphonenumber
they were imported from; where the installed one is newer, prints what differs and how to
re-import, and passes: the tables are as imported, the world has moved on."""

import importlib.machinery
import re
import sys
from pathlib import Path
from types import ModuleType

ROOT = Path(__file__).resolve().parents[2]


def version_key(version):
    return tuple(int(part) for part in re.findall(r"\d+", version))


def main():
    loader = importlib.machinery.SourceFileLoader(
        "import_dialing_codes", str(ROOT / "scripts" / "import-dialing-codes.py"))
    importer = ModuleType(loader.name)
    importer.__file__ = loader.path
    loader.exec_module(importer)
    tables = importer.DATA / "dialing_tables.cpp"
    recorded = importer.VERSION.search(tables.read_text(encoding="utf-8"))
    if not recorded:
        print(f"FAIL: {tables} names no libphonenumber version")
        return 1
    recorded = recorded.group(1)
    installed = importer.library_version()
    print(f"Tables imported from libphonenumber {recorded}; installed {installed}")
    entries = importer.read_tables(tables)
    reviews = importer.read_reviews(importer.DATA / "reviewed_dialing_codes.txt")
    if importer.check(entries, reviews, recorded):
        print("PASS: every entry is as the installed libphonenumber and the reviews have it")
        return 0
    if version_key(installed) > version_key(recorded):
        print("PASS: the installed libphonenumber is newer than the one imported; "
              "the differences above are for the next import")
        return 0
    print("FAIL: the tables differ from the libphonenumber they were imported from")
    return 1


if __name__ == "__main__":
    sys.exit(main())
