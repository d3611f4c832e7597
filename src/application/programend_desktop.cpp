// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "programend.h"

namespace ProgramEnd {

void follow(QGuiApplication &)
{
    // Qt quits the event loop once the last window has closed; the loop returns, and
    // with it the process.
}

} // namespace ProgramEnd
