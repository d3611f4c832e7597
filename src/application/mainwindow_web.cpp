// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include <QWidget>

namespace MainWindow {

void show(QWidget *window)
{
    // The page's canvas, Qt's screen, is the window's client area already. Qt 6.4's web
    // compositor paints every window that is neither a popup nor full-screen into a new
    // image with a title bar each frame; a full-screen one it leaves as it is.
    window->showFullScreen();
}

} // namespace MainWindow
