// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// The command line's options, answered as a Linux program answers them, before any
// window opens and so without a display: --help and --version print their answer and
// end the program with exit code 0; --ereignisse opens the events view beside the game;
// --layout DATEI builds the game from the layout in that file instead of its own.
// Anything else on the command line, Qt's own options too, is ignored: the game starts
// as it always does. Qt answers on Windows in a message box, where the program has no
// console.
namespace ProgramOptions {

struct Choice
{
    // The exit code when the options end the program; none when the game is to start.
    std::optional<int> ended;
    // Whether the game starts with its events view open.
    bool showEvents = false;
    // The layout the game is built from, none for its own.
    QString layoutFile;
};

Choice read(int argc, char **argv, const char *version);

} // namespace ProgramOptions
