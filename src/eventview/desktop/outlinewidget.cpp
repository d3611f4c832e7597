// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "outlinewidget.h"

#include "core/eventrecorder.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The least the drawing shrinks to where the window is small.
constexpr qreal scaleLeast = 0.18;

} // namespace

// Keeps references to drawing and lights, copying neither, and starts from the name lit at this
// moment, so that the first advance reports only a later change. The timer is set up here but not
// started: advance starts it.
OutlineWidget::OutlineWidget(const OutlineDrawing &drawing, OutlineLights &lights, QWidget *parent)
    : QWidget(parent)
    , drawing(drawing)
    , lights(lights)
    , latestName(lights.latest())
{
    // Qt then clears nothing beneath a paint, so paintEvent has to fill the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setAccessibleName(QStringLiteral("Herkunft der Ereignisse"));
    setAccessibleDescription(QStringLiteral("Umriss des Spielfensters; das Steuerelement des letzten Ereignisses leuchtet auf"));
    // Once a frame of a 60-Hz screen.
    frames.setInterval(16);
    frames.setTimerType(Qt::PreciseTimer);
    connect(&frames, &QTimer::timeout, this, &OutlineWidget::advance);
}

void OutlineWidget::setZoom(int percent)
{
    // 150 percent gives 1.5. Only the two size hints use zoom; the drawing grows when the layout
    // grants the new size and onWidget fits it in.
    zoom = percent / 100.0;
    updateGeometry();
    update();
}

QSize OutlineWidget::sizeHint() const
{
    return (drawing.size * OutlineDrawing::scale * zoom).toSize();
}

QSize OutlineWidget::minimumSizeHint() const
{
    return (drawing.size * scaleLeast * zoom).toSize();
}

void OutlineWidget::hideEvent(QHideEvent *event)
{
    frames.stop();
    QWidget::hideEvent(event);
}

void OutlineWidget::advance()
{
    // Also keeps shownAreas.at from running before the first resize has given the list its length,
    // as Qt sends that resize before the widget shows.
    if (!isVisible()) {
        frames.stop();
        return;
    }
    // A chicken moves when its light goes out: its old place is drawn anew too.
    for (const int item : lights.advance(EventRecorder::sinceStart())) {
        // shownAreas still holds the area drawn last; it must be asked to repaint before the next
        // line overwrites it.
        update(shownAreas.at(size_t(item)));
        shownAreas[size_t(item)] = drawnArea(item);
        update(shownAreas.at(size_t(item)));
    }
    if (lights.latest() != latestName) {
        latestName = lights.latest();
        emit latestLitChanged(latestName);
    }
    // A light held for a while is looked at again when it starts to fade.
    const int due = lights.nextChange();
    // Negative means that no light will change. Otherwise the timer waits as long as the lights
    // allow, though at least a frame: 0 becomes 16, 500 stays 500.
    if (due < 0)
        frames.stop();
    else
        frames.start(std::max(due, 16));
}

void OutlineWidget::resizeEvent(QResizeEvent *event)
{
    // Each place scales with the widget's size, so no stored area survives a resize.
    shownAreas.resize(size_t(drawing.items.size()));
    for (int item = 0; item < drawing.items.size(); ++item)
        shownAreas[size_t(item)] = drawnArea(item);
    QWidget::resizeEvent(event);
}

QRect OutlineWidget::drawnArea(int index) const
{
    const OutlineDrawing::Item &item = drawing.items.at(index);
    const QRectF place = onWidget(lights.place(index));
    QFont bold = font();
    // Measured in bold, the weight of a lit name, so that the area also covers the name once its
    // light is out.
    bold.setBold(true);
    const QRect name = QFontMetrics(bold).boundingRect(place.toAlignedRect(), Qt::AlignCenter | Qt::TextDontClip, item.name);
    return place.toAlignedRect().adjusted(-2, -2, 2, 2).united(name.adjusted(-1, -1, 1, 1));
}

QRectF OutlineWidget::boxOf(const QString &control) const
{
    for (int item = 0; item < drawing.items.size(); ++item) {
        if (drawing.items.at(item).name == control)
            return onWidget(lights.place(item));
    }
    return QRectF();
}

QRectF OutlineWidget::onWidget(const QRectF &place) const
{
    // One scale for both directions keeps the proportions, with 2 pixels left free on each side
    // for the thicker line. A drawing of 400 x 200 in a widget of 204 x 104 gets min(200 / 400,
    // 100 / 200) = 0.5, and a left edge of 100 lands at 2 + 50 = 52.
    const qreal scale = std::min((width() - 4) / drawing.size.width(), (height() - 4) / drawing.size.height());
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
    for (int index = 0; index < drawing.items.size(); ++index) {
        const OutlineDrawing::Item &item = drawing.items.at(index);
        if (!event->rect().intersects(drawnArea(index)))
            continue;
        const QRectF place = onWidget(lights.place(index));
        const int level = lights.level(index);
        painter.setPen(QPen(level ? light : line, level ? 2 : 1));
        QColor fill = light;
        // The fill fades in proportion to the level and reaches fillOpacity when level equals
        // levels.
        fill.setAlphaF(float(OutlineDrawing::fillOpacity * level / OutlineDrawing::levels));
        painter.setBrush(level && !item.isForm ? QBrush(fill) : Qt::NoBrush);
        painter.drawRect(place);
        // A lit control is marked by its name too, for whoever does not tell the colours;
        // a timer, which the window does not show, always is.
        if ((level && !item.isForm) || item.isTimer) {
            painter.setFont(level ? bold : font());
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(place, Qt::AlignCenter | Qt::TextDontClip, item.name);
        }
    }
}
