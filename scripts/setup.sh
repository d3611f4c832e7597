#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Installs what building, running, packaging and testing the game need, when something
# is missing:
#   setup.sh [windows-build | windows-test]
set -euo pipefail

windows_build=(
    # Qt and the game cross-built for Windows, the zip and the installer
    cmake ninja-build perl dpkg-dev xz-utils qt6-base-dev-tools
    mingw-w64 g++-mingw-w64-x86-64-posix nsis librsvg2-bin icoutils
    qt6-translations-l10n fonts-liberation2
)
if [ "${1:-}" = windows-build ]; then
    packages=("${windows_build[@]}")
elif [ "${1:-}" = windows-test ]; then
    # the Windows build played under Wine on a private X server, and read off its screen
    packages=("${windows_build[@]}" wine wine64 xvfb xauth xdotool x11-utils imagemagick python3)
else
packages=(
    # building and running
    cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core
    # a face of mathematical signs without letters, which must never stand in for a
    # caption's face
    fonts-lyx
    # the icon's bitmap sizes, and the Debian package, built twice to compare
    librsvg2-bin dpkg-dev file faketime diffoscope-minimal
    # Wayland, and playing without a screen over VNC
    qt6-wayland x11vnc
    # the tests: a private X server and its tools, a headless Wayland compositor, and
    # the package's checkers
    xvfb xauth xdotool x11-utils weston desktop-file-utils appstream lintian
    # reuse reads which files are the sources, and not build output, from git
    reuse git
    # the desktop's accessibility bus with a client of it
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    # and the static analysis
    clazy clang-tidy
)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
