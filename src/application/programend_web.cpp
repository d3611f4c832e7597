// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "programend.h"

#include <emscripten.h>

namespace {

// Qt's event loop in a page never returns, and the closed window's last picture would
// stay on the canvas: the page shows the end in its own way, if it knows one.
EM_JS(void, tellPageEnded, (), {
    if (typeof zielfeldEnded === "function")
        zielfeldEnded();
});

} // namespace

namespace ProgramEnd {

void ended()
{
    tellPageEnded();
}

} // namespace ProgramEnd
