# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# On a machine whose only fonts are DejaVu's, the game says in one line on its error
# output which faces are missing and which package provides them, plays as always, and
# closes with exit code 0. Runs on the X server that scripts/xserver.sh gives it.
# Usage: missing_fonts.sh PROGRAM
set -u
program=$1
source "$(dirname "$0")/closegame.sh"
dejavu=/usr/share/fonts/truetype/dejavu
[ -d $dejavu ] || { echo "SKIP: the DejaVu fonts are missing (apt-get install fonts-dejavu-core)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"

failures=0
close_game "a game played and closed with DejaVu's fonts alone" "$work/log" key Tab Return alt+c \
    || failures=$((failures + 1))
said=$(cat "$work/log")
if [ "$(wc -l <"$work/log")" -eq 1 ] && grep -q 'Liberation Sans (Paket fonts-liberation2)' <<<"$said" \
    && grep -q 'Liberation Mono (Paket fonts-liberation2)' <<<"$said"; then
    echo "ok one line names the missing faces and their package: $said"
else
    echo "FAIL: the program said:"; echo "$said"; failures=$((failures + 1))
fi
exit $failures
