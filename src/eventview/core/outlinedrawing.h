// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QRectF>
#include <QSizeF>
#include <QString>

class EventWords;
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

    // A face writes an item's name within its box (OutlineLights::place), made smaller
    // where it does not fit: the boxes of the timers and of the other controls that
    // raise events, but the pictures, lie apart, so no two of their names run together;
    // pictures overlap where the game shows them so.
    struct Item
    {
        // The control's index in the outline.
        int control = -1;
        QString name;
        // As the class sees it: "Image7 – Huhn 7" (EventWords::controlTitle).
        QString title;
        QRectF place;
        // Whether the game moves it (a picture), and where its Left and Top count from in
        // the drawing, its parent's corner.
        bool moves = false;
        QPointF origin;
        bool isForm = false;
        bool isTimer = false;
    };

    OutlineDrawing(const LayoutOutline &outline, const EventWords &words);

    QList<Item> items;
    QSizeF size;
};
