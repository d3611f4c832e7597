// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "shippedfonts.h"

namespace ShippedFonts {

void add()
{
    // The distribution's package installs them where fontconfig finds every face.
}

QString source()
{
    return QStringLiteral("Paket " ZIELFELD_FACES_PACKAGE);
}

} // namespace ShippedFonts
