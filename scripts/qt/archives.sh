# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The archives of Qt's sources that the scripts building a game on a Qt of its own take
# as arguments, each known by its name, for the build of that Qt: Qt SVG's
# (ZIELFELD_QTSVG_ARCHIVE) and Qt's translations' (ZIELFELD_QTTRANSLATIONS_ARCHIVE).
# Sourced, not run: take_qt_archive PATH exports the variable that PATH's name says, or
# fails where it names neither.
take_qt_archive() {
    case "$(basename "$1")" in
        qtsvg-everywhere-src-*) export ZIELFELD_QTSVG_ARCHIVE=$1 ;;
        qttranslations-everywhere-src-*) export ZIELFELD_QTTRANSLATIONS_ARCHIVE=$1 ;;
        *) return 1 ;;
    esac
}
