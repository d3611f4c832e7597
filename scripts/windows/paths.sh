# shellcheck shell=bash disable=SC2034
# (the variables are for the scripts that source this one)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Where the Windows build keeps Qt for Windows, for the scripts that build it and the
# tests that use it. Sourced, not run.
qt_version=6.4.2
qt_target=x86_64-w64-mingw32
qt_cache="${ZIELFELD_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/zielfeld/qt-$qt_version-$qt_target}"
qt_prefix="$qt_cache/prefix"
# Written last, so that an interrupted build is never taken for a finished one.
qt_ready="$qt_cache/ready"
