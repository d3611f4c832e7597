// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "shippedfonts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ShippedFonts {

QString folder()
{
    // The path starts at the executable's own directory, not at the working directory, so it stays
    // the same wherever the program is started from.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

QString source()
{
    return QStringLiteral("Ordner fonts neben %1").arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

bool lendsApplicationFont()
{
    return false;
}

} // namespace ShippedFonts
