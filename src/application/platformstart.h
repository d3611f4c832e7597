// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

// Where no display can be reached, Qt prints several lines of its own and aborts the
// process with a core dump. While the application connects to its display, Qt's
// messages are held back instead: should Qt give up, the program says in one line what
// is missing and how to play without a screen, and exits with code 1.
namespace PlatformStart {

// Holds Qt's messages back from now on; the one line begins with the program's name, a
// string that lives as long as the process, and points to its help.
void holdMessages(const char *program);
// Lets the held messages through, and every later one as usual.
void releaseMessages();

} // namespace PlatformStart
