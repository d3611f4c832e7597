# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Run when the page is installed, once its files are in place: writes its service worker
# from TEMPLATE into FOLDER, with the files the game needs (FILES, relative to FOLDER;
# "./" for the folder itself) and a version made of their content, so that the same
# files give the same worker and any changed file a new one.
# Included by the page's install step, with TEMPLATE, FOLDER and FILES set.
set(content "")
set(listed "")
foreach(file ${FILES})
    if(file STREQUAL "./")
        set(path ${FOLDER}/index.html)
    else()
        set(path ${FOLDER}/${file})
    endif()
    file(SHA256 ${path} sum)
    string(APPEND content "${file} ${sum}\n")
    if(listed)
        string(APPEND listed ", ")
    endif()
    string(APPEND listed "\"${file}\"")
endforeach()
string(SHA256 version "${content}")
string(SUBSTRING ${version} 0 16 ZIELFELD_WEB_VERSION)
set(ZIELFELD_WEB_FILES ${listed})
configure_file(${TEMPLATE} ${FOLDER}/service-worker.js @ONLY)
