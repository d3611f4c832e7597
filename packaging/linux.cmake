# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The Debian package, built with CPack: cpack -G DEB in a build folder, or
# bash scripts/package.sh from the top of the sources.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zielfeld)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${ZIELFELD_VENDOR})
set(CPACK_PACKAGE_CONTACT "The Zielfeld authors <authors@zielfeld.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hit the flying chickens before they jump on")
set(CPACK_PACKAGE_DESCRIPTION "Eighteen flying chickens jump to random places in a framed field, at a
pace set with a speed bar from one jump a second to one every millisecond.
Click a chicken while a game is on and it disappears; the eighteenth hit
makes a pair of chequered finish flags blink. The game's texts are German.")
# The faces the layout's fonts stand for, and whatever dpkg-shlibdeps adds from the
# libraries the program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${ZIELFELD_FACES_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform, and its German texts (context menus, standard buttons).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
