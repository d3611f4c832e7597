// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/outlinedrawing.h"
#include "core/outlinelights.h"

#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <vector>

// A small drawing of the form, its controls at the places the layout gives them and
// its timers in a row beneath, in which the control that raised an event lights up
// and fades (OutlineLights); it is marked by its name too, not by colour alone. While a
// light changes it looks at the lights once a frame, and redraws only the controls whose
// light changed; while none does, only when told to (advance).
class OutlineWidget : public QWidget
{
    Q_OBJECT

public:
    // Draws drawing with lights, which it looks at; both must outlive it.
    OutlineWidget(const OutlineDrawing &drawing, OutlineLights &lights, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The drawing at percent of its size.
    void setZoom(int percent);
    // Takes in the lights now, and looks again at each frame for as long as one changes.
    void advance();
    // Whether it looks at each frame.
    bool isAnimating() const { return frames.isActive(); }

    // The name of the control lit last, for a line beside the drawing.
    QString latestLit() const { return latestName; }
    // Where the drawing shows the box of the control named, in the widget's pixels; an
    // empty rectangle for a name it shows none of.
    QRectF boxOf(const QString &control) const;

signals:
    void latestLitChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF onWidget(const QRectF &place) const;
    // Where an item is drawn on the widget: its box and line, and its name, which may be
    // wider than a small control's box.
    QRect drawnArea(int item) const;

    const OutlineDrawing &drawing;
    // A paint draws the lights as the latest frame saw them, so that what it draws is
    // what that frame asked to repaint.
    OutlineLights &lights;
    QTimer frames;
    qreal zoom = 1;
    QString latestName;
    // Where each item was drawn last.
    std::vector<QRect> shownAreas;
};
