#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The map of rooms in docs/development.md shows every arrow the build enforces, and no
other: each room's libraries of the project, as its CMakeLists.txt links them, against
the map's lines "room -> room, room". The program's target, zielfeld, is the room app.
Usage: rooms.py SOURCE_DIR"""

import pathlib
import re
import sys

sources = pathlib.Path(sys.argv[1])
cmake_files = [sources / "assets" / "CMakeLists.txt", *sorted((sources / "src").rglob("CMakeLists.txt"))]
text = "\n".join(path.read_text(encoding="utf-8") for path in cmake_files)
room = lambda target: "app" if target == "zielfeld" else target

targets = {room(name) for name in re.findall(r"(?:add_library|qt_add_executable)\((\w+)", text)}
built = {}
for target, arguments in re.findall(r"target_link_libraries\((\w+)\s+([^)]*)\)", text):
    linked = {room(word) for word in arguments.split()} & targets
    if linked:
        built.setdefault(room(target), set()).update(linked)

guide = (sources / "docs" / "development.md").read_text(encoding="utf-8")
section = guide.split("## How the code is organised", 1)[1].split("\n## ", 1)[0]
told = {
    source: {name.strip() for name in names.split(",")}
    for source, names in re.findall(r"^ {4}(\w+) +-> +(.+)$", section, re.MULTILINE)
}

if not told:
    sys.exit("FAIL: docs/development.md's section on the code has no map of rooms")
failures = 0
for name in sorted(built.keys() | told.keys()):
    missing, extra = built.get(name, set()) - told.get(name, set()), told.get(name, set()) - built.get(name, set())
    if missing:
        print(f"FAIL: {name} links {', '.join(sorted(missing))}, which docs/development.md does not show")
    if extra:
        print(f"FAIL: docs/development.md shows {name} -> {', '.join(sorted(extra))}, which the build does not link")
    failures += bool(missing or extra)
if failures:
    sys.exit(1)
print(f"ok {len(built)} rooms, {sum(map(len, built.values()))} arrows, as the build links them")
