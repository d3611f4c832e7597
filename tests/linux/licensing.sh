#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Every file of the sources carries its copyright and licence, and every licence named
# has its text: reuse lint on the source tree.
set -u
command -v reuse >/dev/null || { echo "SKIP: reuse is missing (apt-get install reuse)"; exit 77; }
cd "$1" && reuse lint
