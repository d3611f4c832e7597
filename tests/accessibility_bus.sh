#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Runs a command on a private D-Bus session with the desktop's accessibility bus, as a
# screen reader would find it, with Qt's accessibility switched on:
#   accessibility_bus.sh COMMAND [ARGUMENTS...]
# Exits 77 when the accessibility bus is missing, which the test suite counts as skipped.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
if [ "${ACCESSIBILITY_BUS_READY:-}" != 1 ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is missing (apt-get install dbus)"; exit 77; }
    [ -x $launcher ] || { echo "SKIP: the accessibility bus is missing (apt-get install at-spi2-core)"; exit 77; }
    ACCESSIBILITY_BUS_READY=1 exec dbus-run-session -- bash "$0" "$@"
fi

$launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
