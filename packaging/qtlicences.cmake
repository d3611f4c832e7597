# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The licence texts that go with every copy of the game built on a Qt of its own (for
# Windows, for the web browser), into licenses/: the README of the folder that lists
# them, configured from README_TEMPLATE with where Qt's sources are; Qt's, as its build
# into the cache kept them; the game's and the faces'.
#   zielfeld_install_qt_licences(README_TEMPLATE)
function(zielfeld_install_qt_licences template)
    set(qt_licences ${QT6_INSTALL_PREFIX}/licenses)
    file(STRINGS ${qt_licences}/sources qt_sources)
    list(GET qt_sources 0 ZIELFELD_QTBASE_SOURCE)
    list(GET qt_sources 1 ZIELFELD_QTSVG_SOURCE)
    set(ZIELFELD_QT_VERSION ${Qt6_VERSION})
    configure_file(${template} licenses/README.txt @ONLY)
    install(FILES
            ${CMAKE_CURRENT_BINARY_DIR}/licenses/README.txt
            ${qt_licences}/LGPL-3.0-only.txt
            ${qt_licences}/GPL-3.0-only.txt
            ${qt_licences}/Qt-third-party.txt
            DESTINATION licenses)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt DESTINATION licenses RENAME Zielfeld-MIT.txt)
    install(FILES /usr/share/doc/${ZIELFELD_FACES_PACKAGE}/copyright DESTINATION licenses RENAME Liberation-OFL-1.1.txt)
endfunction()
