// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "shippedfonts.h"

#include <QCoreApplication>

namespace ShippedFonts {

QString folder()
{
    // A page reaches none of the machine's faces: they are embedded in the program.
    return QStringLiteral(":/fonts/shipped");
}

QString source()
{
    return QStringLiteral("eingebettet in %1.wasm").arg(QCoreApplication::applicationName());
}

bool lendsApplicationFont()
{
    // In the browser Qt's own font is a face of Qt's at a size of its own.
    return true;
}

} // namespace ShippedFonts
