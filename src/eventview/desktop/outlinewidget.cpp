// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "outlinewidget.h"

#include "core/eventrecorder.h"
#include "layoutoutline.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The least the drawing shrinks to where the window is small.
constexpr qreal scaleLeast = 0.18;

} // namespace

OutlineWidget::OutlineWidget(const LayoutOutline &outline, const EventRecorder &recorder, QWidget *parent)
    : QWidget(parent)
    , recorder(recorder)
{
    const OutlineDrawing drawn(outline);
    for (const OutlineDrawing::Item &shown : drawn.items) {
        Item item;
        static_cast<OutlineDrawing::Item &>(item) = shown;
        item.seen = recorder.latestRaised(shown.control);
        items.append(item);
    }
    drawing = drawn.size;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setAccessibleName(QStringLiteral("Herkunft der Ereignisse"));
    setAccessibleDescription(QStringLiteral("Umriss des Spielfensters; das Steuerelement des letzten Ereignisses leuchtet auf"));
    // Once a frame of a 60-Hz screen.
    frames.setInterval(16);
    frames.setTimerType(Qt::PreciseTimer);
    connect(&frames, &QTimer::timeout, this, &OutlineWidget::frame);
}

QSize OutlineWidget::sizeHint() const
{
    return (drawing * OutlineDrawing::scale).toSize();
}

QSize OutlineWidget::minimumSizeHint() const
{
    return (drawing * scaleLeast).toSize();
}

void OutlineWidget::showEvent(QShowEvent *event)
{
    frames.start();
    QWidget::showEvent(event);
}

void OutlineWidget::hideEvent(QHideEvent *event)
{
    frames.stop();
    QWidget::hideEvent(event);
}

int OutlineWidget::levelOf(const Item &item) const
{
    return item.litAt < 0 ? 0 : OutlineDrawing::levelAfter((frameTime - item.litAt) / 1'000'000);
}

void OutlineWidget::frame()
{
    frameTime = EventRecorder::sinceStart();
    for (Item &item : items) {
        const quint64 raised = recorder.latestRaised(item.control);
        if (raised != item.seen) {
            item.seen = raised;
            item.litAt = frameTime;
            if (raised > latestNumber) {
                latestNumber = raised;
                if (latestName != item.name) {
                    latestName = item.name;
                    emit latestLitChanged(latestName);
                }
            }
        }
        if (levelOf(item) != item.levelDrawn)
            update(drawnArea(item));
    }
}

QRect OutlineWidget::drawnArea(const Item &item) const
{
    const QRectF place = onWidget(item.place);
    QFont bold = font();
    bold.setBold(true);
    const QRect name = QFontMetrics(bold).boundingRect(place.toAlignedRect(), Qt::AlignCenter | Qt::TextDontClip, item.name);
    return place.toAlignedRect().adjusted(-2, -2, 2, 2).united(name.adjusted(-1, -1, 1, 1));
}

QRectF OutlineWidget::onWidget(const QRectF &place) const
{
    const qreal scale = std::min((width() - 4) / drawing.width(), (height() - 4) / drawing.height());
    return QRectF(2 + place.left() * scale, 2 + place.top() * scale, place.width() * scale, place.height() * scale);
}

void OutlineWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    const QColor line = palette().color(QPalette::Mid);
    const QColor light = QColor::fromRgb(OutlineDrawing::light);
    QFont bold = font();
    bold.setBold(true);
    for (Item &item : items) {
        if (!event->rect().intersects(drawnArea(item)))
            continue;
        const QRectF place = onWidget(item.place);
        item.levelDrawn = levelOf(item);
        painter.setPen(QPen(item.levelDrawn ? light : line, item.levelDrawn ? 2 : 1));
        QColor fill = light;
        fill.setAlphaF(0.7f * float(item.levelDrawn) / float(OutlineDrawing::levels));
        painter.setBrush(item.levelDrawn && !item.isForm ? QBrush(fill) : Qt::NoBrush);
        painter.drawRect(place);
        // A lit control is marked by its name too, for whoever does not tell the colours;
        // a timer, which the window does not show, always is.
        if ((item.levelDrawn && !item.isForm) || item.isTimer) {
            painter.setFont(item.levelDrawn ? bold : font());
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(place, Qt::AlignCenter | Qt::TextDontClip, item.name);
        }
    }
}
