// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tgroupbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include <cmath>

namespace {

const int captionIndent = 8;
const int captionPadding = 2;

} // namespace

TGroupBox::TGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int lineTop = fontMetrics().height() / 2;
    qDrawShadeRect(&painter, QRect(0, lineTop, width(), height() - lineTop), palette(), true, 1);

    if (title().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    if (laidOutTitle != title() || laidOutRatio != ratio)
        layOutCaption(ratio);
    if (captionPlate.isNull())
        drawCaption(painter, captionArea);
    else
        painter.drawPixmap(captionArea.topLeft(), captionPlate);
}

// A copy lines up with the screen's pixels at a whole pixel ratio only; at another, the
// caption is drawn anew each time, as a copy would fall between pixels.
void TGroupBox::layOutCaption(qreal ratio)
{
    const QFontMetrics metrics = fontMetrics();
    captionArea = QRect(captionIndent, 0, metrics.horizontalAdvance(title()) + 2 * captionPadding, metrics.height());
    captionPlate = QPixmap();
    if (ratio == std::floor(ratio)) {
        captionPlate = QPixmap(captionArea.size() * ratio);
        captionPlate.setDevicePixelRatio(ratio);
        QPainter plate(&captionPlate);
        plate.setFont(font());
        drawCaption(plate, QRect(QPoint(0, 0), captionArea.size()));
    }
    laidOutTitle = title();
    laidOutRatio = ratio;
}

// The face beneath the caption is the window's, a solid colour, so the copy is opaque
// and the text on it is drawn as it is on the window itself.
void TGroupBox::drawCaption(QPainter &painter, const QRect &caption) const
{
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}

void TGroupBox::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        laidOutTitle.clear();
        break;
    default:
        break;
    }
    QGroupBox::changeEvent(event);
}
