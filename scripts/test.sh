#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game and runs the whole test suite; no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure --timeout 300
