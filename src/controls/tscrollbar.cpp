// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tscrollbar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionSlider>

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

// Qt's own menu of a scroll bar waits for the choice in an event loop of its own, which
// freezes a page in the web browser for good. This one has the same entries, in Qt's
// words and translations, and does the same, but acts when a choice is made.
void TScrollBar::contextMenuEvent(QContextMenuEvent *event)
{
    // Where the style wants no menu, Qt's scroll bar opens none either.
    if (!style()->styleHint(QStyle::SH_ScrollBar_ContextMenu, nullptr, this)) {
        QScrollBar::contextMenuEvent(event);
        return;
    }
    const bool horizontal = orientation() == Qt::Horizontal;
    const auto text = [horizontal](const char *acrossText, const char *downText) {
        return QCoreApplication::translate("QScrollBar", horizontal ? acrossText : downText);
    };
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int here = positionAt(event->pos());
    connect(menu->addAction(text("Scroll here", "Scroll here")), &QAction::triggered, this,
            [this, here] { setValue(here); });
    menu->addSeparator();
    const auto add = [this, menu, &text](const char *acrossText, const char *downText, SliderAction action) {
        connect(menu->addAction(text(acrossText, downText)), &QAction::triggered, this,
                [this, action] { triggerAction(action); });
    };
    add("Left edge", "Top", SliderToMinimum);
    add("Right edge", "Bottom", SliderToMaximum);
    menu->addSeparator();
    add("Page left", "Page up", SliderPageStepSub);
    add("Page right", "Page down", SliderPageStepAdd);
    menu->addSeparator();
    add("Scroll left", "Scroll up", SliderSingleStepSub);
    add("Scroll right", "Scroll down", SliderSingleStepAdd);
    menu->popup(event->globalPos());
}

// The position whose thumb would start at point, along the groove, as Qt's menu takes it
// for "Scroll here".
int TScrollBar::positionAt(const QPoint &point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int start = horizontal ? groove.x() : groove.y();
    const int end = horizontal ? groove.right() - thumb.width() + 1 : groove.bottom() - thumb.height() + 1;
    return QStyle::sliderValueFromPosition(minimum(), maximum(), (horizontal ? point.x() : point.y()) - start,
                                           end - start, option.upsideDown);
}
