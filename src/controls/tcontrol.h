// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tfont.h"

#include <QObject>

class QWidget;

// The properties every windowed control of a layout has: its place and size, Enabled,
// Visible, Font and TabOrder. Qt's widgets have them under other names or not at all;
// this gadget serves them for any control that is a widget, so that each control class
// declares only what is its own.
class TControl
{
    Q_GADGET
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)
    Q_PROPERTY(TFont Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)

public:
    explicit TControl(QWidget *control);

    int left() const;
    void setLeft(int left);
    int top() const;
    void setTop(int top);
    int width() const;
    void setWidth(int width);
    int height() const;
    void setHeight(int height);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);
    TFont font() const;
    void setFont(const TFont &font);
    // The control's place in the keyboard order among its siblings, 0 when not given.
    int tabOrder() const;
    void setTabOrder(int order);

private:
    QWidget *control;
};
