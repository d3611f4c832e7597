// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/outlinedrawing.h"

#include <QList>
#include <QRectF>
#include <QTimer>
#include <QWidget>

class EventRecorder;
class LayoutOutline;

// A small drawing of the form, its controls at the places the layout gives them and
// its timers in a row beneath, in which the control that raised an event lights up
// and fades. Each is lit for at least one drawn frame, however short its event; it is
// marked by its name too, not by colour alone. Looked at once a frame, it redraws only
// the controls whose light changed.
class OutlineWidget : public QWidget
{
    Q_OBJECT

public:
    OutlineWidget(const LayoutOutline &outline, const EventRecorder &recorder, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The name of the control lit last, for a line beside the drawing.
    QString latestLit() const { return latestName; }

signals:
    void latestLitChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Item : OutlineDrawing::Item
    {
        quint64 seen = 0;
        qint64 litAt = -1;
        int levelDrawn = 0;
    };

    void frame();
    int levelOf(const Item &item) const;
    QRectF onWidget(const QRectF &place) const;
    // Where an item is drawn on the widget: its box and line, and its name, which may be
    // wider than a small control's box.
    QRect drawnArea(const Item &item) const;

    const EventRecorder &recorder;
    QList<Item> items;
    QSizeF drawing;
    QTimer frames;
    // When the latest frame looked: a paint draws the lights as they were then, so that
    // what it draws is what that frame asked to repaint.
    qint64 frameTime = 0;
    quint64 latestNumber = 0;
    QString latestName;
};
