// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "ttimer.h"

TTimer::TTimer(QWidget *owner)
    : QObject(owner)
{
    // A coarse timer may be 5 % late; the game's pace is given to the millisecond.
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &TTimer::tick);
    restart();
}

void TTimer::setEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    restart();
}

void TTimer::setInterval(int newInterval)
{
    if (newInterval == milliseconds)
        return;
    milliseconds = newInterval;
    restart();
}

void TTimer::restart()
{
    if (enabled && milliseconds > 0)
        timer.start(milliseconds);
    else
        timer.stop();
}

void TTimer::tick()
{
    raiseEvent(this, &TTimer::OnTimer);
}
