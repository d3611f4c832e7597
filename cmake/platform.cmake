# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# What differs between the platforms lies in one build file per platform
# (cmake/platform/linux.cmake, windows.cmake, web.cmake), chosen here and nowhere else,
# as the sources' differences lie in one file per platform and concern
# (name_linux.cpp, name_windows.cpp, name_web.cpp; name_desktop.cpp where Linux and
# Windows differ alike from a page). A platform file sets:
#   ZIELFELD_INSTALL_GAMESDIR       where the program is installed
#   ZIELFELD_PACKAGING              whether installing needs the icon's bitmaps and
#                                   the tools that make them
#   ZIELFELD_UNIT_TESTS             whether the QtTest programs are built and run there
#   ZIELFELD_TICKBENCH              whether the benchmark is built there
#   zielfeld_<room>_sources         the platform's files of a room, a list
# and may define:
#   zielfeld_<room>_platform()      what else a room needs there (embedded resources),
#                                   called in the room's folder
#   zielfeld_platform_packaging()   what makes the game a program of the platform,
#                                   called once the game's targets are made
#   zielfeld_platform_tests()       the platform's tests, called in the tests' folder
#                                   with its helper functions
if(EMSCRIPTEN)
    set(ZIELFELD_PLATFORM web)
elseif(WIN32)
    set(ZIELFELD_PLATFORM windows)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(ZIELFELD_PLATFORM linux)
else()
    message(FATAL_ERROR "Zielfeld builds for Linux, for Windows (cross-built with MinGW) and for the "
                        "web browser (WebAssembly, bash scripts/web.sh), not for ${CMAKE_SYSTEM_NAME}.")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/platform/${ZIELFELD_PLATFORM}.cmake)

# Adds the platform's files and whatever else it needs to the room of that name, a
# target made in the calling folder: zielfeld_platform_room(ROOM).
function(zielfeld_platform_room room)
    target_sources(${room} PRIVATE ${zielfeld_${room}_sources})
    if(COMMAND zielfeld_${room}_platform)
        cmake_language(CALL zielfeld_${room}_platform)
    endif()
endfunction()
