#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Prints the licences under which Qt offers the parts a build ships, as Qt's own
sources mark them (SPDX-License-Identifier in each file), one line a part:

    markings.py SOURCE:FOLDER...

FOLDER, relative to the source tree SOURCE, holds one part: a library or a plugin.
Each line names the part, the expressions its files carry, and the one licence the
part can be passed on under without a commercial licence: LGPL-3.0-only where every
file offers it (or a licence that asks less, such as BSD-3-Clause), else GPL-3.0-only
where every file offers that. Stops if a part's files carry no marking, or none of
those."""

import pathlib
import re
import sys
from collections import Counter

MARKING = re.compile(r"SPDX-License-Identifier:\s*(.+?)\s*(?:\*/.*)?$", re.MULTILINE)
SOURCES = {".c", ".cpp", ".h", ".js", ".mm"}
# Licences that ask less than the LGPL of whoever passes the code on.
PERMISSIVE = {"BSD-3-Clause", "MIT", "Zlib", "BSL-1.0", "Apache-2.0", "CC0-1.0", "LicenseRef-Qt-Public-Domain"}


def choice(expression):
    offered = {word for word in re.split(r"[\s()]+", expression) if word not in ("", "OR", "AND", "WITH")}
    if offered & PERMISSIVE or "LGPL-3.0-only" in offered or "LGPL-3.0-or-later" in offered:
        return "LGPL-3.0-only"
    if "GPL-3.0-only" in offered or "GPL-3.0-or-later" in offered:
        return "GPL-3.0-only"
    return None


def main(parts):
    failed = False
    for part in parts:
        source, folder = part.split(":", 1)
        found = Counter()
        for path in sorted(pathlib.Path(source, folder).rglob("*")):
            if path.suffix in SOURCES and path.is_file():
                found.update(MARKING.findall(path.read_text(encoding="utf-8", errors="replace")))
        choices = {choice(expression) for expression in found}
        if not found or None in choices:
            print(f"{folder}: unmarked, or marked with no licence to pass it on under: {dict(found)}", file=sys.stderr)
            failed = True
            continue
        licence = "GPL-3.0-only" if "GPL-3.0-only" in choices else "LGPL-3.0-only"
        expressions = ", ".join(f"{expression} ({count} files)" for expression, count in found.most_common())
        print(f"{folder}\t{licence}\t{expressions}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
