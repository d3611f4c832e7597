# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# 64-bit Windows, cross-built with MinGW-w64: a windowed program with its icon and
# version, what it loads beside it, packed into a zip and an installer.

# The program lies at the top of its folder, with what it loads beside it; its icon and
# its version are built into it, and its packages are always made.
set(ZIELFELD_INSTALL_GAMESDIR ".")
set(ZIELFELD_PACKAGING ON)

set(zielfeld_theme_sources shippedfonts_windows.cpp)
set(zielfeld_accessibility_sources accessiblebridge_desktop.cpp)
set(zielfeld_application_sources
    notice_windows.cpp desktopid_windows.cpp programend_desktop.cpp errorbox_desktop.cpp mainwindow_desktop.cpp
    windowframe.h windowframe_desktop.cpp)
set(zielfeld_eventview_sources
    desktop/eventview_desktop.cpp desktop/eventwindow.h desktop/eventwindow.cpp desktop/tablemodel.h
    desktop/bindingmodel.h desktop/codeview.h desktop/codeview.cpp desktop/statemodel.h
    desktop/eventlogmodel.h desktop/eventlogmodel.cpp desktop/outlinewidget.h desktop/outlinewidget.cpp
    desktop/windowplace.h desktop/windowplace.cpp desktop/presentationlayout.h desktop/presentationlayout.cpp
    desktop/elidedlabel.h desktop/elidedlabel.cpp desktop/codewrap.h desktop/codewrap.cpp
    desktop/changepanel.h desktop/changepanel.cpp desktop/editabletables.h desktop/editabletables.cpp)
set(ZIELFELD_UNIT_TESTS ON)
# The benchmark reads the process's figures as Linux gives them.
set(ZIELFELD_TICKBENCH OFF)

# The MinGW linker writes the time of linking into a program's header.
add_link_options(-Wl,--no-insert-timestamp)

# The program's resources and what lies beside it (packaging/windows/), and the
# packages, built with CPack: a zip to unpack anywhere and an installer for the current
# user, both holding the same folder. bash scripts/windows.sh makes them.
macro(zielfeld_platform_packaging)
    set_target_properties(zielfeld PROPERTIES WIN32_EXECUTABLE ON)
    add_subdirectory(packaging/windows)

    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_NAME Zielfeld)
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_VENDOR ${ZIELFELD_VENDOR})
    set(CPACK_PACKAGE_FILE_NAME zielfeld-${PROJECT_VERSION}-win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Zielfeld)
    set(CPACK_STRIP_FILES ON)

    # The installer is the project's own (packaging/windows/NSIS.template.in): for one
    # user, without administrator rights, with a Start-menu entry, and German like the
    # game.
    list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
    set(CPACK_NSIS_PACKAGE_NAME Zielfeld)
    set(CPACK_NSIS_DISPLAY_NAME Zielfeld)
    set(CPACK_NSIS_MUI_ICON ${ZIELFELD_ICO})
    set(CPACK_NSIS_MUI_UNIICON ${ZIELFELD_ICO})

    include(CPack)
endmacro()

# The unit tests run under Wine (tests/windows/unit.sh), as every program made from here
# on runs, with the faces the program brings along beside them, as the zip has them
# beside the program (Qt puts the programs of a Windows build in one folder).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
macro(zielfeld_platform_tests)
    file(COPY ${ZIELFELD_SHIPPED_FONTS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
endmacro()
