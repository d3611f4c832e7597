// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "desktopid.h"

namespace DesktopId {

void apply(const QString &)
{
    // Windows knows a program's windows by the program's path, which its Start-menu
    // entry points at; an id of the game's own would part the running game from that
    // entry on the taskbar. The name and the icon come from the program's resources.
}

} // namespace DesktopId
