// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tpanel.h"

// Maps a bevel choice onto a QFrame style; the constructor sends the field's initial bvRaised
// through the same setter, so stored value and drawn edge agree.
TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    setLineWidth(1);
    setBevelOuter(bevel);
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    bevel = cut;
    switch (cut) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
}
