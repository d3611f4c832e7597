# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The screen reader of the Wine tests finds the pixels of a PPM where its header ends,
whatever bytes the pixels begin with: screen_ppm.py."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from screen import ppm_pixels  # noqa: E402


class PpmHeader(unittest.TestCase):
    PIXELS = [
        ("tab, space and line feed", bytes([9, 32, 10, 200, 201, 202])),
        ("carriage return, form feed", bytes([13, 12, 11, 0, 0, 0])),
        ("no white space", bytes([1, 2, 3, 4, 5, 6])),
    ]
    HEADERS = [
        ("one line", b"P6 2 1 255\n"),
        ("a field a line, with a comment", b"P6\n# made by a test\n2\n1\n255\n"),
    ]

    def test_pixels_start_after_the_header(self):
        for header_name, header in self.HEADERS:
            for pixels_name, pixels in self.PIXELS:
                with self.subTest(header=header_name, pixels=pixels_name):
                    self.assertEqual(ppm_pixels(header + pixels), (2, pixels))

    def test_refuses_what_it_cannot_read(self):
        for name, ppm in [("plain PPM", b"P3 1 1 255\n0 0 0"), ("16-bit", b"P6 1 1 65535\n" + bytes(6))]:
            with self.subTest(name):
                self.assertRaises(ValueError, ppm_pixels, ppm)


if __name__ == "__main__":
    unittest.main()
