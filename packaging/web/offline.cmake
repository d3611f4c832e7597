# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Run when the page is installed, once its files are in place and bound to its code
# (pagecode.cmake): writes its service worker from TEMPLATE into FOLDER, with the files
# the game needs (FILES, relative to FOLDER; "./" for the folder itself, and the code
# under the versioned addresses the page asks for), the SHA-256 sum each must have, and
# a version made of them, so that the same files give the same worker and any changed
# file a new one.
# Included by the page's install step, and by the test of an update, with TEMPLATE,
# FOLDER and FILES set.
include(${CMAKE_CURRENT_LIST_DIR}/base64.cmake)
file(READ ${FOLDER}/index.html page)
set(content "")
set(listed "")
foreach(file ${FILES})
    set(address ${file})
    if(file STREQUAL "./")
        set(path ${FOLDER}/index.html)
    else()
        set(path ${FOLDER}/${file})
        # The code's address, as the page names it.
        string(REGEX MATCH "\"(${file}\\?v=[0-9a-f]+)\"" named "${page}")
        if(named)
            set(address ${CMAKE_MATCH_1})
        endif()
    endif()
    file(SHA256 ${path} sum)
    zielfeld_integrity(${sum} integrity)
    string(APPEND content "${address} ${sum}\n")
    if(listed)
        string(APPEND listed ",\n    ")
    endif()
    string(APPEND listed "[\"${address}\", \"${integrity}\"]")
endforeach()
string(SHA256 version "${content}")
string(SUBSTRING ${version} 0 16 ZIELFELD_WEB_VERSION)
set(ZIELFELD_WEB_FILES ${listed})
configure_file(${TEMPLATE} ${FOLDER}/service-worker.js @ONLY)
