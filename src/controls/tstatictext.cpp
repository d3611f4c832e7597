// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tstatictext.h"

#include <QEvent>
#include <QFontMetrics>

TStaticText::TStaticText(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(margin);
}

void TStaticText::setCaption(const QString &caption)
{
    setText(caption);
    fitText();
}

void TStaticText::setAutoSize(bool on)
{
    sizedToText = on;
    fitText();
}

void TStaticText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

void TStaticText::fitText()
{
    if (!sizedToText)
        return;
    // The glyphs' ink may reach past their advance; both fit, with a margin of two
    // pixels all round as the layout's sizes have it.
    const QFontMetrics metrics(font());
    const QRect ink = metrics.boundingRect(text());
    const QSize extent(qMax(ink.right() + 1, metrics.horizontalAdvance(text())), metrics.height());
    resize(extent + QSize(2 * margin, 2 * margin));
}
