// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tscrollbar.h"

TScrollBar::TScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::valueChanged, this, &TScrollBar::positionChanged);
}

TScrollBar::TScrollBarKind TScrollBar::kind() const
{
    return orientation() == Qt::Vertical ? sbVertical : sbHorizontal;
}

void TScrollBar::setKind(TScrollBarKind kind)
{
    setOrientation(kind == sbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TScrollBar::positionChanged()
{
    raiseEvent(this, &TScrollBar::OnChange);
}
