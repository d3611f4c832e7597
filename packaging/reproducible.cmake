# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The same sources build into the same bytes, wherever they lie and whenever they are
# built. The build records no time at all; the package records the time of the sources
# for every file (see sourcedate.cmake), found now so that a configure without one fails.
if(ZIELFELD_PACKAGING)
    set(ZIELFELD_SOURCE_DIR ${PROJECT_SOURCE_DIR})
    include(${CMAKE_CURRENT_LIST_DIR}/sourcedate.cmake)

    # CPack asks for the time again each time it runs.
    configure_file(${CMAKE_CURRENT_LIST_DIR}/cpackenv.cmake.in ${PROJECT_BINARY_DIR}/CPackEnvironment.cmake @ONLY)
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackEnvironment.cmake)
endif()

# Qt's resource compiler records the time of each file it embeds from the second
# version of its format on, and the program never asks for it: the first version.
set(ZIELFELD_RCC_OPTIONS --format-version 1)

# Where the sources and the build lie is not recorded, in the debugging information nor
# anywhere else.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# moc's output includes its header by a path relative to the build folder, which names
# the sources' folder when the build lies outside them; by its bare name it is found
# through the include directories, whose folders the map above hides.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
# Nor the umask of whoever installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
