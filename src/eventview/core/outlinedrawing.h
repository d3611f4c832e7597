// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QRectF>
#include <QSizeF>
#include <QString>

class LayoutOutline;

// The small drawing of a form in which the events view lights the control that raised
// an event, whoever draws it: each control at the place the layout gives it in the
// form's client area, and the timers, which the window does not show, in a row beneath.
// (Where an image is drawn as the game moves it, OutlineLights::place says.)
struct OutlineDrawing
{
    // How a control that raised an event lights up, in every face: lit at once, held for
    // a moment, then fading in steps; the drawing's size against the form's.
    static constexpr int holdMilliseconds = 300;
    static constexpr int fadeMilliseconds = 600;
    static constexpr int levels = 8;
    static constexpr QRgb light = 0x308cc6;
    // How opaque a lit control's box is filled at the brightest.
    static constexpr qreal fillOpacity = 0.7;
    static constexpr qreal scale = 0.22;
    // The level of a light lit ago milliseconds ago: levels while held, 0 once faded.
    static int levelAfter(qint64 ago);

    struct Item
    {
        // The control's index in the outline.
        int control = -1;
        QString name;
        QRectF place;
        // Where the control's Left and Top count from in the drawing, its parent's corner,
        // for a control that moves.
        QPointF origin;
        bool isForm = false;
        bool isTimer = false;
    };

    explicit OutlineDrawing(const LayoutOutline &outline);

    QList<Item> items;
    QSizeF size;
};
