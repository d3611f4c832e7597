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

void setIcon(const QString &)
{
    // The window has no frame to show an icon in, and the page's icon stands for the
    // game; drawing one from its picture would hold up the page's start for nothing.
}

} // namespace MainWindow
