// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "mainwindow.h"

#include "windowframe.h"

#include <QGuiApplication>
#include <QIcon>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The stored place needs a screen of at least 1244 x 832. Where the screen's free area
// does not hold the window there, it moves, never shrinking, just far enough to be
// whole, and where it cannot be whole, its top left stays on the screen: a window
// manager, or Wine, would otherwise cut it or leave its controls out of reach.
void fitWhole(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const int left = std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width()));
    const int top = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window->move(left, top);
}

} // namespace

namespace MainWindow {

void show(QWidget *window)
{
    fitWhole(window);
    // Fitted again with its frame once a window manager has framed it, whose title bar
    // would otherwise push the window's bottom off a screen it was fitted to.
    WindowFrame::whenKnown(window, [window] { fitWhole(window); });
    window->show();
}

void setIcon(const QString &source)
{
    QGuiApplication::setWindowIcon(QIcon(source));
}

} // namespace MainWindow
