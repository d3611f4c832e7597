// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// How the desktop knows the game's windows, where the platform decides: on Linux by
// the reverse-DNS name of its desktop entry, which the desktop shell matches against
// the X11 window class and the Wayland app id; on Windows by the program's path; in a
// page by the page's own title and icon. One file per platform, chosen by the build.
namespace DesktopId {

// Names the running application's windows by id, where the platform names them so.
void apply(const QString &id);

} // namespace DesktopId
