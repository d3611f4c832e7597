// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "eventsource.h"
#include "tpicture.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>

class ImageCanvas;
class QPainter;
class QWidget;

// An image: a picture shown at a place in its parent. It is no widget of its own: the
// parent's canvas draws all its images in one pass and finds the one under a click, so
// that moving many images costs no window-system work until the next frame is drawn.
class TImage : public QObject, public EventSource
{
    Q_OBJECT
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)
    Q_PROPERTY(TPicture Picture READ picture WRITE setPicture)
    Q_PROPERTY(QString AccessibleName READ accessibleName WRITE setAccessibleName)

public:
    Q_INVOKABLE explicit TImage(QWidget *parent);

    int left() const { return frame.left(); }
    void setLeft(int left);
    int top() const { return frame.top(); }
    void setTop(int top);
    int width() const { return frame.width(); }
    void setWidth(int width);
    int height() const { return frame.height(); }
    void setHeight(int height);
    bool isVisible() const { return visible; }
    void setVisible(bool shown);
    TPicture picture() const { return pictureShown; }
    void setPicture(const TPicture &picture);
    // What assistive technology calls the image.
    QString accessibleName() const { return name; }
    void setAccessibleName(const QString &accessibleName) { name = accessibleName; }
    // The widget the image is drawn in.
    QWidget *container() const;

    // The frame the image occupies in its parent, the empty band beyond the picture
    // included.
    QRect geometry() const { return frame; }
    void paint(QPainter &painter);
    void click();
    // Whether a click on the image does anything: a handler takes it.
    bool takesClicks() const;
    // A hidden image raises nothing.
    bool raisesEvents() const override { return visible; }

signals:
    void OnClick(QObject *Sender);

private:
    void setGeometry(const QRect &geometry);

    ImageCanvas *canvas;
    QRect frame{0, 0, 105, 105};
    bool visible = true;
    TPicture pictureShown;
    QString name;
    QPixmap rendered;
};
