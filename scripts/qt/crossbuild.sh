# shellcheck shell=bash disable=SC2034,SC2154
# (qt_* come from the platform's paths.sh, sourced first; not_built and
# qt_host_cmake_dir are for the script that sources this one)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# What the builds of Qt that the game is cross-built with share: where their sources come
# from and the steps that do not depend on the platform, for the scripts that build Qt
# once into a cache (for Windows, for the web browser). Sourced, not run, after the
# platform's paths.sh (qt_version, qt_cache, qt_prefix, qt_ready).
#
# Qt's base comes from Debian's source package of the Qt this machine builds with, so
# that the Linux host tools (moc, rcc) match it; Qt SVG of the same release from the
# Qt project's archive, given as argument or in ZIELFELD_QTSVG_ARCHIVE; Qt's German
# texts from the Qt project's archive of its translations, in
# ZIELFELD_QTTRANSLATIONS_ARCHIVE.

source "$(dirname "${BASH_SOURCE[0]}")/debiansource.sh"

# The folder a build works and logs in, gone once Qt is installed.
work="$qt_cache/work"
# Qt's sources as the build used them, kept for the source offer that goes with every
# copy of the game: Debian's source package, Qt SVG's archive and the translations'.
qt_sources="$qt_cache/sources"
qtsvg_name="qtsvg-everywhere-src-$qt_version.tar.xz"
qtsvg_sha256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
qttranslations_name="qttranslations-everywhere-src-$qt_version.tar.xz"
qttranslations_sha256=814bb249b3f38886f86eb2f0e3c2322a4e82336e16d675316ca707a5445d9d8d
qttranslations_archive=${ZIELFELD_QTTRANSLATIONS_ARCHIVE:-}
# Where Debian keeps the host Qt's CMake packages, which a cross-build of Qt runs its
# tools from.
qt_host_cmake_dir="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"

# Stops unless PATH is the archive NAME of what WHAT names, with the sum SHA256, whose
# path is given in VARIABLE: check_archive PATH NAME SHA256 WHAT VARIABLE.
check_archive() {
    if [ -z "$1" ] || [ ! -f "$1" ]; then
        echo "Building Qt needs $4, $2 (sha256 $3)," >&2
        echo "which the Qt project publishes at https://download.qt.io/archive/qt/6.4/$qt_version/submodules/." >&2
        echo "Give its path in $5 or as an argument of scripts/windows.sh or scripts/web.sh." >&2
        exit 2
    fi
    echo "$3  $1" | sha256sum --quiet --check - \
        || { echo "$1 is not $2: its sha256 differs." >&2; exit 2; }
}
check_qttranslations_archive() {
    check_archive "$qttranslations_archive" "$qttranslations_name" "$qttranslations_sha256" \
        "the source of Qt's translations" ZIELFELD_QTTRANSLATIONS_ARCHIVE
}

# Ends the script where this Qt is built already, after building its German texts from
# their source where it was built before they were; else checks the archives, sets up the
# purpose's tools and starts the work folder anew: begin_qt_build NAME PURPOSE ARCHIVE.
begin_qt_build() {
    if [ -e "$qt_ready" ]; then
        if [ ! -f "$qt_sources/$qttranslations_name" ]; then
            check_qttranslations_archive
            bash scripts/setup.sh "$2"
            keep_translations
        fi
        echo "Qt $qt_version for $1 is built: $qt_prefix"
        exit 0
    fi
    check_archive "$3" "$qtsvg_name" "$qtsvg_sha256" "Qt SVG's source" ZIELFELD_QTSVG_ARCHIVE
    check_qttranslations_archive
    bash scripts/setup.sh "$2"
    rm -rf "$work" "$qt_prefix" "$qt_sources"
    mkdir -p "$work" "$qt_sources"
    echo "Building Qt $qt_version for $1 into $qt_cache (logs in $work)"
    started=$(date +%s)
}

# Leaves the work folder and marks the cache built, last, so that an interrupted build is
# never taken for a finished one: end_qt_build NAME.
end_qt_build() {
    rm -rf "$work"
    echo "$(( $(date +%s) - started )) s" >"$qt_ready"
    echo "Qt $qt_version for $1 built in $(( $(date +%s) - started )) s: $qt_prefix"
}

# Fetches Debian's qt6-base source of the installed host tools into the work folder,
# with Debian's patches applied, and sets qtbase_version and qtbase_src.
fetch_qtbase() {
    qtbase_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    debian_source "$work" "qt6-base=$qtbase_version" || exit 1
    qtbase_src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    find "$work" -mindepth 1 -maxdepth 1 -type f -name 'qt6-base_*' -exec cp {} "$qt_sources/" \;
}

# Runs a step of Qt's build with its output in a log, and names the log if it fails:
# logged_step LOG DESCRIPTION COMMAND...
logged_step() {
    local log=$1 what=$2
    shift 2
    "$@" >"$log" 2>&1 || { echo "$what failed: $log" >&2; tail -n 20 "$log" >&2; exit 1; }
}

