// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// How assistive technology reaches the accessible objects of a window, where the
// platform decides: on a desktop through Qt's own bridge (AT-SPI, UI Automation); in a
// page, which Qt's web platform gives none, through hidden HTML elements under the
// canvas that mirror them, which the browser shows to screen readers. One file for the
// desktops and one for the page, chosen by the build.
namespace AccessibleBridge {

// Makes window's accessible objects reachable from now on, while it is shown.
void follow(QWidget *window);

} // namespace AccessibleBridge
