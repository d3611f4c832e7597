#!/usr/bin/env bash
# Installs what building, running and testing the game need, when something is missing.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 xvfb xauth xdotool x11-utils
          fonts-liberation2 fonts-dejavu-core)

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
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
