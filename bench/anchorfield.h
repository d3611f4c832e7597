// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>

// The least a program can do to show what the game shows at its fastest: eighteen
// chickens put at random places of a field the game's size on every jump, the field
// repainted whole as often as a screen shows frames (60 a second). The yardstick the
// game's own work is measured against.
class AnchorField : public QWidget
{
public:
    explicit AnchorField(QWidget *parent);

    // Puts every chicken at a new random place, to be shown with the next frame.
    void jump();

    int frames = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer frameTimer;
    QPixmap chicken;
    std::array<QPoint, 18> places;
};
