#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game alone and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -- --target zielfeld
exec build/src/zielfeld
