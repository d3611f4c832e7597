#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Installs what one purpose needs, when something is missing:
#   setup.sh play | package | test | windows-build | windows-test | web-build | web-test
# With ZIELFELD_SETUP_CHECK=1 it installs nothing: it names what is missing and fails;
# so the tests run, which must never install, also through the scripts that set up.
# Each purpose takes what the one before it in its line needs: play, package, test;
# windows-build, windows-test; web-build, web-test.
set -euo pipefail

play=(
    # building the game and running it, natively on X11 and Wayland, with its faces and
    # Qt's German texts
    cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n
    fonts-liberation2 qt6-wayland
)
package=(
    "${play[@]}"
    # the icon's bitmap sizes, the compressed documents, the package's dependencies on
    # what the program links, and the time of the last commit
    librsvg2-bin gzip dpkg-dev file git
)
test=(
    "${package[@]}"
    # faces to stand in for the missing ones, the narrowest of them DejaVu's condensed
    # ones, and a face of mathematical signs without letters, which must never stand in
    # for a caption's face
    fonts-dejavu-core fonts-dejavu-extra fonts-lyx
    # the package built twice to compare, the second time a year later
    faketime diffoscope-minimal
    # a private X server and its tools, a headless Wayland compositor, the package's and
    # the licensing's checkers, and Python for the scripts that read the sources
    xvfb xauth xdotool x11-utils weston desktop-file-utils appstream lintian reuse python3
    # a window manager that frames the windows, as a desktop does, and what reads the
    # screen of the events view for a class: its screenshot and the letters on it
    openbox imagemagick tesseract-ocr
    # the desktop's accessibility bus with a client of it
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    # and the static analysis, of the sources and of the scripts
    clazy clang-tidy shellcheck
)
windows_build=(
    # Qt and the game cross-built for Windows, the zip and the installer
    cmake ninja-build perl dpkg-dev xz-utils patch qt6-base-dev-tools
    mingw-w64 g++-mingw-w64-x86-64-posix nsis librsvg2-bin icoutils git
    qt6-l10n-tools fonts-liberation2
)
windows_test=(
    "${windows_build[@]}"
    # the Windows build played under Wine on a private X server, and read off its screen
    wine wine64 xvfb xauth xdotool x11-utils imagemagick python3 python3-pil tesseract-ocr
)

web_build=(
    # Qt and the game cross-built for WebAssembly with Debian's Emscripten, and the page's
    # compressed copies
    emscripten cmake ninja-build perl dpkg-dev xz-utils patch qt6-base-dev qt6-base-dev-tools
    qt6-l10n-tools fonts-liberation2 python3 gzip brotli git librsvg2-bin
    # the page served as a school's web server serves it
    nginx-light libnginx-mod-http-brotli-static
)
web_test=(
    "${web_build[@]}"
    # the page played in a headless browser through its driver, its screen read and its
    # texts recognised
    chromium chromium-driver python3-selenium python3-pil tesseract-ocr
    # (and its accessibility audited by axe-core, fetched from npm's registry: below)
)
# axe-core, a release pinned by its version and the SHA-512 its registry gives, checked
# before it is unpacked; kept where the page's tests look for it.
axe_version=4.10.2
axe_sha512=RE3mdQ7P3FRSe7eqCWoeQ/Z9QXrtniSjp1wUjt5nRC3WIpz5rSCve6o3fsZ2aCpJtrZjSZgjwXAoTO5k4tEI0w==
axe="${XDG_CACHE_HOME:-$HOME/.cache}/zielfeld/axe-core-$axe_version"
fetch_axe() {
    [ -f "$axe/axe.min.js" ] && return 0
    local work
    work=$(mktemp -d)
    python3 -c 'import sys, urllib.request; urllib.request.urlretrieve(sys.argv[1], sys.argv[2])' \
        "https://registry.npmjs.org/axe-core/-/axe-core-$axe_version.tgz" "$work/axe-core-$axe_version.tgz" \
        || { echo "Could not fetch axe-core $axe_version from npm's registry" >&2; rm -rf "$work"; return 1; }
    if [ "$(openssl dgst -sha512 -binary "$work/axe-core-$axe_version.tgz" | base64 -w0)" != "$axe_sha512" ]; then
        echo "axe-core-$axe_version.tgz from npm is not the release pinned here: its SHA-512 differs" >&2
        rm -rf "$work"; return 1
    fi
    mkdir -p "$axe"
    tar -xzf "$work/axe-core-$axe_version.tgz" -C "$axe" --strip-components=1 package/axe.min.js package/LICENSE
    rm -rf "$work"
}

# Lighthouse, for the page's benchmark (bench/web.sh): the release and every package it
# takes pinned by bench/lighthouse/package-lock.json, with the SHA-512 of each, which
# npm checks before it unpacks any; kept where the benchmark looks for it.
lighthouse_version=12.2.3
lighthouse="${XDG_CACHE_HOME:-$HOME/.cache}/zielfeld/lighthouse-$lighthouse_version"
fetch_lighthouse() {
    [ -x "$lighthouse/node_modules/.bin/lighthouse" ] && return 0
    rm -rf "$lighthouse"
    mkdir -p "$lighthouse"
    cp "$(dirname "$0")/../bench/lighthouse/package.json" "$(dirname "$0")/../bench/lighthouse/package-lock.json" "$lighthouse/"
    npm ci --prefix "$lighthouse" --ignore-scripts --no-audit --no-fund >/dev/null \
        || { echo "Could not fetch Lighthouse $lighthouse_version from npm's registry" >&2; rm -rf "$lighthouse"; return 1; }
}

case "${1:-}" in
    play) packages=("${play[@]}") ;;
    package) packages=("${package[@]}") ;;
    test) packages=("${test[@]}") ;;
    windows-build) packages=("${windows_build[@]}") ;;
    windows-test) packages=("${windows_test[@]}") ;;
    web-build) packages=("${web_build[@]}") ;;
    web-test) packages=("${web_test[@]}") ;;
    *) echo "usage: setup.sh play | package | test | windows-build | windows-test | web-build | web-test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
missing_axe='' missing_lighthouse=''
if [ "$1" = web-test ]; then
    [ -f "$axe/axe.min.js" ] || missing_axe=yes
    [ -x "$lighthouse/node_modules/.bin/lighthouse" ] || missing_lighthouse=yes
    # npm comes with Debian's nodejs as a package of its own, with other builds of
    # Node.js inside theirs.
    command -v npm >/dev/null || missing+=(npm)
fi
if [ "${ZIELFELD_SETUP_CHECK:-}" = 1 ]; then
    [ ${#missing[@]} -eq 0 ] && [ -z "$missing_axe" ] && [ -z "$missing_lighthouse" ] && exit 0
    report=("${missing[@]}")
    [ -z "$missing_axe" ] || report+=("axe-core $axe_version")
    [ -z "$missing_lighthouse" ] || report+=("Lighthouse $lighthouse_version")
    echo "Missing: ${report[*]} (bash scripts/setup.sh $1 installs them)"
    exit 1
fi
fetch_pinned() {
    [ -z "$missing_axe" ] || fetch_axe
    [ -z "$missing_lighthouse" ] || fetch_lighthouse
}
if [ ${#missing[@]} -eq 0 ]; then
    fetch_pinned
    exit
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    # A fresh Debian has sudo only where its installer was given no root password.
    if ! command -v sudo >/dev/null; then
        echo "Installing them needs root, and sudo is not installed: run this command again as root" \
            "(su - first), or have root run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fetch_pinned
