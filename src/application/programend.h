// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

class QGuiApplication;

// What follows when the player ends the game, where the platform decides: a desktop
// program's event loop returns once the last window has closed, and with it the
// process; a page's program never returns and stays on the page, which must be told.
// One file for the desktops and one for the page, chosen by the build.
namespace ProgramEnd {

// Arranges the end of application's game for when its last window closes.
void follow(QGuiApplication &application);

} // namespace ProgramEnd
