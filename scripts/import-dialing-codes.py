#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvorn R&D

"""Writes the dialing codes into the dialer's tables from the installed libphonenumber.

Each entry of the tables (dialer/country_data/dialing_tables.cpp) stands for a region of
libphonenumber: its ISO code, a carrier's or service's country, or the region that the
reviewed decisions (dialer/country_data/reviewed_dialing_codes.txt) name for it. From the
metadata of python3-phonenumbers this takes:

- the source's access code: the table's own codes that the international prefix's pattern
  still admits (a carrier's or service's entry keeps only those); where it admits none, the
  preferred international prefix, or the international prefix where it is one code, or up
  to three codes its pattern admits, joined by " or ";
- the destination's string: "-country code-(national prefix)-", "()" without one; in the
  North American plan "-1-area code-" for each area code of the place, joined by " or ".

A "~" (wait for the dial tone) that the table has and the library does not know is kept.
What the data cannot decide is taken from the reviewed decisions, each with its source. The
libphonenumber version read is written into the tables' first comment.

With --check, writes nothing: prints each entry that differs from the installed library and
exits 1 if any does.

Usage: scripts/import-dialing-codes.py [--check] [--tables FILE] [--reviews FILE]
"""

import argparse
import itertools
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "dialer" / "country_data"
ENTRY = re.compile(r'(\{QT_TRANSLATE_NOOP\("Country", "((?:[^"\\]|\\.)*)"\), ")([^"]*)'
                   r'(", "([A-Z]*)"(?:, "([A-Z]*)")?\},)')
VERSION = re.compile(r"from libphonenumber ([0-9.]+)")
MAX_ALTERNATIVES = 3


class Entry:
    def __init__(self, table, text, value, iso, carrier, key, line):
        self.table, self.text, self.value = table, text, value
        self.iso, self.carrier, self.key, self.line = iso, carrier, key, line


def read_tables(path):
    """The entries of both tables, in order; a text that stands twice in a table is keyed
    "text #n" from its second occurrence on."""
    entries = []
    table = None
    seen = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines()):
        if "SourceAccessCodes =" in line:
            table = "source"
        elif "DestinationCodes =" in line:
            table = "destination"
        match = ENTRY.search(line)
        if not match or not table:
            continue
        text = re.sub(r"\\(.)", r"\1", match.group(2))
        count = seen[(table, text)] = seen.get((table, text), 0) + 1
        key = text if count == 1 else f"{text} #{count}"
        entries.append(Entry(table, text, match.group(3), match.group(5), match.group(6) or "",
                             key, number))
    if not entries:
        sys.exit(f"{path}: no table entries found")
    return entries


class Review:
    def __init__(self, region, value, source):
        self.region, self.value, self.source = region, value, source


def read_reviews(path):
    """(table, key) -> Review. Lines: table | entry | region or - | value or - | source."""
    reviews = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 5 or fields[0] not in ("source", "destination") or not fields[4]:
            sys.exit(f"{path}:{number}: want table | entry | region | value | source")
        table, key, region, value, source = fields
        reviews[(table, key)] = Review("" if region == "-" else region,
                                       "" if value == "-" else value, source)
    return reviews


def expand(pattern):
    """The codes a pattern of digits and [classes] admits, or None when it is more."""
    parts = re.findall(r"\[([0-9-]+)\]|(\d)", pattern)
    if "".join(f"[{cls}]" if cls else digit for cls, digit in parts) != pattern:
        return None
    choices = []
    for cls, digit in parts:
        if digit:
            choices.append(digit)
        else:
            digits = re.sub(r"(\d)-(\d)",
                            lambda m: "".join(map(str, range(int(m[1]), int(m[2]) + 1))), cls)
            choices.append(digits)
    codes = ["".join(c) for c in itertools.product(*choices)]
    return codes if len(codes) <= MAX_ALTERNATIVES else None


def alternatives(value):
    return value.split(" or ")


def admits(metadata, code):
    return re.fullmatch(metadata.international_prefix, code.replace("~", "")) is not None


def library_access_code(metadata, entry):
    """What the library says the entry's code is, or None where it cannot say."""
    # A code that still works stays: it is what the list's users know.
    kept = [code for code in alternatives(entry.value) if code and admits(metadata, code)]
    if kept or entry.carrier:
        return " or ".join(kept) if kept else None
    if metadata.preferred_international_prefix:
        return metadata.preferred_international_prefix
    codes = expand(metadata.international_prefix)
    return " or ".join(codes) if codes else None


