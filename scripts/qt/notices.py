#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Prints the notices of the code that Qt compiles into its libraries, as Qt's own
attribution files (qt_attribution.json) list it, from the source trees given:

    notices.py [--skip FOLDER | --skip-id ID]... SOURCE...

FOLDER, relative to a source tree, holds code that the build leaves out (a module or
library configured off); ID names an entry of code for another platform in a folder
the build compiles. Stops if a licence file an attribution names is missing, so
that no notice is dropped in silence."""

import argparse
import json
import pathlib
import sys


def attributions(path):
    # Some hold tabs inside their strings, as Qt's own reader of them allows.
    entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return entries if isinstance(entries, list) else [entries]


def licence_files(entry):
    files = entry.get("LicenseFiles") or entry.get("LicenseFile") or []
    return [files] if isinstance(files, str) else files


def notices(source, skip, skip_ids):
    for path in sorted(source.rglob("qt_attribution.json")):
        relative = path.parent.relative_to(source)
        if any(relative == folder or folder in relative.parents for folder in skip):
            continue
        if relative.parts[:1] != ("src",):
            continue  # tests, examples and tools are not in the libraries
        for entry in attributions(path):
            if entry.get("Id") not in skip_ids:
                yield path.parent, entry


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--skip", action="append", default=[], type=pathlib.PurePath)
    parser.add_argument("--skip-id", action="append", default=[])
    parser.add_argument("sources", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    missing = []
    for source in args.sources:
        for folder, entry in notices(source, args.skip, args.skip_id):
            print(f"\n==== {entry.get('Name', folder.name)} ({folder.relative_to(source.parent)}) ====")
            print(f"License: {entry.get('License', '')}")
            if entry.get("Copyright"):
                print(entry["Copyright"].strip())
            for name in licence_files(entry):
                text = folder / name
                if not text.is_file():
                    missing.append(str(text))
                    continue
                print(f"\n---- {pathlib.PurePath(name).name} ----\n")
                print(text.read_text(encoding="utf-8", errors="replace").rstrip())
    if missing:
        print("Licence files named by Qt's attribution files are missing:", *missing, sep="\n  ", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
