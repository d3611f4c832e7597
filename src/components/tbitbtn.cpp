#include "tbitbtn.h"

#include <QIcon>

namespace {

const QSize glyphSize(18, 18);

QIcon glyphOf(TBitBtn::TBitBtnKind kind)
{
    switch (kind) {
    case TBitBtn::bkRetry:
        return QIcon(QStringLiteral(":/assets/retry.svg"));
    case TBitBtn::bkClose:
        return QIcon(QStringLiteral(":/assets/close.svg"));
    case TBitBtn::bkCustom:
        break;
    }
    return QIcon();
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
    setIcon(glyphOf(kind));
}

void TBitBtn::clickEvent()
{
    if (buttonKind == bkClose)
        window()->close();
    else
        TButton::clickEvent();
}
