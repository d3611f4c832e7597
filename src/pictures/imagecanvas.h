// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QWidget>

class TImage;

// The surface a container draws its images on: a transparent widget that covers the
// container below all its other children, as painting on the container itself would.
// It paints the images in creation order, so later ones cover earlier ones, and gives a
// click to the last shown image under the pointer; elsewhere the click passes through.
//
// Images may move far more often than a screen can show; changes are gathered and
// drawn at most once per refresh of the screen.
class ImageCanvas : public QWidget
{
    Q_OBJECT

public:
    // The canvas of container, made on first use.
    static ImageCanvas *of(QWidget *container);

    void add(TImage *image);
    // The images in the order they are drawn.
    const QList<TImage *> &images() const { return stack; }
    void invalidate(const QRect &area);
    // An image moved: area is to be drawn again, and listening assistive technology
    // learns of the new place, at most once a frame.
    void moved(TImage *image, const QRect &area);
    TImage *imageAt(const QPoint &position) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    explicit ImageCanvas(QWidget *container);
    void flush();
    qint64 framePeriod() const;

    QList<TImage *> stack;
    QSet<TImage *> movedImages;
    QPointer<TImage> pressed;
    QRect pending;
    QTimer flushTimer;
    QElapsedTimer sinceFlush;
};
