// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "programend.h"

namespace ProgramEnd {

void ended()
{
    // The event loop returns, and with it the process.
}

} // namespace ProgramEnd
