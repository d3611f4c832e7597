// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "imagecanvas.h"

#include "timage.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

ImageCanvas *ImageCanvas::of(QWidget *container)
{
    auto *canvas = container->findChild<ImageCanvas *>(QString(), Qt::FindDirectChildrenOnly);
    return canvas ? canvas : new ImageCanvas(container);
}

ImageCanvas::ImageCanvas(QWidget *container)
    : QWidget(container)
{
    setGeometry(container->rect());
    lower();
    show();
    container->installEventFilter(this);

    flushTimer.setSingleShot(true);
    connect(&flushTimer, &QTimer::timeout, this, &ImageCanvas::flush);
    sinceFlush.start();
}

void ImageCanvas::add(TImage *image)
{
    stack.append(image);
    connect(image, &QObject::destroyed, this, [this, image] {
        stack.removeOne(image);
        movedImages.remove(image);
    });
    invalidate(image->geometry());
}

void ImageCanvas::invalidate(const QRect &area)
{
    pending |= area;
    if (flushTimer.isActive())
        return;
    // Drawn once the handler that moved the images has returned, and not sooner than
    // one refresh of the screen after the last paint.
    flushTimer.start(int(qMax<qint64>(0, framePeriod() - sinceFlush.elapsed())));
}

void ImageCanvas::moved(TImage *image, const QRect &area)
{
    if (QAccessible::isActive())
        movedImages.insert(image);
    if (!area.isEmpty() || !movedImages.isEmpty())
        invalidate(area);
}

void ImageCanvas::flush()
{
    update(pending);
    pending = QRect();
    sinceFlush.restart();
    for (TImage *image : std::as_const(movedImages)) {
        QAccessibleEvent event(image, QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&event);
    }
    movedImages.clear();
}

qint64 ImageCanvas::framePeriod() const
{
    const QScreen *display = screen();
    const qreal rate = display ? display->refreshRate() : 60.0;
    return qint64(1000.0 / (rate > 0 ? rate : 60.0));
}

TImage *ImageCanvas::imageAt(const QPoint &position) const
{
    if (!rect().contains(position))
        return nullptr;
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if ((*it)->isVisible() && (*it)->geometry().contains(position))
            return *it;
    }
    return nullptr;
}

bool ImageCanvas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ImageCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    for (TImage *image : std::as_const(stack)) {
        if (image->isVisible() && image->geometry().intersects(exposed))
            image->paint(painter);
    }
}

void ImageCanvas::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton ? imageAt(event->position().toPoint()) : nullptr;
    if (!pressed)
        event->ignore();
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    TImage *image = pressed;
    pressed = nullptr;
    if (event->button() != Qt::LeftButton || !image) {
        event->ignore();
        return;
    }
    // Like a button, the image is clicked only if the pointer is still on it.
    if (image->isVisible() && image->geometry().contains(event->position().toPoint())
        && rect().contains(event->position().toPoint()))
        image->click();
}