# Applies a patch of scripts/qt/patches, which says why, to the source tree in FOLDER,
# and stops the build unless every part of it applies as it stands: apply_patch NAME
# FOLDER.
apply_patch() {
    local patch="scripts/qt/patches/$1.patch"
    patch --directory="$2" --strip=1 --forward --batch --fuzz=0 --dry-run <"$patch" >/dev/null \
        && patch --directory="$2" --strip=1 --forward --batch --fuzz=0 --quiet <"$patch" \
        || { echo "The patch $patch does not apply to $2 as it stands." >&2; exit 1; }
}

# Builds Qt SVG from ARCHIVE on the Qt's base in the cache, with the fix for
# CVE-2023-32573, which 6.4.2 lacks: build_qtsvg ARCHIVE [INSTALL_OPTIONS...].
build_qtsvg() {
    local archive=$1
    shift
    tar -xf "$archive" -C "$work"
    cp "$archive" "$qt_sources/$qtsvg_name"
    apply_patch qtsvg-CVE-2023-32573 "$work/qtsvg-everywhere-src-$qt_version"
    logged_step "$work/qtsvg-configure.log" "Configuring Qt SVG" \
        cmake -S "$work/qtsvg-everywhere-src-$qt_version" -B "$work/qtsvg-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
    logged_step "$work/qtsvg-build.log" "Building Qt SVG" cmake --build "$work/qtsvg-build" --parallel "$(nproc)"
    logged_step "$work/qtsvg-install.log" "Installing Qt SVG" cmake --install "$work/qtsvg-build" "$@"
}

# What goes with every copy of Qt's code: the LGPL, version 3, and the GPL it builds on,
# where its sources are, and the notices of what the build compiled in, as Qt's
# attribution files list them, less the folders given, which this build leaves out, and
# the event dispatcher of macOS: keep_licences ARCHIVE [FOLDER...].
keep_licences() {
    local archive=$1 skip=(--skip-id qeventdispatcher_cf) folder
    shift
    for folder in "$@"; do skip+=(--skip "$folder"); done
    local licences="$qt_prefix/licenses"
    mkdir -p "$licences"
    cp "$qtbase_src/LICENSES/LGPL-3.0-only.txt" "$qtbase_src/LICENSES/GPL-3.0-only.txt" "$licences/"
    printf '%s\n' "$qtbase_version" "$(basename "$archive" .tar.xz)" >"$licences/sources"
    python3 scripts/qt/notices.py "${skip[@]}" "$qtbase_src" "$work/qtsvg-everywhere-src-$qt_version" \
        >"$licences/Qt-third-party.txt" \
        || { echo "Collecting Qt's notices failed" >&2; exit 1; }
}

# The licence under which each part of Qt that the platform's games ship may be passed
# on, as Qt's sources mark their files: keep_markings PART..., each PART base:FOLDER or
# svg:FOLDER of Qt's base or Qt SVG (scripts/qt/markings.py).
keep_markings() {
    local parts=() part
    for part in "$@"; do
        case "$part" in
            base:*) parts+=("$qtbase_src:${part#base:}") ;;
            svg:*) parts+=("$work/qtsvg-everywhere-src-$qt_version:${part#svg:}") ;;
        esac
    done
    python3 scripts/qt/markings.py "${parts[@]}" >"$qt_prefix/licenses/Qt-licences.tsv" \
        || { echo "Reading the licences Qt's sources are marked with failed" >&2; exit 1; }
}

# Qt's German texts, which Qt's own build leaves to a module of their own, made by
# Debian's lrelease from their source as Debian makes its own (the same bytes), with
# the exception their licence grants, and their source kept for the source offer.
keep_translations() {
    local unpacked
    unpacked=$(mktemp -d)
    tar -xJf "$qttranslations_archive" -C "$unpacked" --strip-components=1 \
        "qttranslations-everywhere-src-$qt_version/translations/qtbase_de.ts" \
        "qttranslations-everywhere-src-$qt_version/LICENSES/Qt-GPL-exception-1.0.txt"
    mkdir -p "$qt_prefix/translations" "$qt_prefix/licenses"
    logged_step "$unpacked/lrelease.log" "Making Qt's German texts" /usr/lib/qt6/bin/lrelease \
        "$unpacked/translations/qtbase_de.ts" -qm "$qt_prefix/translations/qtbase_de.qm"
    cp "$unpacked/LICENSES/Qt-GPL-exception-1.0.txt" "$qt_prefix/licenses/"
    cp "$qttranslations_archive" "$qt_sources/$qttranslations_name"
    rm -rf "$unpacked"
}

# Folders of Qt's sources whose code neither build compiles in: other platforms, and the
# modules and features configured off.
not_built=(
    src/3rdparty/android src/3rdparty/gradle src/3rdparty/xcb src/3rdparty/forkfd src/3rdparty/pixman
    src/3rdparty/VulkanMemoryAllocator src/gui/vulkan src/3rdparty/libpsl src/network src/dbus
    src/plugins/platforms/cocoa src/testlib
)
