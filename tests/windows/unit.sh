#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Runs the unit tests cross-built for Windows (by build.sh) under Wine, on Qt's offscreen
# platform, with Qt's libraries and the compiler's runtime from where they were built.
# Runs on the X server that scripts/xserver.sh gives it, which Wine's own windows need.
#   unit.sh WINDOWS
set -u
windows=$1
source "$(dirname "$0")/wine.sh"
require_windows
wine_ready
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
WINEPATH="$(winepath -w "$qt_prefix/bin");$(winepath -w "$runtime");$(winepath -w "$threads")"
export WINEPATH
# Wine keeps Linux's settings for Qt (QT_...) from Windows programs; WINE before a name
# passes it on. Without a console, QtTest on Windows reports to the debugger alone: to
# the error output instead, which CTest shows.
export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
ctest --test-dir "$windows/build" --label-regex unit --output-on-failure
