// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace MainWindow {

void show(QWidget *window)
{
    // The stored place needs a screen of at least 1244 x 832. Where the screen's free
    // area does not hold the window there, it moves, never shrinking, just far enough
    // to be whole, and where it cannot be whole, its top left stays on the screen: a
    // window manager, or Wine, would otherwise cut it or leave its controls out of
    // reach.
    const QRect frame = window->frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        const int left = std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width()));
        const int top = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height()));
        if (left != frame.left() || top != frame.top())
            window->move(left, top);
    }
    window->show();
}

} // namespace MainWindow
