// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "eventsource.h"

#include <QScrollBar>

// A scroll bar that, unlike QScrollBar, takes the keyboard focus and moves by one step
// for a click in its track or a Page key, and whose context menu does not wait for the
// choice. Every change of its position, and only a change, raises OnChange.
class TScrollBar : public QScrollBar, public EventSource
{
    Q_OBJECT
    Q_PROPERTY(TScrollBarKind Kind READ kind WRITE setKind)
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)
    Q_PROPERTY(int PageSize READ pageSize WRITE setPageSize)
    Q_PROPERTY(int Position READ position WRITE setPosition)

public:
    enum TScrollBarKind { sbHorizontal, sbVertical };
    Q_ENUM(TScrollBarKind)

    Q_INVOKABLE explicit TScrollBar(QWidget *parent);

    TScrollBarKind kind() const;
    void setKind(TScrollBarKind kind);
    // The thumb's share of the track; Qt's style sizes the thumb itself, so this is
    // kept for the layout only.
    int pageSize() const { return page; }
    void setPageSize(int size) { page = size; }
    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }
    // A bar that is disabled or hidden does not move.
    bool raisesEvents() const override { return isEnabled() && isVisible(); }

signals:
    void OnChange(QObject *Sender);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void positionChanged();
    int positionAt(const QPoint &point) const;

    int page = 0;
};
