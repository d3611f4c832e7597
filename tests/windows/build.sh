#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Cross-builds the game and its unit tests for Windows into WINDOWS/build with the
# README's command, and checks what the zip holds: exactly the program, what it loads,
# Qt's German texts, its fonts and the licence texts; every library any of them imports
# lies beside the program or is one of Windows' own; the program is a windowed one (no
# console) with its icon and version in its resources.
#   build.sh SOURCES WINDOWS
set -u
sources=$1 windows=$2
source "$(dirname "$0")/wine.sh"
require_windows_qt
require_tools windows-test
mkdir -p "$windows"
bash "$sources/scripts/windows.sh" --build "$windows/build" --tests >"$windows/build.log" 2>&1 \
    || { echo "FAIL: the Windows build failed:"; tail -n 30 "$windows/build.log"; exit 1; }
echo "ok the game, its unit tests, the zip and the installer built"

name=$(version_name)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$windows/build/$name.zip")
top="$work/$name"
failures=0

expected="Qt6Core.dll Qt6Gui.dll Qt6Svg.dll Qt6Widgets.dll
fonts/LiberationMono-Bold.ttf fonts/LiberationSans-Regular.ttf
iconengines/qsvgicon.dll imageformats/qsvg.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll
licenses/GPL-3.0-only.txt licenses/LGPL-3.0-only.txt licenses/Liberation-OFL-1.1.txt licenses/Qt-third-party.txt
licenses/Qt-GPL-exception-1.0.txt
licenses/MinGW-w64-runtime.txt licenses/README.txt licenses/Zielfeld-MIT.txt
translations/qtbase_de.qm zielfeld.exe"
held=$(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$held" = "$(tr ' ' '\n' <<<"$expected" | LC_ALL=C sort)" ]; then
    echo "ok the zip holds exactly its $(wc -l <<<"$held") files in one folder, $name"
else
    echo "FAIL: the zip holds:"; echo "$held"; failures=$((failures + 1))
fi

# Windows' own libraries, as Wine provides them, and the API sets (api-ms-win-...) that
# Windows resolves to them itself.
wine_ready
system32="$WINEPREFIX/drive_c/windows/system32"
imports_of() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
unresolved=0 imported=
for binary in $(cd "$top" && find . -name '*.exe' -o -name '*.dll'); do
    for library in $(imports_of "$top/$binary"); do
        imported+="${library,,} "
        if [ ! -e "$top/$library" ] && [ ! -e "$system32/${library,,}" ] && [[ ${library,,} != api-ms-win-* ]]; then
            echo "FAIL: $binary imports $library, which is neither in the zip nor Windows' own"
            unresolved=$((unresolved + 1))
        fi
    done
done
for library in "$top"/*.dll; do
    grep -qw "$(basename "${library,,}")" <<<"$imported" \
        || { echo "FAIL: nothing imports $(basename "$library")"; unresolved=$((unresolved + 1)); }
done
[ $unresolved -eq 0 ] && echo "ok every library imported is in the zip or Windows' own, and each in the zip is imported"
failures=$((failures + unresolved))

if x86_64-w64-mingw32-objdump -p "$top/zielfeld.exe" | grep -q 'Subsystem.*(Windows GUI)'; then
    echo "ok zielfeld.exe is a windowed program, without a console"
else
    echo "FAIL: zielfeld.exe is not a windowed program"; failures=$((failures + 1))
fi
resources=$(wrestool --list "$top/zielfeld.exe")
if grep -q -- '--type=14' <<<"$resources" && grep -q -- '--type=16' <<<"$resources" \
    && wrestool --extract --raw --type=16 "$top/zielfeld.exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' | grep -q Zielfeld; then
    echo "ok zielfeld.exe carries its icon and its version information"
else
    echo "FAIL: zielfeld.exe lacks its icon or its version information:"; echo "$resources"
    failures=$((failures + 1))
fi
source corresponding.sh
check_corresponding "$top/licenses/README.txt" "$windows/build/zielfeld-win64-source" "$top/translations/qtbase_de.qm" \
    "every part of Qt in the zip is under the LGPL, version 3" \
    'is offered under the GNU Lesser General Public License' \
    'src/plugins/platforms/windows: LGPL-3.0-only' 'The Qt Company GPL Exception 1.0' \
    || failures=$((failures + 1))
exit $failures
