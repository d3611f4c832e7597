#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game alone and opens its window; what only the tests and the packages need
# is neither installed nor looked for.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh play -- --target zielfeld
exec build/src/zielfeld
