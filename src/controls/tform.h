// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "eventsource.h"

#include <QColor>
#include <QWidget>

// A top-level window whose controls, properties and event bindings come from a stored
// layout, read by whoever creates it.
//
// Left, Top, Width and Height are the outer frame's, as the layout gives them; the
// area inside the frame is ClientWidth by ClientHeight.
class TForm : public QWidget, public EventSource
{
    Q_OBJECT
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ outerWidth WRITE setOuterWidth)
    Q_PROPERTY(int Height READ outerHeight WRITE setOuterHeight)
    Q_PROPERTY(int ClientWidth READ width WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight READ height WRITE setClientHeight)
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(int PixelsPerInch MEMBER pixelsPerInch)
    Q_PROPERTY(int TextHeight MEMBER textHeight)

public:
    // A variable of the form's unit its handlers keep state in, besides its controls,
    // which a view of the running program may also set by hand.
    struct Variable
    {
        QString name;
        quint8 *value = nullptr;
    };

    // Called once the whole layout has been read and bound: raises OnCreate.
    void loaded();
    // The unit's variables, for whoever shows the state the handlers keep; none here.
    virtual QList<Variable> variables() const { return {}; }

    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    int outerWidth() const { return frameGeometry().width(); }
    void setOuterWidth(int width);
    int outerHeight() const { return frameGeometry().height(); }
    void setOuterHeight(int height);
    void setClientWidth(int width) { resize(width, height()); }
    void setClientHeight(int height) { resize(width(), height); }
    QColor color() const;
    void setColor(const QColor &color);

signals:
    void OnCreate(QObject *Sender);

protected:
    TForm();
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool pressAccelerator(int key);

    // The layout's design resolution and line height; Qt already measures widgets in
    // 96-dpi pixels on every screen, so both are kept as read, not applied.
    int pixelsPerInch = 96;
    int textHeight = 13;
};
