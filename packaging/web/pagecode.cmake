# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Run when the page is installed, once its files are in place: binds the page to the code
# of its own build. index.html is given the addresses of zielfeld.js and zielfeld.wasm,
# each with a version made of its content (so that no cache between the server and the
# browser hands out an older one), and their SHA-256 sums, against which the page checks
# what it is given, so that it never runs with the code of another build.
# Included by the page's install step, with FOLDER set.
include(${CMAKE_CURRENT_LIST_DIR}/base64.cmake)
file(SHA256 ${FOLDER}/zielfeld.js script)
file(SHA256 ${FOLDER}/zielfeld.wasm program)
string(SUBSTRING ${script} 0 16 version)
set(ZIELFELD_WEB_SCRIPT "zielfeld.js?v=${version}")
zielfeld_integrity(${script} ZIELFELD_WEB_SCRIPT_INTEGRITY)
string(SUBSTRING ${program} 0 16 version)
set(ZIELFELD_WEB_PROGRAM "zielfeld.wasm?v=${version}")
set(ZIELFELD_WEB_PROGRAM_DIGEST ${program})
configure_file(${FOLDER}/index.html ${FOLDER}/index.html @ONLY)
