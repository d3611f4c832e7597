// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "desktopid.h"

#include <QGuiApplication>

namespace DesktopId {

void apply(const QString &id)
{
    // Qt takes the X11 window class from the application's name, and the Wayland app id
    // from the desktop file's name.
    QGuiApplication::setApplicationName(id);
    QGuiApplication::setDesktopFileName(id);
}

} // namespace DesktopId
