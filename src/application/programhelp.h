// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What a program tells of itself in the messages it gives outside its window: the name
// they begin with, and where the player reads on. The program fills it in; a hint its
// platform has no place for stays empty.
struct ProgramHelp
{
    // The program's command, which Qt and the messages know it by; a string that lives
    // as long as the process.
    const char *name = "";
    // The manual page that tells how to play without a screen.
    QString manual;
    // Where the faces the layouts' fonts stand for come from.
    QString faces;
};
