#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the page with the README's command into WEB/build and checks what it holds:
# exactly the page, its manifest and worker, the program, Qt's loader, the icons, nginx's
# settings and the licence texts, in one folder and in its zip, which holds the same
# files; and beside them the complete corresponding source the licence README names.
#   build.sh SOURCES WEB
set -u
sources=$1 web=$2
source "$(dirname "$0")/common.sh"
require_web_qt
require_tools web-build
mkdir -p "$web"
bash "$sources/scripts/web.sh" --build "$web/build" >"$web/build.log" 2>&1 \
    || { echo "FAIL: the web build failed:"; tail -n 30 "$web/build.log"; exit 1; }
echo "ok the page and its zip built"
# The tests' own programs for a page (tests/web/fixtures) are built in the same build,
# with the libraries of the game as they are, and the lint finds them there, with the
# code Qt's tools make of them.
configure_web "$sources" "$web/build" -DBUILD_TESTING=ON >>"$web/build.log" 2>&1 \
    && cmake --build "$web/build" --target faultpage_autogen >>"$web/build.log" 2>&1 \
    || { echo "FAIL: the web build did not take the tests' own programs:"; tail -n 30 "$web/build.log"; exit 1; }
failures=0

compressed="index.html zielfeld.js eventspanel.js changespanel.js zielfeld.wasm service-worker.js manifest.webmanifest icon.svg"
expected="changespanel.js eventspanel.js icon.svg icon-192.png icon-512.png index.html manifest.webmanifest nginx.conf service-worker.js
zielfeld.js zielfeld.wasm $(for file in $compressed; do echo "$file.gz $file.br"; done)
licenses/Emscripten.txt licenses/GPL-3.0-only.txt licenses/LGPL-3.0-only.txt licenses/Liberation-OFL-1.1.txt
licenses/Qt-GPL-exception-1.0.txt licenses/Qt-third-party.txt licenses/README.txt licenses/Zielfeld-MIT.txt"
expected=$(tr ' ' '\n' <<<"$expected" | LC_ALL=C sort)
held=$(cd "$web/build/zielfeld-web" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$held" = "$expected" ]; then
    echo "ok the folder holds exactly its $(wc -l <<<"$held") files"
else
    echo "FAIL: the folder holds:"; echo "$held"; failures=$((failures + 1))
fi
zipped=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
    "$web"/build/zielfeld-*-web.zip | LC_ALL=C sort)
# shellcheck disable=SC2001  # a prefix to every line, which ${//} does not give
if [ "$zipped" = "$(sed 's|^|zielfeld-web/|' <<<"$expected")" ]; then
    echo "ok the zip holds the same files in one folder, zielfeld-web"
else
    echo "FAIL: the zip holds:"; echo "$zipped"; failures=$((failures + 1))
fi
unlike=""
for file in $compressed; do
    path="$web/build/zielfeld-web/$file"
    if ! gzip -dc "$path.gz" | cmp -s - "$path" || ! brotli -dc "$path.br" | cmp -s - "$path"; then
        unlike="$unlike $file"
    fi
done
if [ -z "$unlike" ]; then
    echo "ok each file a browser fetches lies beside it compressed by gzip and by brotli"
else
    echo "FAIL: the compressed copies of$unlike are not those files"; failures=$((failures + 1))
fi
if grep -q 'Qt-third-party\|FreeType' "$web/build/zielfeld-web/licenses/README.txt" \
    && grep -q 'The FreeType Project' "$web/build/zielfeld-web/licenses/Qt-third-party.txt"; then
    echo "ok the licence texts name what Qt compiled in"
else
    echo "FAIL: the licence texts lack Qt's notices"; failures=$((failures + 1))
fi
source corresponding.sh
check_corresponding "$web/build/zielfeld-web/licenses/README.txt" "$web/build/zielfeld-web-source" \
    "$qt_prefix/translations/qtbase_de.qm" \
    "the page as a whole is under the GPL, version 3, for Qt's web platform" \
    'As a whole, .* is under the GNU General Public License,' 'src/plugins/platforms/wasm: GPL-3.0-only' \
    'src/opengl: LGPL-3.0-only' 'The Qt Company GPL Exception 1.0' \
    || failures=$((failures + 1))
exit $failures
