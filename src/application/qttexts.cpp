// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

// Installs Qt's German texts only if they load; the application keeps just a pointer, so
// translator must outlive its use.
void installGermanQtTexts(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}
