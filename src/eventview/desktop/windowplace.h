// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a second window goes beside a first on a screen's free area, both as framed
// rectangles: on the side with the most room that holds at least least, as large as
// wanted where it fits; where no side holds least, in the largest strip left beside the
// first, smaller than least, so that the first stays whole in sight; over the first
// only where no strip is left, then at the corner of the free area where it covers the
// least of it.
QRect besideOf(const QRect &first, const QRect &free, const QSize &wanted, const QSize &least);

// Places window beside beside, on beside's screen: before window is shown, and again
// once it is framed.
void placeBeside(QWidget *window, const QWidget *beside);
