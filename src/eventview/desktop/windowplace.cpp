// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "windowplace.h"

#include "windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A strip narrower than this holds too little of the view to be worth keeping the game
// uncovered for.
constexpr int leastStrip = 120;

int area(const QSize &size)
{
    return size.isValid() ? size.width() * size.height() : 0;
}

// The top-left corner of a window of size in free, as near to wanted as it fits.
QPoint within(const QRect &free, const QSize &size, QPoint wanted)
{
    wanted.setX(std::clamp(wanted.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
    wanted.setY(std::clamp(wanted.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height())));
    return wanted;
}

} // namespace

QRect besideOf(const QRect &first, const QRect &free, const QSize &wanted, const QSize &least)
{
    enum Side { Right, Left, Below, Above };
    QRect best;
    QRect largestStrip;
    for (const Side side : {Right, Left, Below, Above}) {
        QRect room = free;
        switch (side) {
        case Right:
            room.setLeft(first.right() + 1);
            break;
        case Left:
            room.setRight(first.left() - 1);
            break;
        case Below:
            room.setTop(first.bottom() + 1);
            break;
        case Above:
            room.setBottom(first.top() - 1);
            break;
        }
        // Against the first window's side, level with its top or its left.
        const QSize size = wanted.boundedTo(room.size());
        const QPoint corner(side == Left ? room.right() + 1 - size.width() : side == Right ? room.left() : first.left(),
                            side == Above ? room.bottom() + 1 - size.height() : side == Below ? room.top() : first.top());
        const QRect place(within(room, size, corner), size);
        if (room.width() >= least.width() && room.height() >= least.height()) {
            if (area(place.size()) > area(best.size()))
                best = place;
        } else if (room.width() >= leastStrip && room.height() >= leastStrip && area(place.size()) > area(largestStrip.size())) {
            largestStrip = place;
        }
    }
    if (best.isValid())
        return best;
    if (largestStrip.isValid())
        return largestStrip;

    const QSize size = least.boundedTo(free.size());
    const int right = free.right() + 1 - size.width();
    const int bottom = free.bottom() + 1 - size.height();
    QRect leastCovering;
    for (const QPoint corner : {QPoint(right, free.top()), QPoint(right, bottom), free.topLeft(), QPoint(free.left(), bottom)}) {
        const QRect place(corner, size);
        if (!leastCovering.isValid() || area(place.intersected(first).size()) < area(leastCovering.intersected(first).size()))
            leastCovering = place;
    }
    return leastCovering;
}

void placeBeside(QWidget *window, const QWidget *beside)
{
    QScreen *screen = beside->screen();
    if (!screen)
        return;
    // Until the second window is framed, the first one's frame stands in for its own, as
    // the same window manager frames both.
    QMargins margins = WindowFrame::of(window);
    if (margins.isNull())
        margins = WindowFrame::of(beside);
    const QSize framing(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize least = window->minimumSizeHint().expandedTo(QSize(480, 420)) + framing;
    const QSize wanted = QSize(680, 900) + framing;
    const QRect place = besideOf(beside->frameGeometry(), screen->availableGeometry(), wanted, least);
    window->resize(place.size() - framing);
    window->move(place.topLeft());
}
