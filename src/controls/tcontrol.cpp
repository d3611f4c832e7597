// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tcontrol.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

// Kept on the control itself, where the reader finds it once all controls exist.
const char tabOrderKey[] = "TabOrder";

} // namespace

// Keeps the bare pointer without owning it. The control must not be null and must outlive this
// object, as the methods use it unchecked.
TControl::TControl(QWidget *control)
    : control(control)
{
}

int TControl::left() const { return control->x(); }
// The setters of place and size change one value and keep the other, so they may come in any
// order: at (10, 20), setLeft(50) moves the control to (50, 20).
void TControl::setLeft(int left) { control->move(left, control->y()); }
int TControl::top() const { return control->y(); }
void TControl::setTop(int top) { control->move(control->x(), top); }
int TControl::width() const { return control->width(); }
void TControl::setWidth(int width) { control->resize(width, control->height()); }
int TControl::height() const { return control->height(); }
void TControl::setHeight(int height) { control->resize(control->width(), height); }
bool TControl::isEnabled() const { return control->isEnabled(); }
void TControl::setEnabled(bool enabled) { control->setEnabled(enabled); }
// Tells whether the control is really shown: false under a hidden parent, even after
// setVisible(true).
bool TControl::isVisible() const { return control->isVisible(); }
void TControl::setVisible(bool visible) { control->setVisible(visible); }

TFont TControl::font() const
{
    return {control->font(), control->palette().color(QPalette::WindowText)};
}

void TControl::setFont(const TFont &font)
{
    control->setFont(font.font);
    // Only the active and inactive groups: a disabled control keeps its greyed text.
    QPalette colours = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Labels, text boxes and buttons draw their text with different roles, so all three get
        // the colour.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            colours.setColor(group, role, font.color);
    }
    control->setPalette(colours);
}

int TControl::tabOrder() const
{
    // An unset property gives an invalid QVariant, which toInt turns into 0.
    return control->property(tabOrderKey).toInt();
}

void TControl::setTabOrder(int order)
{
    // Stores the number without touching Qt's own focus chain.
    control->setProperty(tabOrderKey, order);
}
