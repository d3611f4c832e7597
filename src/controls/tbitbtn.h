// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tbutton.h"

// A button with a glyph at the left of its caption, chosen by its kind. A button of the
// close kind closes its window and raises no event.
class TBitBtn : public TButton
{
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind Kind READ kind WRITE setKind)

public:
    enum TBitBtnKind { bkCustom, bkRetry, bkClose };
    Q_ENUM(TBitBtnKind)

    Q_INVOKABLE explicit TBitBtn(QWidget *parent);

    TBitBtnKind kind() const { return buttonKind; }
    void setKind(TBitBtnKind kind);

protected:
    void clickEvent() override;

private:
    TBitBtnKind buttonKind = bkCustom;
};
