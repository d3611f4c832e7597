// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "outlinedrawing.h"

#include "eventwords.h"
#include "layoutoutline.h"
#include "timage.h"

#include <QWidget>

#include <algorithm>

namespace {

// The timers' boxes, in the form's pixels, large enough for their names when drawn small
// and far enough apart that two names never read as one ("Timer1Timer19").
constexpr qreal timerWidth = 320;
constexpr qreal timerHeight = 90;
constexpr qreal timerGap = 120;

} // namespace

int OutlineDrawing::levelAfter(qint64 ago)
{
    if (ago < holdMilliseconds)
        return levels;
    if (ago >= holdMilliseconds + fadeMilliseconds)
        return 0;
    // Rounded up: a light still fading is never drawn out.
    return int((levels * (holdMilliseconds + fadeMilliseconds - ago) + fadeMilliseconds - 1) / fadeMilliseconds);
}

OutlineDrawing::OutlineDrawing(const LayoutOutline &outline, const EventWords &words)
{
    const QSize client = outline.clientSize();
    qreal timerLeft = 0;
    const QList<LayoutOutline::Control> &controls = outline.controls();
    for (int index = 0; index < controls.size(); ++index) {
        const LayoutOutline::Control &control = controls.at(index);
        Item item;
        item.control = index;
        item.name = control.name;
        item.title = words.controlTitle(index);
        item.isForm = index == 0;
        item.isTimer = control.place.isEmpty();
        if (item.isTimer) {
            item.place = QRectF(timerLeft, client.height() + timerGap, timerWidth, timerHeight);
            timerLeft += timerWidth + timerGap;
        } else {
            item.place = QRectF(control.place);
        }
        // An image is drawn on the widget that holds it, any other widget on its parent.
        const auto *image = qobject_cast<const TImage *>(control.object);
        const auto *widget = qobject_cast<const QWidget *>(control.object);
        const QWidget *parentWidget = image ? image->container() : widget ? widget->parentWidget() : nullptr;
        const auto parent = std::find_if(controls.cbegin() + 1, controls.cend(), [parentWidget](const LayoutOutline::Control &other) {
            return parentWidget && other.object == parentWidget;
        });
        if (parent != controls.cend())
            item.origin = QPointF(parent->place.topLeft());
        item.moves = image != nullptr;
        items.append(item);
    }
    size = QSizeF(std::max<qreal>(client.width(), timerLeft), client.height() + timerGap + timerHeight);
}
