# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Linux, on X11 and Wayland: the game installed as a desktop program, packaged for
# Debian, and the home of every test, those of the cross builds included.

# Debian puts games under games/, not bin/.
set(ZIELFELD_INSTALL_GAMESDIR "games" CACHE PATH "Where the game's program is installed")
# Playing needs the game alone; installing it as a desktop program and packaging it
# need its desktop entry, manual page, icon bitmaps and a time for the package, and the
# tools that make them.
option(ZIELFELD_PACKAGING "Build what installing and packaging the game need" ON)

set(zielfeld_theme_sources shippedfonts_linux.cpp)
set(zielfeld_accessibility_sources accessiblebridge_desktop.cpp)
set(zielfeld_application_sources
    notice_linux.cpp desktopid_linux.cpp programend_desktop.cpp errorbox_desktop.cpp mainwindow_desktop.cpp
    windowframe.h windowframe_desktop.cpp)
set(zielfeld_eventview_sources
    desktop/eventview_desktop.cpp desktop/eventwindow.h desktop/eventwindow.cpp desktop/tablemodel.h
    desktop/bindingmodel.h desktop/codeview.h desktop/codeview.cpp desktop/statemodel.h
    desktop/eventlogmodel.h desktop/eventlogmodel.cpp desktop/outlinewidget.h desktop/outlinewidget.cpp
    desktop/windowplace.h desktop/windowplace.cpp desktop/presentationlayout.h desktop/presentationlayout.cpp
    desktop/elidedlabel.h desktop/elidedlabel.cpp desktop/codewrap.h desktop/codewrap.cpp
    desktop/changepanel.h desktop/changepanel.cpp desktop/editabletables.h desktop/editabletables.cpp)
set(zielfeld_tickbench_sources benchwords_native.cpp)
set(ZIELFELD_UNIT_TESTS ON)
set(ZIELFELD_TICKBENCH ON)

# The desktop entry, AppStream metadata, manual page, copyright and changelog, the
# icon, and the Debian package, built with CPack: cpack -G DEB in a build folder, or
# bash scripts/package.sh from the top of the sources.
macro(zielfeld_platform_packaging)
    if(ZIELFELD_PACKAGING)
        add_subdirectory(packaging)

        set(CPACK_GENERATOR DEB)
        set(CPACK_PACKAGE_NAME zielfeld)
        set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
        set(CPACK_PACKAGE_VENDOR ${ZIELFELD_VENDOR})
        set(CPACK_PACKAGE_CONTACT ${ZIELFELD_MAINTAINER})
        set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
        set(CPACK_STRIP_FILES ON)

        set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
        set(CPACK_DEBIAN_PACKAGE_SECTION games)
        set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
        if(ZIELFELD_HOMEPAGE)
            set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZIELFELD_HOMEPAGE})
        endif()
        set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hit the flying chickens before they jump on")
        set(CPACK_PACKAGE_DESCRIPTION "Eighteen flying chickens jump to random places in a framed field, at a
pace set with a speed bar from one jump a second to one every millisecond.
Click a chicken while a game is on and it disappears; the eighteenth hit
makes a pair of chequered finish flags blink. The game's texts are German.")
        # The faces the layout's fonts stand for, and whatever dpkg-shlibdeps adds from
        # the libraries the program links.
        set(CPACK_DEBIAN_PACKAGE_DEPENDS ${ZIELFELD_FACES_PACKAGE})
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
        # Qt's Wayland platform, and its German texts (context menus, standard buttons).
        set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

        include(CPack)
    endif()
endmacro()

# The tests of the real program (tests/linux/), and of the games built for Windows
# and for the web browser from here (tests/windows/, tests/web/), each of those skipped
# where its Qt has not been built.
macro(zielfeld_platform_tests)
    set(on_x_server bash ${PROJECT_SOURCE_DIR}/scripts/xserver.sh bash)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/linux ${PROJECT_BINARY_DIR}/tests/linux)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${PROJECT_BINARY_DIR}/tests/windows)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/web ${PROJECT_BINARY_DIR}/tests/web)
endmacro()
