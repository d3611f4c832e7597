// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tgroupbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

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
    if (plateCaption != title() || captionPlate.devicePixelRatio() != ratio) {
        const QSize size(fontMetrics().horizontalAdvance(title()) + 2 * captionPadding, fontMetrics().height());
        captionPlate = QPixmap(size * ratio);
        captionPlate.setDevicePixelRatio(ratio);
        QPainter plate(&captionPlate);
        plate.setFont(font());
        drawCaption(plate, QRect(QPoint(0, 0), size));
        plateCaption = title();
    }
    painter.drawPixmap(captionIndent, 0, captionPlate);
}

// The face beneath the caption is the window's, a solid colour, so the plate is opaque
// and the text on it is drawn as it would be on the window itself.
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
        plateCaption.clear();
        break;
    default:
        break;
    }
    QGroupBox::changeEvent(event);
}
