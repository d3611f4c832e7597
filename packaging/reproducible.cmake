# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The same sources build into the same bytes, wherever they lie and whenever they are
# built. The build records no time at all; the package records SOURCE_DATE_EPOCH for
# every file: as given by whoever builds (Debian's tools set it), else the time of the
# last commit, else the date of the newest entry of the changelog.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZIELFELD_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE ZIELFELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                        ERROR_QUIET)
    endif()
    if(NOT ZIELFELD_SOURCE_DATE_EPOCH)
        file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog signature REGEX "^ -- .*>  " LIMIT_COUNT 1)
        string(REGEX REPLACE "^ -- .*>  " "" released "${signature}")
        execute_process(COMMAND date -u -d "${released}" +%s
                        OUTPUT_VARIABLE ZIELFELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()
if(NOT ZIELFELD_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No build time found: set SOURCE_DATE_EPOCH, or build from git or with packaging/changelog")
endif()

# CPack takes the time from its configuration.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpackenv.cmake.in ${PROJECT_BINARY_DIR}/CPackEnvironment.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackEnvironment.cmake)

# Qt's resource compiler records the time of each file it embeds from the second
# version of its format on, and the program never asks for it: the first version.
set(ZIELFELD_RCC_OPTIONS --format-version 1)

# Where the sources and the build lie is not recorded, in the debugging information nor
# anywhere else.
if(NOT MSVC)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
# Nor the umask of whoever installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
