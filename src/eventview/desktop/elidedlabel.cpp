// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "elidedlabel.h"

#include <QPainter>

#include <algorithm>

// One flag picks who paints: QLabel with wrapping, or paintEvent here, which measures the text
// anew at each paint, so nothing about the fit is stored.
void ElidedLabel::setOneLine(bool oneLine)
{
    if (oneLine == oneLineOnly)
        return;
    oneLineOnly = oneLine;
    setWordWrap(!oneLine);
    setSizePolicy(oneLine ? QSizePolicy::Ignored : QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    update();
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    if (!oneLineOnly) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect room = contentsRect();
    QFont fitted = font();
    const qreal wide = QFontMetricsF(fitted).horizontalAdvance(text());
    // Text 250 wide in 225 of room shrinks to 0.9; in 100 the ratio 0.4 is raised to 0.8, and
    // elidedText cuts the rest.
    if (wide > room.width())
        fitted.setPointSizeF(fitted.pointSizeF() * std::max(leastShrink, room.width() / wide));
    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(fitted).elidedText(text(), Qt::ElideRight, room.width()));
}
