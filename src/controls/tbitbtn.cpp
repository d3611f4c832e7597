// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tbitbtn.h"

#include "systemcolours.h"

#include <QIcon>
#include <QStyle>
#include <QStyleOption>

namespace {

const QSize glyphSize(18, 18);

QString glyphSource(TBitBtn::TBitBtnKind kind)
{
    switch (kind) {
    case TBitBtn::bkRetry:
        return QStringLiteral(":/controls/glyphs/retry.svg");
    case TBitBtn::bkClose:
        return QStringLiteral(":/controls/glyphs/close.svg");
    case TBitBtn::bkCustom:
        break;
    }
    return QString();
}

// Rendered for the common screen scales. The greyed form is the style's, made against
// the classic face: left to itself, Qt would grey the glyph against the desktop's
// palette, darker on a dark theme than on the face the button stands on.
QIcon glyphOf(TBitBtn::TBitBtnKind kind, const QStyle *style)
{
    QIcon glyph;
    const QString source = glyphSource(kind);
    if (source.isEmpty())
        return glyph;
    const QIcon drawing(source);
    QStyleOption classic;
    classic.palette = SystemColours::classicPalette();
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QPixmap normal = drawing.pixmap(glyphSize, ratio);
        glyph.addPixmap(normal, QIcon::Normal);
        glyph.addPixmap(style->generatedIconPixmap(QIcon::Disabled, normal, &classic), QIcon::Disabled);
    }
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
    setIcon(glyphOf(kind, style()));
}

void TBitBtn::clickEvent()
{
    if (buttonKind == bkClose)
        window()->close();
    else
        TButton::clickEvent();
}
