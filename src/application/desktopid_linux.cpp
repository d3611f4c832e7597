// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tapplication.h"

void TApplication::setDesktopId(const QString &id)
{
    // Qt takes the X11 window class from the application's name, and the Wayland app id
    // from the desktop file's name.
    setApplicationName(id);
    setDesktopFileName(id);
}
