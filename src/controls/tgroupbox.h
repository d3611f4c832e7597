// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QRect>
#include <QString>

// A framed container with a caption. It draws an etched frame with the caption set into
// its top line and leaves its inside unfilled: some Qt styles shade the inside of a
// group box, and the pictures in it are made to blend into the window's own face.
class TGroupBox : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ title WRITE setTitle)

public:
    Q_INVOKABLE explicit TGroupBox(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOutCaption(qreal ratio);
    void drawCaption(QPainter &painter, const QRect &caption) const;

    // The caption as last laid out, for the title and the pixel ratio it was laid out
    // for. Whatever moves inside the box has it drawn again beneath, up to sixty times a
    // second; laying its text out anew each time was a tenth of all the game's work at
    // its fastest speed.
    QString laidOutTitle;
    qreal laidOutRatio = 0;
    QRect captionArea;
    // A copy of the caption as drawn, where the screen's pixels line up with it.
    QPixmap captionPlate;
};
