// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tgroupbox.h"

#include <QFontMetrics>
#include <QPaintEvent>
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

void TGroupBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, lineTop, width(), height() - lineTop), palette(), true, 1);

    // The caption is measured and drawn only where its band is drawn again: images
    // moving inside a group box have it repainted up to sixty times a second, seldom
    // along its top.
    if (title().isEmpty() || event->rect().top() >= metrics.height())
        return;
    const QRect caption(captionIndent, 0, metrics.horizontalAdvance(title()) + 2 * captionPadding, metrics.height());
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}
