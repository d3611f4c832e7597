# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The licence texts that go with every copy of the game built on a Qt of its own (for
# Windows, for the web browser), into licenses/: the README of the folder that lists
# them, configured from README_TEMPLATE with where Qt's sources are and under which
# licence each part of Qt it holds is passed on, as Qt's sources mark their files
# (Qt-licences.tsv, kept by the build of Qt); Qt's licences and notices, as that build
# kept them; the game's and the faces'.
#   zielfeld_install_qt_licences(README_TEMPLATE [BASE_PART...])
# Each BASE_PART, a folder of Qt's base (src/opengl), is a part the game links that the
# build of Qt kept no marking of: read here from Debian's source of Qt's base, which the
# build of Qt kept. The template's @ZIELFELD_WHOLE_LICENCE@ says under which licence the
# folder is as a whole, and @ZIELFELD_QT_PARTS@ lists Qt's parts with the licence of
# each; it also names the exception to the GPL that Qt's German texts are under,
# Qt-GPL-exception-1.0.txt, which the build of Qt kept from their source.
function(zielfeld_install_qt_licences template)
    set(qt_licences ${QT6_INSTALL_PREFIX}/licenses)
    file(STRINGS ${qt_licences}/sources qt_sources)
    list(GET qt_sources 0 ZIELFELD_QTBASE_SOURCE)
    list(GET qt_sources 1 ZIELFELD_QTSVG_SOURCE)
    set(ZIELFELD_QT_VERSION ${Qt6_VERSION})

    file(STRINGS ${qt_licences}/Qt-licences.tsv markings)
    if(ARGN)
        file(GLOB qtbase_archive ${QT6_INSTALL_PREFIX}/../sources/qt6-base_*.orig.tar.xz)
        if(NOT qtbase_archive)
            message(FATAL_ERROR "Qt's base source, whose markings name the licence of ${ARGN}, is not kept beside "
                                "${QT6_INSTALL_PREFIX}; remove that Qt to build it again with it.")
        endif()
        set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/qtbase-parts)
        file(REMOVE_RECURSE ${unpacked})
        file(MAKE_DIRECTORY ${unpacked})
        set(wanted "")
        foreach(part ${ARGN})
            list(APPEND wanted "*/${part}/*")
        endforeach()
        execute_process(COMMAND tar -xJf ${qtbase_archive} -C ${unpacked} --wildcards ${wanted} COMMAND_ERROR_IS_FATAL ANY)
        file(GLOB qtbase_tree ${unpacked}/*)
        set(parts "")
        foreach(part ${ARGN})
            list(APPEND parts "${qtbase_tree}:${part}")
        endforeach()
        execute_process(COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/qt/markings.py ${parts}
                        OUTPUT_VARIABLE more COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE ${unpacked})
        string(REGEX REPLACE "\n$" "" more "${more}")
        string(REPLACE "\n" ";" more "${more}")
        list(APPEND markings ${more})
    endif()
    set(ZIELFELD_QT_PARTS "")
    set(gpl_parts "")
    foreach(marking ${markings})
        string(REGEX MATCH "^([^\t]+)\t([^\t]+)\t" found "${marking}")
        if(NOT found)
            message(FATAL_ERROR "${qt_licences}/Qt-licences.tsv: a line without a part and its licence: ${marking}")
        endif()
        string(APPEND ZIELFELD_QT_PARTS "        ${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}\n")
        if(CMAKE_MATCH_2 STREQUAL "GPL-3.0-only")
            list(APPEND gpl_parts ${CMAKE_MATCH_1})
        endif()
    endforeach()
    string(REGEX REPLACE "\n$" "" ZIELFELD_QT_PARTS "${ZIELFELD_QT_PARTS}")
    if(gpl_parts)
        list(JOIN gpl_parts ", " parts)
        set(ZIELFELD_WHOLE_LICENCE
"As a whole, what this folder holds is under the GNU General Public License,
version 3: GPL-3.0-only.txt. It links parts of Qt that the Qt project offers under
that licence alone (or a commercial one), as their sources are marked: ${parts}.
Whoever passes it on does so under that licence, with its complete corresponding
source (below).")
    else()
        set(ZIELFELD_WHOLE_LICENCE
"Each part of what this folder holds is under its own licence, as follows. Every part
of Qt in it is offered under the GNU Lesser General Public License, version 3, as its
sources are marked.")
    endif()

    configure_file(${template} licenses/README.txt @ONLY)
    install(FILES
            ${CMAKE_CURRENT_BINARY_DIR}/licenses/README.txt
            ${qt_licences}/LGPL-3.0-only.txt
            ${qt_licences}/GPL-3.0-only.txt
            ${qt_licences}/Qt-third-party.txt
            ${qt_licences}/Qt-GPL-exception-1.0.txt
            DESTINATION licenses)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt DESTINATION licenses RENAME Zielfeld-MIT.txt)
    install(FILES /usr/share/doc/${ZIELFELD_FACES_PACKAGE}/copyright DESTINATION licenses RENAME Liberation-OFL-1.1.txt)
endfunction()
