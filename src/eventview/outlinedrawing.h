// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class LayoutOutline;

// The small drawing of a form in which the events view lights the control that raised
// an event, whoever draws it: each control at the place the layout gives it in the
// form's client area, and the timers, which the window does not show, in a row beneath.
struct OutlineDrawing
{
    struct Item
    {
        // The control's index in the outline.
        int control = -1;
        QString name;
        QRectF place;
        bool isForm = false;
        bool isTimer = false;
    };

    explicit OutlineDrawing(const LayoutOutline &outline);

    QList<Item> items;
    QSizeF size;
};
