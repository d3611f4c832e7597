// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "anchorfield.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>

namespace {

// The game's field and chicken, as its layout gives them.
constexpr QRect fieldPlace(0, 16, 745, 569);
constexpr QSize chickenSize(89, 73);
// A screen's frame.
constexpr int frameMilliseconds = 16;

} // namespace

AnchorField::AnchorField(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(fieldPlace);
    QImage drawn(chickenSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the picture's see-through parts would
    // show garbage.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    QSvgRenderer(QStringLiteral(":/assets/chicken.svg")).render(&painter);
    // The painter must let go of the image before it is converted.
    painter.end();
    chicken = QPixmap::fromImage(drawn);
    places.fill(QPoint(8, 16));
    frameTimer.setTimerType(Qt::PreciseTimer);
    // update() only asks for a paint, so several jumps between two frames show as one, the last.
    connect(&frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    frameTimer.start(frameMilliseconds);
}

void AnchorField::jump()
{
    QRandomGenerator *random = QRandomGenerator::global();
    // bounded() leaves out its upper limit: at 745 by 569, x runs from 8 to 647 and y from 16 to
    // 487, so a chicken stays whole inside the field.
    for (QPoint &place : places)
        place = QPoint(8 + random->bounded(width() - chickenSize.width() - 16),
                       16 + random->bounded(height() - chickenSize.height() - 24));
}

void AnchorField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const QPoint &place : places)
        painter.drawPixmap(place, chicken);
    ++frames;
}
