// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "eventsource.h"

#include <QPushButton>

// A push button that, unlike QPushButton outside a dialog, is also pressed by Enter
// while it has the focus. Its accelerator (the letter after "&") is handled by the
// form, which knows whether a button has the focus.
class TButton : public QPushButton, public EventSource
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setCaption)

public:
    Q_INVOKABLE explicit TButton(QWidget *parent);

    void setCaption(const QString &caption);
    // The letter key that presses this button, or 0 when its caption has none.
    int accelerator() const;
    // A button that is disabled or hidden takes no clicks.
    bool raisesEvents() const override { return isEnabled() && isVisible(); }

signals:
    void OnClick(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    virtual void clickEvent();
};
