// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include <QWidget>

namespace MainWindow {

void show(QWidget *window)
{
    // The page's canvas, Qt's screen, is the window's client area, and the page its
    // frame. Qt 6.4's web compositor paints a frame around every window that is neither
    // a popup nor full-screen, each frame; full-screen, it paints none, but then takes
    // no finger's tap on a second button once one has been tapped (measured in
    // Chromium with touch), so the window is shown as it is.
    window->show();
}

} // namespace MainWindow
