// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// The command line's options, answered as a Linux program answers them, before any
// window opens and so without a display: --help and --version print their answer and
// end the program with exit code 0. Anything else on the command line, Qt's own options
// too, is ignored: the game starts as it always does. Qt answers on Windows in a
// message box, where the program has no console.
namespace ProgramOptions {

// The exit code when the options end the program; none when the game is to start.
std::optional<int> answer(int argc, char **argv, const char *version);

} // namespace ProgramOptions
