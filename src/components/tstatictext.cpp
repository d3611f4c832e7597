/*
 * Shows plain text from the top left and, while sizedToText is on, fits its size to each new
 * caption or font.
 */
#include "tstatictext.h"

#include <QEvent>

TStaticText::TStaticText(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    // The base class goes first, so that sizeHint measures with the new font.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

void TStaticText::fitText()
{
    if (sizedToText)
        resize(sizeHint());
}
