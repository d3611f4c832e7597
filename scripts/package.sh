#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Sets up the machine, builds the game for release into build-package/ and makes the
# Debian package there: build-package/zielfeld_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-package --parallel "$(nproc)"
# CPack gives the package's outer members the modes of the umask.
(cd build-package && umask 022 && cpack -G DEB)
