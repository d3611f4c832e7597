#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Says which tests a run of CTest did not run, and why, from the JUnit report it
wrote: each reason once, in the words the tests printed as they skipped (the last line
that begins with SKIP, else the last line), with the tests it held back below it.
CTest's own summary names them without a reason, and keeps the reasons in its log.
Usage: skipped.py REPORT.xml BUILD_DIR"""

import sys
import textwrap
import xml.etree.ElementTree as ElementTree


def reason(case):
    lines = [line.strip() for line in (case.findtext("system-out") or "").splitlines() if line.strip()]
    said = [line for line in lines if line.startswith("SKIP")] or lines
    if said:
        return said[-1]
    # A test that said nothing, or one held back by CTest itself (a fixture that failed).
    return f"(no reason printed: {case.find('skipped').get('message', '')})"


def main(report, build):
    suite = ElementTree.parse(report).getroot()
    held = {}
    for case in suite.iter("testcase"):
        if case.find("skipped") is not None:
            held.setdefault(reason(case), []).append(case.get("name"))
    total = suite.get("tests")
    if not held:
        print(f"Every one of the {total} tests in {build}/ ran.")
        return
    count = sum(len(names) for names in held.values())
    print(f"Not run in {build}/: {count} of {total} tests, each for the reason it gave:")
    for said, names in held.items():
        print(f"- {said}")
        print(textwrap.fill(" ".join(names), width=88, initial_indent="  ", subsequent_indent="  "))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
