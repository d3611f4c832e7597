// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "shippedfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace ShippedFonts {

void add()
{
    // A page reaches none of the machine's faces: they are embedded in the program.
    const QDir fonts(QStringLiteral(":/fonts/shipped"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    // What Qt draws of its own, such as the speed bar's menu, takes the application's
    // font, which in the browser is a face of Qt's at a size of its own; the desktop's
    // would be its sans-serif face at the size of the game's captions.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QGuiApplication::setFont(font);
}

QString source()
{
    return QStringLiteral("eingebettet in %1.wasm").arg(QCoreApplication::applicationName());
}

} // namespace ShippedFonts
