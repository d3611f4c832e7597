# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""What the X server's screen shows in a rectangle, for the tests that play the game:
    screen.py count RRGGBB X Y WIDTH HEIGHT   pixels of exactly that colour
    screen.py first RRGGBB X Y WIDTH HEIGHT   "x y" of the first such pixel, by rows
    screen.py digest X Y WIDTH HEIGHT         a digest of the rectangle's pixels
"""
import hashlib
import re
import subprocess
import sys


# A binary PPM's header: its magic number, width, height and maximum, each after white
# space or comments, then exactly one byte of white space before the pixels, whose first
# bytes may themselves be white space.
PPM_HEADER = re.compile(rb"P6(?:(?:\s|#[^\n]*\n)+(\d+)){3}\s", re.ASCII)
PPM_FIELD = re.compile(rb"(?:\s|#[^\n]*\n)+(\d+)")


def ppm_pixels(ppm):
    """The width and the pixels of a binary PPM of 8-bit components."""
    header = PPM_HEADER.match(ppm)
    if not header:
        raise ValueError("not a binary PPM")
    width, _, maximum = (int(field) for field in PPM_FIELD.findall(ppm[2:header.end() - 1]))
    if maximum != 255:
        raise ValueError(f"components of maximum {maximum}, not 255")
    return width, ppm[header.end():]


def grab():
    ppm = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                         capture_output=True, check=True).stdout
    return ppm_pixels(ppm)


def rows(x, y, width, height):
    screen_width, pixels = grab()
    for row in range(y, y + height):
        start = (row * screen_width + x) * 3
        yield row, pixels[start:start + width * 3]


def matches(colour, x, y, width, height):
    wanted = bytes.fromhex(colour)
    for row, line in rows(x, y, width, height):
        for column in range(width):
            if line[column * 3:column * 3 + 3] == wanted:
                yield x + column, row


def main(command, *arguments):
    if command == "digest":
        x, y, width, height = map(int, arguments)
        digest = hashlib.sha256()
        for _, line in rows(x, y, width, height):
            digest.update(line)
        print(digest.hexdigest())
        return 0
    colour, (x, y, width, height) = arguments[0], map(int, arguments[1:])
    found = matches(colour, x, y, width, height)
    if command == "count":
        print(sum(1 for _ in found))
        return 0
    first = next(found, None)
    if first is None:
        return 1
    print(*first)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
