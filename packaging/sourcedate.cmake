# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The time a package of these sources records for every file: SOURCE_DATE_EPOCH as
# given by whoever packages (Debian's tools set it); else, where the sources are a git
# repository of their own, the time of its last commit; else the time an archive of
# them recorded when it was made (SOURCE_DATE, written by scripts/qt/corresponding.sh);
# else the date of the newest entry of the changelog, which the sources always hold.
# Asked each time cpack runs, so that a build folder configured before the last commit
# still packages with its time. Needs ZIELFELD_SOURCE_DIR; sets
# ZIELFELD_SOURCE_DATE_EPOCH. Run with -P, it prints it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZIELFELD_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_program(ZIELFELD_GIT git)
    if(ZIELFELD_GIT)
        # Sources unpacked inside another repository (a build folder of it, say) are not
        # that repository's: its commits do not date them.
        execute_process(COMMAND ${ZIELFELD_GIT} -C ${ZIELFELD_SOURCE_DIR} rev-parse --show-toplevel
                        OUTPUT_VARIABLE zielfeld_git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(zielfeld_git_top AND EXISTS "${zielfeld_git_top}")
            file(REAL_PATH "${zielfeld_git_top}" zielfeld_git_top)
            file(REAL_PATH "${ZIELFELD_SOURCE_DIR}" zielfeld_sources_real)
            if(zielfeld_git_top STREQUAL zielfeld_sources_real)
                execute_process(COMMAND ${ZIELFELD_GIT} -C ${ZIELFELD_SOURCE_DIR} log -1 --format=%ct
                                OUTPUT_VARIABLE ZIELFELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                                ERROR_QUIET)
            endif()
        endif()
    endif()
    if(NOT ZIELFELD_SOURCE_DATE_EPOCH AND EXISTS ${ZIELFELD_SOURCE_DIR}/SOURCE_DATE)
        file(STRINGS ${ZIELFELD_SOURCE_DIR}/SOURCE_DATE ZIELFELD_SOURCE_DATE_EPOCH REGEX "^[0-9]+$" LIMIT_COUNT 1)
    endif()
    if(NOT ZIELFELD_SOURCE_DATE_EPOCH)
        file(STRINGS ${ZIELFELD_SOURCE_DIR}/packaging/changelog.in signature REGEX "^ -- .*  " LIMIT_COUNT 1)
        string(REGEX REPLACE "^ -- .*  " "" released "${signature}")
        execute_process(COMMAND date -u -d "${released}" +%s
                        OUTPUT_VARIABLE ZIELFELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()
if(NOT ZIELFELD_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No time for the package found: set SOURCE_DATE_EPOCH, or build from git, "
                        "from an archive with its SOURCE_DATE, or with packaging/changelog.in")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    message("${ZIELFELD_SOURCE_DATE_EPOCH}")
endif()
