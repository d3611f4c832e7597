#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Packs a folder into a zip that holds it as one folder, the same bytes from the same
files wherever and whenever it is made: the members in order of their names, each with
the time given (seconds since 1970, kept in UTC) and the mode 644, or 755 for a file
anyone may run, and nothing else of the file system (no owner, no other times).
    pack.py FOLDER ZIP SECONDS"""

import pathlib
import sys
import time
import zipfile


def pack(folder, archive, seconds):
    stamp = time.gmtime(seconds)[:6]
    files = sorted(path for path in folder.rglob("*") if path.is_file())
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as packed:
        for path in files:
            member = zipfile.ZipInfo(str(pathlib.PurePosixPath(folder.name, path.relative_to(folder))), stamp)
            member.create_system = 3  # Unix, whose modes follow
            member.external_attr = (0o100755 if path.stat().st_mode & 0o111 else 0o100644) << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            packed.writestr(member, path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    pack(pathlib.Path(sys.argv[1]), sys.argv[2], int(sys.argv[3]))
