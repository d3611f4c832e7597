# shellcheck shell=bash disable=SC2154
# ($qt_ready and $qt_cache come from the platform's paths.sh, sourced first)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# For the tests that need the tools of a purpose of scripts/setup.sh: a test never
# installs them, it is skipped with one line saying which command does; nor does any
# script it runs. Sourced.
export ZIELFELD_SETUP_CHECK=1
# The top of the sources, whose scripts the tests run.
zielfeld_sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Skips unless the Qt that a platform's tests build with is in its cache, as the
# platform's paths.sh names it: require_qt NAME COMMAND, the command that builds it.
require_qt() {
    if [ ! -e "$qt_ready" ]; then
        echo "SKIP: Qt for $1 is not built: $2 builds it once, see docs/packaging.md"
        exit 77
    fi
    if ! ls "$qt_cache"/sources/qttranslations-everywhere-src-*.tar.xz >/dev/null 2>&1; then
        echo "SKIP: Qt for $1 was built before its German texts were made from their source: $2 makes them once"
        exit 77
    fi
}
require_tools() {
    local missing
    missing=$(bash "$zielfeld_sources/scripts/setup.sh" "$1") \
        || { echo "SKIP: $missing"; exit 77; }
}
