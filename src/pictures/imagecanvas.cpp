// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "imagecanvas.h"

#include "timage.h"

#include <QAccessible>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>

namespace {

// What of an image the canvas is to show, on its area.
QRect shownArea(const TImage *image, const QRect &canvas)
{
    return image->isVisible() ? image->geometry() & canvas : QRect();
}

} // namespace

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
        traces.remove(image);
    });
    changed();
}

void ImageCanvas::invalidate(const QRect &area)
{
    pending |= area;
    changed();
}

void ImageCanvas::changed()
{
    if (flushTimer.isActive())
        return;
    // Drawn once the handler that moved the images has returned, and not sooner than
    // one refresh of the screen after the last paint.
    flushTimer.start(int(qMax<qint64>(0, framePeriod() - sinceFlush.elapsed())));
}

// Where an image passed between two frames was never drawn, so it is not drawn over.
void ImageCanvas::flush()
{
    QRect area = pending;
    for (const TImage *image : std::as_const(stack)) {
        const QRect drawn = traces.value(image).drawn;
        const QRect shown = shownArea(image, rect());
        if (drawn != shown)
            area |= drawn | shown;
    }
    update(area);
    pending = QRect();
    sinceFlush.restart();
    if (QAccessible::isActive())
        announceMoves();
}

void ImageCanvas::announceMoves()
{
    for (TImage *image : std::as_const(stack)) {
        QRect &announced = traces[image].announced;
        if (announced == image->geometry())
            continue;
        announced = image->geometry();
        QAccessibleEvent event(image, QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&event);
    }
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
    const QRegion &exposed = event->region();
    // A picture of the canvas taken elsewhere (QWidget::grab) changes nothing on the screen.
    QBackingStore *screenCopy = backingStore();
    const bool onScreen = screenCopy && painter.paintEngine()->paintDevice() == screenCopy->paintDevice();
    for (TImage *image : std::as_const(stack)) {
        const QRect shown = shownArea(image, rect());
        if (exposed.intersects(shown))
            image->paint(painter);
        if (!onScreen)
            continue;
        // A paint that did not reach all of the image's old and new place leaves pieces
        // of either, to be drawn over with the next frame.
        QRect &drawn = traces[image].drawn;
        if (QRegion(drawn | shown).subtracted(exposed).isEmpty())
            drawn = shown;
        else
            drawn |= shown & exposed.boundingRect();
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
