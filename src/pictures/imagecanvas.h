// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QTimer>
#include <QWidget>

class QPainter;
class TImage;

// The surface a container draws its images on: a widget that covers the container
// below all its other children and shows the container's own drawing with the images
// on it, as painting on the container itself would. It paints the images in creation
// order, so later ones cover earlier ones, and gives a click to the last shown image
// under the pointer; elsewhere the click passes through.
//
// Images may move far more often than a screen can show; changes are gathered and
// drawn at most once per refresh of the screen, and only where an image was shown or
// now stands: the rest of the window keeps what it shows.
class ImageCanvas : public QWidget
{
    Q_OBJECT

public:
    // The canvas of container, made on first use.
    static ImageCanvas *of(QWidget *container);

    void add(TImage *image);
    // The images in the order they are drawn.
    const QList<TImage *> &images() const { return stack; }
    // An image changed its picture or its visibility: it is drawn again where it was
    // shown and where it stands.
    void changed(TImage *image);
    // As changed, and listening assistive technology learns of the new place, at most
    // once a frame.
    void moved(TImage *image);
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
    bool paintsOnScreen(const QPainter &painter) const;
    QRegion areaToDraw(const QRegion &asked) const;
    void drawBeneath(QPainter &painter, const QRegion &area);
    void remember(const QRegion &drawn);

    QList<TImage *> stack;
    QSet<TImage *> changedImages;
    QSet<TImage *> movedImages;
    // Where on the screen each image may still show: the places it was drawn at since
    // they were last all drawn over.
    QHash<const TImage *, QRect> shownAt;
    // The frames asked of Qt and not yet drawn: the rectangles, and the pieces of them
    // that changed.
    QRegion framesAsked;
    QRegion piecesAsked;
    QPointer<TImage> pressed;
    QTimer flushTimer;
    QElapsedTimer sinceFlush;
};
