// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "programend.h"

#include <QGuiApplication>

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

void follow(QGuiApplication &application)
{
    // The page's event loop was left for the browser's when the game started, without
    // unwinding: Qt still counts it as running, in memory long since used again. Asked
    // to quit it, Qt would write there (a "memory access out of bounds" at best), so
    // it is never asked, and the page alone ends the game.
    application.setQuitOnLastWindowClosed(false);
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, [] { tellPageEnded(); });
}

} // namespace ProgramEnd
