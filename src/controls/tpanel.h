// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFrame>

// A plain container with a bevelled edge.
class TPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(TBevelCut BevelOuter READ bevelOuter WRITE setBevelOuter)

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };
    Q_ENUM(TBevelCut)

    Q_INVOKABLE explicit TPanel(QWidget *parent);

    TBevelCut bevelOuter() const { return bevel; }
    void setBevelOuter(TBevelCut cut);

private:
    TBevelCut bevel = bvRaised;
};
