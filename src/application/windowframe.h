// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// The frame a window manager draws around a desktop window. Qt learns it only once the
// window is shown and framed, some events later on X11; a place on the screen worked out
// before then is the client area's, and a window fitted by it ends its frame's height
// lower than it should.
namespace WindowFrame {

// What the frame adds around window's client area: nothing while it is not known.
QMargins of(const QWidget *window);

// Calls fit once, as soon as window's frame is known: at once where it already is, never
// where no window manager frames the window.
void whenKnown(QWidget *window, std::function<void()> fit);

} // namespace WindowFrame
