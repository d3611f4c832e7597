// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What the player is told outside the game's window, where the platform decides how:
// on the error output on Linux, where a game started from a terminal shows it; in a
// message box of the system's own on Windows, where a program with windows has no
// console. One file per platform, chosen by the build.
namespace Notice {

// Tells line to the player, with program as the box's title where there is a box.
void tell(const char *program, const QString &line);

// Why the program's window cannot open when Qt reaches no display, and what the player
// can do.
QString noDisplay(const char *program);

} // namespace Notice
