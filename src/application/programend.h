// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

// What follows when the player ends the game, where the platform decides: a desktop
// program's process ends when its event loop returns; a page's program never returns
// and stays on the page, which must be told. One file for the desktops and one for the
// page, chosen by the build.
namespace ProgramEnd {

// Called once the last window has closed.
void ended();

} // namespace ProgramEnd
