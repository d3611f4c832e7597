// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A label that wraps its text, or holds it to one line, in letters a little smaller
// where that makes it fit, else cut short with "…": a QLabel on one line cuts its text
// off within a letter, and asks for the whole text's width, which would widen its
// window. Its text stays whole, as a screen reader reads it.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setOneLine(bool oneLine);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The least of the font's size a line is shrunk to before it is cut short.
    static constexpr qreal leastShrink = 0.8;

    bool oneLineOnly = false;
};
