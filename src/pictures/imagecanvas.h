// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class TImage;

// The surface a container draws its images on: a transparent widget that covers the
// container below all its other children, as painting on the container itself would.
// It paints the images in creation order, so later ones cover earlier ones, and gives a
// click to the last shown image under the pointer; elsewhere the click passes through.
//
// Images may move far more often than a screen can show. A move only asks for the next
// frame; once a frame, the canvas compares where each image stands with where it drew
// it, and draws again where they differ.
class ImageCanvas : public QWidget
{
    Q_OBJECT

public:
    // The canvas of container, made on first use.
    static ImageCanvas *of(QWidget *container);

    void add(TImage *image);
    // The images in the order they are drawn.
    const QList<TImage *> &images() const { return stack; }
    // An image moved, or was shown or hidden: it is drawn where it stands with the next
    // frame, and listening assistive technology then learns of its new place.
    void changed();
    // Has area drawn again with the next frame, though nothing moved there.
    void invalidate(const QRect &area);
    TImage *imageAt(const QPoint &position) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // What the canvas last did with an image.
    struct Traces
    {
        // Bounds whatever of the image the screen may still show.
        QRect drawn;
        // Where assistive technology was last told it stands.
        QRect announced;
    };

    explicit ImageCanvas(QWidget *container);
    void flush();
    void announceMoves();
    qint64 framePeriod() const;

    QList<TImage *> stack;
    QHash<const TImage *, Traces> traces;
    QPointer<TImage> pressed;
    QRect pending;
    QTimer flushTimer;
    QElapsedTimer sinceFlush;
};
