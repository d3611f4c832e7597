// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "imagecanvas.h"

#include "timage.h"

#include <QAccessible>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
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
    // The canvas draws what lies beneath it itself, so that a frame fills and draws
    // only the pieces that changed; between frames the window keeps what it drew.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
        changedImages.remove(image);
        movedImages.remove(image);
        update(shownAt.take(image));
    });
    changed(image);
}

void ImageCanvas::changed(TImage *image)
{
    changedImages.insert(image);
    if (flushTimer.isActive())
        return;
    // Drawn once the handler that changed the images has returned, and not sooner
    // than one refresh of the screen after the last paint.
    flushTimer.start(int(qMax<qint64>(0, framePeriod() - sinceFlush.elapsed())));
}

void ImageCanvas::moved(TImage *image)
{
    if (QAccessible::isActive())
        movedImages.insert(image);
    changed(image);
}

void ImageCanvas::flush()
{
    QRegion pieces;
    for (const TImage *image : std::as_const(changedImages)) {
        pieces += shownAt.value(image);
        if (image->isVisible())
            pieces += image->geometry();
    }
    changedImages.clear();
    pieces &= rect();
    if (!pieces.isEmpty()) {
        // Drawn at once, before another jump can move an image out of the pieces;
        // asked for as one rectangle, which reaches the screen in one piece, where a
        // region of many would be sent to the window system piece by piece.
        const QRect frame = pieces.boundingRect();
        framesAsked += frame;
        piecesAsked += pieces;
        repaint(frame);
    }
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
    const bool onScreen = paintsOnScreen(painter);
    const QRegion area = onScreen ? areaToDraw(event->region()) : event->region();
    drawBeneath(painter, area);
    painter.setClipRegion(area);
    for (TImage *image : std::as_const(stack)) {
        if (image->isVisible() && area.intersects(image->geometry()))
            image->paint(painter);
    }
    if (onScreen)
        remember(area);
}

// Whether the painter draws into the window, which keeps its pixels from frame to
// frame, rather than into a copy such as QWidget::grab makes.
bool ImageCanvas::paintsOnScreen(const QPainter &painter) const
{
    QBackingStore *store = backingStore();
    return store && painter.paintEngine()->paintDevice() == store->paintDevice();
}

// Qt asks for exactly the frames this canvas asked for unless more of it must be drawn
// (the window shown, uncovered or resized, the container changed): then all it asks
// for is drawn; otherwise, of the frames, only the pieces that changed.
QRegion ImageCanvas::areaToDraw(const QRegion &asked) const
{
    return asked == framesAsked ? piecesAsked : asked;
}

// What a transparent child would show through: the window's background and the
// drawing of each widget from the window down to the container, without their other
// children.
void ImageCanvas::drawBeneath(QPainter &painter, const QRegion &area)
{
    QList<QWidget *> beneath;
    for (QWidget *widget = parentWidget(); widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        beneath.prepend(widget);
    // QWidget::render clips by where the painter's device lies, not by the painter's
    // own coordinates: the target is given on the device, where the canvas lies
    // offset in the window.
    const QPointF onDevice = painter.deviceTransform().map(QPointF()) / devicePixelRatioF();
    const QPoint target = area.boundingRect().topLeft() + onDevice.toPoint();
    for (QWidget *widget : std::as_const(beneath)) {
        const QRegion source = area.translated(mapTo(widget, QPoint()));
        widget->render(&painter, target, source,
                       widget->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
}

// Bookkeeping after drawing area on the screen: the frames it covers are done, and
// each image may show where it was just drawn, and no longer where it was drawn over.
void ImageCanvas::remember(const QRegion &drawn)
{
    if ((framesAsked - drawn).isEmpty()) {
        framesAsked = QRegion();
        piecesAsked = QRegion();
    }
    for (const TImage *image : std::as_const(stack)) {
        QRect &shown = shownAt[image];
        if ((QRegion(shown) - drawn).isEmpty())
            shown = QRect();
        if (image->isVisible())
            shown |= (drawn & image->geometry()).boundingRect();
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
