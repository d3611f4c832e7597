# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The web browser, through WebAssembly: a folder that any static web server serves,
# whose program embeds everything it reads, as a page has no folders beside it.

# The program lies at the top of the page's folder. A page is made of the game and what
# it embeds, with none of the desktop's icon bitmaps and their tools.
set(ZIELFELD_INSTALL_GAMESDIR ".")
set(ZIELFELD_PACKAGING OFF)

# A handler's error shows in the error box, and a layout that cannot be read stops the
# start with its reason: the game catches what it throws. Qt's toolchain for the web
# turns catching off, so that a throw would abort the page; the game's own code, which
# alone throws and catches, is built to catch (Emscripten's -fexceptions, in JavaScript
# as Debian's Emscripten has it), Qt's is not.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(zielfeld_theme_sources shippedfonts_web.cpp)
set(zielfeld_accessibility_sources accessiblebridge_web.cpp)
set(zielfeld_application_sources notice_web.cpp desktopid_web.cpp programend_web.cpp errorbox_web.cpp mainwindow_web.cpp)
set(zielfeld_eventview_sources page/eventview_web.cpp page/pagechanges.h page/pagechanges.cpp)
set(zielfeld_tickbench_sources benchwords_web.cpp)
# A QtTest program waits for events in loops of its own, which Qt 6.4 lets a page pause
# in only without a time limit: the page is tested from Linux, in a browser.
set(ZIELFELD_UNIT_TESTS OFF)
set(ZIELFELD_TICKBENCH ON)

# The faces, embedded in whatever links the theme.
function(zielfeld_theme_platform)
    foreach(font ${ZIELFELD_SHIPPED_FONTS})
        get_filename_component(name ${font} NAME)
        set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    qt_add_resources(theme "shippedfonts" PREFIX "/fonts/shipped" FILES ${ZIELFELD_SHIPPED_FONTS}
        OPTIONS ${ZIELFELD_RCC_OPTIONS})
endfunction()

# Qt's German texts, and where Qt finds them, embedded in whatever links the application.
function(zielfeld_application_platform)
    set(qt_texts ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_de.qm)
    set_source_files_properties(${qt_texts} PROPERTIES QT_RESOURCE_ALIAS qtbase_de.qm)
    qt_add_resources(application "qttexts" PREFIX "/qt/translations" FILES ${qt_texts} OPTIONS ${ZIELFELD_RCC_OPTIONS})
    set_source_files_properties(qt_web.conf PROPERTIES QT_RESOURCE_ALIAS qt.conf)
    qt_add_resources(application "qtconf" PREFIX "/qt/etc" FILES qt_web.conf OPTIONS ${ZIELFELD_RCC_OPTIONS})
endfunction()

# The page around the program (packaging/web/).
macro(zielfeld_platform_packaging)
    add_subdirectory(packaging/web)
endmacro()

# The page is tested from Linux, in a browser (tests/web/), with the game and with
# programs of the tests' own, which stand in for it in a page.
macro(zielfeld_platform_tests)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/web/fixtures ${PROJECT_BINARY_DIR}/tests/web/fixtures)
endmacro()
