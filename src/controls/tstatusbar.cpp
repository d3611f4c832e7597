// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tstatusbar.h"

#include <QEvent>

// Holds the bar to its parent's bottom edge by docking again whenever the parent or the bar is
// resized; it needs a parent from construction on.
TStatusBar::TStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    parent->installEventFilter(this);
}

bool TStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dock();
    return QStatusBar::eventFilter(watched, event);
}

void TStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    dock();
}

void TStatusBar::dock()
{
    // A bar 20 high in a parent 300 high gets y = 280.
    const QRect docked(0, parentWidget()->height() - height(), parentWidget()->width(), height());
    if (geometry() != docked)
        setGeometry(docked);
}
