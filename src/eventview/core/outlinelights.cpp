// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "outlinelights.h"

#include "eventrecorder.h"

#include <algorithm>

OutlineLights::OutlineLights(const OutlineDrawing &drawing, const EventRecorder &recorder)
    : drawing(drawing)
    , recorder(recorder)
    , lights(size_t(drawing.items.size()))
{
    // What was raised before the view opened lights nothing.
    for (int item = 0; item < drawing.items.size(); ++item) {
        lights[size_t(item)].seen = recorder.latestRaised(drawing.items.at(item).control);
        lights[size_t(item)].place = drawing.items.at(item).place;
    }
}

const QList<int> &OutlineLights::advance(qint64 now)
{
    changed.clear();
    changeDue = -1;
    for (int item = 0; item < drawing.items.size(); ++item) {
        const OutlineDrawing::Item &drawn = drawing.items.at(item);
        Light &light = lights[size_t(item)];
        const quint64 raised = recorder.latestRaised(drawn.control);
        QRectF place = light.place;
        if (raised != light.seen) {
            light.seen = raised;
            light.litAt = now;
            if (raised > latestNumber) {
                latestNumber = raised;
                latestItem = item;
            }
            if (drawn.moves)
                place = QRectF(drawn.origin + QPointF(recorder.latestRaisedAt(drawn.control)), drawn.place.size());
        }
        // While the game is held, what lit stays lit: the class sees where the event
        // came from for as long as it looks, and its light fades once the game goes on.
        if (recorder.isHeld() && light.level > 0)
            light.litAt = now;
        const qint64 ago = light.litAt < 0 ? -1 : (now - light.litAt) / 1'000'000;
        const int level = ago < 0 ? 0 : OutlineDrawing::levelAfter(ago);
        if (level != light.level || place != light.place) {
            light.level = level;
            light.place = place;
            changed.append(item);
        }
        if (level > 0 && !recorder.isHeld()) {
            const int due = ago < OutlineDrawing::holdMilliseconds ? int(OutlineDrawing::holdMilliseconds - ago) : 0;
            changeDue = changeDue < 0 ? due : std::min(changeDue, due);
        }
    }
    return changed;
}

QString OutlineLights::latest() const
{
    return latestItem < 0 ? QStringLiteral("–") : drawing.items.at(latestItem).title;
}
