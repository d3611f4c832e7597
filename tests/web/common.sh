# shellcheck shell=bash disable=SC2154
# ($web is the sourcing test's)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# What the web tests share, sourced by them with the folder of the web build in $web:
# Qt for WebAssembly and the browser's tools, or a skip that says how to get them.
source require.sh
# shellcheck source=scripts/web/paths.sh
source "$zielfeld_sources/scripts/web/paths.sh"

require_web_qt() { require_qt WebAssembly "bash scripts/web.sh QTSVG_ARCHIVE QTTRANSLATIONS_ARCHIVE"; }
require_page() {
    require_web_qt
    require_tools web-test
    [ -f "$web/build/zielfeld-web/index.html" ] || { echo "FAIL: the page was not built (test web_build)"; exit 1; }
}
