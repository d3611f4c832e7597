// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "eventsource.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

// A timer that ticks through the event loop every Interval milliseconds while Enabled.
// Unlike QTimer, giving it a value it already has changes nothing: only a new interval
// on a running timer restarts its count.
class TTimer : public QObject, public EventSource
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int Interval READ interval WRITE setInterval)

public:
    Q_INVOKABLE explicit TTimer(QWidget *owner = nullptr);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    int interval() const { return milliseconds; }
    void setInterval(int newInterval);
    // A timer that is off does not tick.
    bool raisesEvents() const override { return enabled && milliseconds > 0; }

signals:
    void OnTimer(QObject *Sender);

private:
    void restart();
    void tick();

    QTimer timer;
    bool enabled = true;
    int milliseconds = 1000;
};
