# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The time a package of these sources records for every file: SOURCE_DATE_EPOCH as
# given by whoever packages (Debian's tools set it), else the time of the last commit,
# else the date of the newest entry of the changelog. Asked each time cpack runs, so
# that a build folder configured before the last commit still packages with its time.
# Needs ZIELFELD_SOURCE_DIR; sets ZIELFELD_SOURCE_DATE_EPOCH. Run with -P, it prints it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZIELFELD_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_program(ZIELFELD_GIT git)
    if(ZIELFELD_GIT)
        execute_process(COMMAND ${ZIELFELD_GIT} -C ${ZIELFELD_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE ZIELFELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                        ERROR_QUIET)
    endif()
    if(NOT ZIELFELD_SOURCE_DATE_EPOCH)
        file(STRINGS ${ZIELFELD_SOURCE_DIR}/packaging/changelog signature REGEX "^ -- .*>  " LIMIT_COUNT 1)
        string(REGEX REPLACE "^ -- .*>  " "" released "${signature}")
        execute_process(COMMAND date -u -d "${released}" +%s
                        OUTPUT_VARIABLE ZIELFELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()
if(NOT ZIELFELD_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No time for the package found: set SOURCE_DATE_EPOCH, or build from git or with packaging/changelog")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    message("${ZIELFELD_SOURCE_DATE_EPOCH}")
endif()
