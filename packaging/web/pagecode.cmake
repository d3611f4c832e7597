# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Run when the page is installed, once its files are in place: binds the page to the code
# of its own build. index.html is given the addresses of zielfeld.js, eventspanel.js,
# changespanel.js and zielfeld.wasm, each with a version made of its content (so that no cache between the
# server and the browser hands out an older one), and their SHA-256 sums, against which
# the page checks what it is given, so that it never runs with the code of another build.
# Included by the page's install step, with FOLDER set.
include(${CMAKE_CURRENT_LIST_DIR}/base64.cmake)
foreach(named SCRIPT:zielfeld.js PANEL:eventspanel.js CHANGES:changespanel.js)
    string(REPLACE ":" ";" named ${named})
    list(GET named 0 key)
    list(GET named 1 file)
    file(SHA256 ${FOLDER}/${file} sum)
    string(SUBSTRING ${sum} 0 16 version)
    set(ZIELFELD_WEB_${key} "${file}?v=${version}")
    zielfeld_integrity(${sum} ZIELFELD_WEB_${key}_INTEGRITY)
endforeach()
file(SHA256 ${FOLDER}/zielfeld.wasm program)
string(SUBSTRING ${program} 0 16 version)
set(ZIELFELD_WEB_PROGRAM "zielfeld.wasm?v=${version}")
set(ZIELFELD_WEB_PROGRAM_DIGEST ${program})
configure_file(${FOLDER}/index.html ${FOLDER}/index.html @ONLY)
