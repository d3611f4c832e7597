// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "shippedfonts.h"

namespace ShippedFonts {

QString folder()
{
    // The distribution's package installs them where fontconfig finds every face.
    return QString();
}

QString source()
{
    return QStringLiteral("Paket " ZIELFELD_FACES_PACKAGE);
}

bool lendsApplicationFont()
{
    return false;
}

} // namespace ShippedFonts
