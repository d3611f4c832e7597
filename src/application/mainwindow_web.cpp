// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include <QWidget>

namespace MainWindow {

void show(QWidget *window)
{
    // The page's canvas, Qt's screen, is the window's client area, and the page its
    // frame: the window has none of Qt's, so that Qt's web compositor paints no frame
    // beneath it each frame. (Full-screen would spare that too, but then a finger's tap
    // reaches no second button once one has been tapped, measured in Chromium.)
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->show();
}

} // namespace MainWindow
