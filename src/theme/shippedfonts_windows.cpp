// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "shippedfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace {

QString folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

} // namespace

namespace ShippedFonts {

void add()
{
    const QDir fonts(folder());
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

QString source()
{
    return QStringLiteral("Ordner %1").arg(QDir::toNativeSeparators(folder()));
}

} // namespace ShippedFonts
