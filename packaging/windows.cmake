# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The Windows packages, built with CPack: a zip to unpack anywhere and an installer for
# the current user, both holding the same folder. bash scripts/windows.sh makes them.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Zielfeld)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${ZIELFELD_VENDOR})
set(CPACK_PACKAGE_FILE_NAME zielfeld-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zielfeld)
set(CPACK_STRIP_FILES ON)

# The installer is the project's own (NSIS.template.in beside this file): for one user,
# without administrator rights, with a Start-menu entry, and German like the game.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
set(CPACK_NSIS_PACKAGE_NAME Zielfeld)
set(CPACK_NSIS_DISPLAY_NAME Zielfeld)
set(CPACK_NSIS_MUI_ICON ${ZIELFELD_ICO})
set(CPACK_NSIS_MUI_UNIICON ${ZIELFELD_ICO})

include(CPack)