def area_codes(metadata):
    return [code for code in map(str, range(200, 1000))
            if re.fullmatch(metadata.leading_digits, code)]


def library_destination(metadata):
    if metadata.country_code == 1 and metadata.leading_digits:
        return " or ".join(f"-1-{code}-" for code in area_codes(metadata))
    return f"-{metadata.country_code}-({metadata.national_prefix or ''})-"


def keep_tone_marks(table_value, library_value):
    """The table's value where it only adds "~" marks to the library's."""
    if library_value and table_value.replace("~", "") == library_value.replace("~", ""):
        return table_value
    return library_value


def metadata_for(region):
    from phonenumbers import PhoneMetadata
    return PhoneMetadata.metadata_for_region(region, None) if region else None


def decide(entry, reviews):
    """(the value the entry should have, its review or None, what the library says)"""
    review = reviews.get((entry.table, entry.key))
    region = review.region if review and review.region else (entry.iso or entry.carrier)
    metadata = metadata_for(region)
    library = None
    if metadata:
        library = (library_access_code(metadata, entry) if entry.table == "source"
                   else library_destination(metadata))
        library = keep_tone_marks(entry.value, library)
    if review and review.value:
        return review.value, review, library
    return library, review, library


def library_version():
    import phonenumbers
    return phonenumbers.__version__


def split_destination(value):
    """(the country codes, the domestic prefixes) of a destination string."""
    prefixes = re.findall(r"\(([^)]*)\)", value)
    return re.sub(r"\([^)]*\)", "", value), " or ".join(prefixes)


def check(entries, reviews, recorded):
    """Prints every entry that differs from the installed library; True if none does."""
    installed = library_version()
    differ = 0
    counts = {"exit codes": 0, "country codes": 0, "domestic prefixes": 0}
    undecided = []
    for entry in entries:
        wanted, review, library = decide(entry, reviews)
        if wanted is None:
            undecided.append(entry)
            continue
        if entry.value == wanted:
            continue
        differ += 1
        if entry.table == "source":
            counts["exit codes"] += 1
        else:
            have, want = split_destination(entry.value), split_destination(wanted)
            counts["country codes"] += have[0] != want[0]
            counts["domestic prefixes"] += have[1] != want[1]
        print(f"  {entry.table} \"{entry.key}\": shipped {entry.value}, "
              f"libphonenumber {installed} says {wanted}")
    for entry in undecided:
        print(f"  {entry.table} \"{entry.key}\" ({entry.value}): libphonenumber cannot decide; "
              f"add a reviewed decision")
    print("Differences: " + ", ".join(f"{name} {count}" for name, count in counts.items()) +
          f"; undecided {len(undecided)}")
    if differ or undecided:
        print(f"The tables were imported from libphonenumber {recorded or '(none recorded)'}; "
              f"the installed one is {installed}. To re-import: scripts/import-dialing-codes.py, "
              f"review what it changes, and run the tests.")
    return differ == 0 and not undecided


def write(path, entries, reviews):
    lines = path.read_text(encoding="utf-8").split("\n")
    undecided = []
    for entry in entries:
        wanted, _, _ = decide(entry, reviews)
        if wanted is None:
            undecided.append(entry.key)
            continue
        lines[entry.line] = ENTRY.sub(lambda m: m.group(1) + wanted + m.group(4), lines[entry.line])
    if undecided:
        sys.exit("libphonenumber cannot decide, add a reviewed decision for: " +
                 ", ".join(undecided))
    text = VERSION.sub(f"from libphonenumber {library_version()}", "\n".join(lines), count=1)
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; print what differs and exit 1 if anything does")
    parser.add_argument("--tables", type=Path, default=DATA / "dialing_tables.cpp")
    parser.add_argument("--reviews", type=Path, default=DATA / "reviewed_dialing_codes.txt")
    args = parser.parse_args()
    entries = read_tables(args.tables)
    reviews = read_reviews(args.reviews)
    keys = {(entry.table, entry.key) for entry in entries}
    unknown = [key for key in reviews if key not in keys]
    if unknown:
        sys.exit(f"{args.reviews}: no such entries: {unknown}")
    if args.check:
        recorded = VERSION.search(args.tables.read_text(encoding="utf-8"))
        return 0 if check(entries, reviews, recorded and recorded.group(1)) else 1
    write(args.tables, entries, reviews)
    return 0


if __name__ == "__main__":
    sys.exit(main())
