#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Runs a browser test on the page that WEB/build holds, with Debian's Python, which has
# the browser's driver: browser.sh WEB TEST.py [ARGUMENTS...]
set -u
web=$1 test=$2
shift 2
source "$(dirname "$0")/common.sh"
require_page
exec /usr/bin/python3 "$(dirname "$0")/$test" "$web/build/zielfeld-web" "$@"
