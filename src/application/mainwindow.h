// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

// How the main window comes onto the screen, where the platform decides: on a desktop
// at its stored place, moved only as far as it must to be whole on a smaller screen; in
// a page as the screen the page makes the window's size; with an icon on a desktop, the
// page's own in a page. One file for the desktops and
// one for the page, chosen by the build.
namespace MainWindow {

// Shows window, the application's main window.
void show(QWidget *window);

// Gives the application's windows the icon drawn in source, where they show one.
void setIcon(const QString &source);

} // namespace MainWindow
