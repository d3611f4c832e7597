// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "timage.h"

#include "imagecanvas.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>

// Keeps an image's frame, visibility and picture, and leaves the drawing to the canvas it shares
// with its parent's other images. The four position and size setters go through setGeometry, which
// asks the canvas for a new frame only when something differs; the canvas later calls paint back.
TImage::TImage(QWidget *parent)
    : QObject(parent)
    , canvas(ImageCanvas::of(parent))
{
    canvas->add(this);
}

void TImage::setLeft(int left)
{
    setGeometry(QRect(QPoint(left, frame.top()), frame.size()));
}

void TImage::setTop(int top)
{
    setGeometry(QRect(QPoint(frame.left(), top), frame.size()));
}

void TImage::setWidth(int width)
{
    setGeometry(QRect(frame.topLeft(), QSize(width, frame.height())));
}

void TImage::setHeight(int height)
{
    setGeometry(QRect(frame.topLeft(), QSize(frame.width(), height)));
}

QWidget *TImage::container() const
{
    return canvas->parentWidget();
}

void TImage::setGeometry(const QRect &geometry)
{
    if (geometry == frame)
        return;
    frame = geometry;
    canvas->changed();
}

void TImage::setVisible(bool shown)
{
    if (shown == visible)
        return;
    visible = shown;
    canvas->changed();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TImage::setPicture(const TPicture &picture)
{
    pictureShown = picture;
    // Makes the next paint fetch the new picture. The image's frame stays as it is, so the canvas
    // would see no difference by itself and has to be told the area.
    rendered = QPixmap();
    canvas->invalidate(frame);
}

void TImage::paint(QPainter &painter)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (rendered.isNull() || rendered.devicePixelRatio() != ratio)
        rendered = pictureShown.pixmap(ratio);
    if (rendered.isNull())
        return;

    // Drawn unscaled from the top-left corner; what does not fit the frame is cut off.
    const QSize shown = frame.size().boundedTo(rendered.deviceIndependentSize().toSize());
    // The source counts in device pixels: at ratio 2, a 200 by 50 picture in a 105 by 105 frame
    // shows 105 by 50, cut from 210 by 100 pixels.
    const QRect source(QPoint(0, 0), shown * ratio);
    painter.drawPixmap(QRect(frame.topLeft(), shown), rendered, source);
}

bool TImage::takesClicks() const
{
    return isBound(QMetaMethod::fromSignal(&TImage::OnClick).methodIndex());
}

void TImage::click()
{
    raiseEvent(this, &TImage::OnClick);
}
