# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Linux, on X11 and Wayland: the game installed as a desktop program, packaged for
# Debian, and the home of every test, those of the cross builds included.

# Debian puts games under games/, not bin/.
include(GNUInstallDirs)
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
    eventview_desktop.cpp eventwindow.h eventwindow.cpp eventlogmodel.h eventlogmodel.cpp outlinewidget.h outlinewidget.cpp
    windowplace.h windowplace.cpp)
set(zielfeld_bench_sources benchwords_native.cpp)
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

# The real program on a private X server, on a headless Wayland compositor and without
# any display; the packages and the sources' checks; and the games built for Windows
# and for the web browser from here, each skipped where its Qt has not been built.
macro(zielfeld_platform_tests)
    set(on_x_server bash ${PROJECT_SOURCE_DIR}/scripts/xserver.sh bash)
    # What a screen reader finds: an X server and a session with the accessibility bus.
    set(on_accessibility_bus ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_bus.sh)
    zielfeld_test(tst_accessibility system 60 WRAPPER ${on_accessibility_bus})
    zielfeld_script_test(accessibility_game system 60
        ${on_accessibility_bus} --late /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_game.py $<TARGET_FILE:zielfeld>)
    zielfeld_script_test(program_exit system 60
        ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/program_exit.sh $<TARGET_FILE:zielfeld> ${PROJECT_SOURCE_DIR}/src/eventhandler.xml)
    zielfeld_script_test(missing_fonts system 60
        ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/missing_fonts.sh $<TARGET_FILE:zielfeld>)
    zielfeld_script_test(small_screens system 60
        bash ${CMAKE_CURRENT_SOURCE_DIR}/small_screens.sh $<TARGET_FILE:zielfeld>)
    zielfeld_script_test(no_display system 60 bash ${CMAKE_CURRENT_SOURCE_DIR}/no_display.sh $<TARGET_FILE:zielfeld>)
    zielfeld_script_test(program_options system 60
        bash ${CMAKE_CURRENT_SOURCE_DIR}/program_options.sh $<TARGET_FILE:zielfeld> ${PROJECT_VERSION})
    zielfeld_script_test(wayland system 60
        bash ${CMAKE_CURRENT_SOURCE_DIR}/wayland.sh $<TARGET_FILE:zielfeld> ${ZIELFELD_APP_ID})
    zielfeld_script_test(licensing system 60 bash ${CMAKE_CURRENT_SOURCE_DIR}/licensing.sh ${PROJECT_SOURCE_DIR})
    zielfeld_script_test(rooms system 60 python3 ${CMAKE_CURRENT_SOURCE_DIR}/rooms.py ${PROJECT_SOURCE_DIR})
    if(ZIELFELD_PACKAGING)
        zielfeld_script_test(package slow 300
            ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/package.sh ${PROJECT_BINARY_DIR} ${ZIELFELD_APP_ID})
        zielfeld_script_test(reproducible slow 900
            bash ${CMAKE_CURRENT_SOURCE_DIR}/reproducible.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_BUILD_TYPE})
    endif()
    zielfeld_script_test(lint slow 1500 bash ${PROJECT_SOURCE_DIR}/scripts/lint.sh ${PROJECT_BINARY_DIR})

    # The game for Windows: built with its unit tests, run under Wine, and its zip and
    # installer tried.
    set(windows ${PROJECT_BINARY_DIR}/windows)
    zielfeld_script_test(windows_build windows 1800
        bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/build.sh ${PROJECT_SOURCE_DIR} ${windows})
    zielfeld_script_test(windows_unit windows 900 ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/windows/unit.sh ${windows})
    zielfeld_script_test(windows_game windows 300
        ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/windows/game.sh ${windows})
    zielfeld_script_test(windows_missing_fonts windows 300
        ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/windows/missing_fonts.sh ${windows})
    zielfeld_script_test(windows_options windows 300 ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/windows/options.sh ${windows})
    # On a screen with room for the events view beside the game.
    zielfeld_script_test(windows_events windows 300 ${CMAKE_COMMAND} -E env ZIELFELD_SCREEN=1920x1080
        ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/windows/events.sh ${windows})
    zielfeld_script_test(windows_installer windows 300
        ${on_x_server} ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer.sh ${windows})
    zielfeld_script_test(windows_reproducible windows 1200
        bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/reproducible.sh ${PROJECT_SOURCE_DIR} ${windows})
    set_tests_properties(windows_unit windows_game windows_missing_fonts windows_options windows_events windows_installer
        windows_reproducible PROPERTIES DEPENDS windows_build)

    # The game for the web browser: its page built and played in headless Chromium.
    set(web ${PROJECT_BINARY_DIR}/web)
    set(layout ${PROJECT_SOURCE_DIR}/src/eventhandler.xml)
    zielfeld_script_test(web_build web 1800 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/build.sh ${PROJECT_SOURCE_DIR} ${web})
    zielfeld_script_test(web_play web 300 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.sh ${web}
        play.py ${web}/screenshots ${layout})
    zielfeld_script_test(web_input web 300 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.sh ${web}
        input.py ${web}/screenshots ${layout})
    zielfeld_script_test(web_messages web 300 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.sh ${web} messages.py)
    zielfeld_script_test(web_accessibility web 300 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.sh ${web}
        accessibility.py ${layout})
    zielfeld_script_test(web_app web 600 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.sh ${web} app.py ${layout})
    zielfeld_script_test(web_screens web 300 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.sh ${web}
        screens.py ${web}/screenshots ${layout})
    zielfeld_script_test(web_ends web 300 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.sh ${web} ends.py ${layout})
    set_tests_properties(web_play web_input web_messages web_accessibility web_app web_screens web_ends
        PROPERTIES DEPENDS web_build)
    # Pages built from the tests' own layouts: one that cannot start, one whose handler
    # fails; and the page built again elsewhere to compare.
    zielfeld_script_test(web_faults web 1800 bash ${CMAKE_CURRENT_SOURCE_DIR}/web/faults.sh ${PROJECT_SOURCE_DIR} ${web})
    zielfeld_script_test(web_reproducible web 1800
        bash ${CMAKE_CURRENT_SOURCE_DIR}/web/reproducible.sh ${web})
    set_tests_properties(web_faults web_reproducible PROPERTIES DEPENDS web_build)
    # The lint checks the cross builds' own files with their compile commands, where
    # these tests made them.
    set_tests_properties(lint PROPERTIES DEPENDS "windows_build;web_build;web_faults")
endmacro()
