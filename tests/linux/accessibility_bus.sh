#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Runs a command on a private D-Bus session with the desktop's accessibility bus, as a
# screen reader would find it, with Qt's accessibility switched on:
#   accessibility_bus.sh [--late] COMMAND [ARGUMENTS...]
# With --late, the bus comes up only when the command first asks for it, as on a desktop
# where the screen reader is started after the program.
# Exits 77 when the accessibility bus is missing, which the test suite counts as skipped.
set -u
if [ "${ACCESSIBILITY_BUS_READY:-}" != 1 ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is missing (apt-get install dbus)"; exit 77; }
    [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: the accessibility bus is missing (apt-get install at-spi2-core)"; exit 77; }
    ACCESSIBILITY_BUS_READY=1 exec dbus-run-session -- bash "$0" "$@"
fi

# The session starts the bus on the first request for its address, as a desktop does,
# and answers once it is up.
late=no
[ "${1:-}" = --late ] && { late=yes; shift; }
if [ $late = no ] && ! dbus-send --session --print-reply --reply-timeout=60000 --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null; then
    echo "FAIL: the accessibility bus did not start"
    exit 1
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
