// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "outlinedrawing.h"

#include <QList>
#include <QString>

#include <vector>

class EventRecorder;

// Which controls of the drawing are lit, and how brightly, whoever draws them: a control
// that raised an event since the lights last advanced lights up at once, stays lit for
// a moment and fades in steps once it raises none. A face advances them as often as it
// draws and redraws only the items advance says changed; each light is seen in at least
// one drawn frame, however short its event, as it is at its brightest when first seen.
class OutlineLights
{
public:
    // Lights drawing's items by the events recorder records; both must outlive it.
    OutlineLights(const OutlineDrawing &drawing, const EventRecorder &recorder);

    // Takes in which controls raised an event since the last advance and brings each
    // light's level and each image's place to now (nanoseconds since the start); returns
    // the items whose level or place changed.
    const QList<int> &advance(qint64 now);

    // OutlineDrawing::levels at the brightest, 0 unlit.
    int level(int item) const { return lights[size_t(item)].level; }
    // Where an item is drawn: an image where it was when it last raised an event (a
    // chicken clicked lights where the player hit it, however it jumped since), and
    // where the layout put it until it raises one; any other control where the layout
    // put it. Drawn so, the drawing changes only when a control raises an event,
    // however fast the game moves the pictures.
    QRectF place(int item) const { return lights[size_t(item)].place; }
    // The control that raised the latest event seen, as the class sees it ("Image7 –
    // Huhn 7"), "–" before any did.
    QString latest() const;
    // Milliseconds after the last advance until a level changes while no event comes: 0
    // while a light fades (advance again at the next frame), -1 where none will (none
    // fades while the game is held).
    int nextChange() const { return changeDue; }

private:
    struct Light
    {
        quint64 seen = 0;
        qint64 litAt = -1;
        int level = 0;
        QRectF place;
    };

    const OutlineDrawing &drawing;
    const EventRecorder &recorder;
    std::vector<Light> lights;
    QList<int> changed;
    quint64 latestNumber = 0;
    int latestItem = -1;
    int changeDue = -1;
};
