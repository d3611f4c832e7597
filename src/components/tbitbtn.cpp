// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tbitbtn.h"

#include "tpicture.h"

#include <QIcon>

namespace {

const QSize glyphSize(18, 18);

// Gives an empty path for bkCustom, which glyphOf turns into an empty icon.
QString glyphSource(TBitBtn::TBitBtnKind kind)
{
    switch (kind) {
    case TBitBtn::bkRetry:
        return QStringLiteral(":/assets/retry.svg");
    case TBitBtn::bkClose:
        return QStringLiteral(":/assets/close.svg");
    case TBitBtn::bkCustom:
        break;
    }
    return QString();
}

// Rendered for the common screen scales; the style derives the greyed form from them.
QIcon glyphOf(TBitBtn::TBitBtnKind kind)
{
    QIcon glyph;
    const QString source = glyphSource(kind);
    if (source.isEmpty())
        return glyph;
    const TPicture picture(source, false);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        glyph.addPixmap(picture.pixmap(ratio));
    return glyph;
}

} // namespace

TBitBtn::TBitBtn(QWidget *parent)
    : TButton(parent)
{
    setIconSize(glyphSize);
}

void TBitBtn::setKind(TBitBtnKind kind)
{
    buttonKind = kind;
    // Replaces the former glyph in any case; changing to bkCustom removes it, as the new icon is
    // empty.
    setIcon(glyphOf(kind));
}

void TBitBtn::clickEvent()
{
    // The close kind closes the top-level window the button stands in and does not reach the base
    // method, so OnClick is not emitted for it.
    if (buttonKind == bkClose)
        window()->close();
    else
        TButton::clickEvent();
}
