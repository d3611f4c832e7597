// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "controlproperties.h"

#include "tfont.h"

#include <QPalette>
#include <QWidget>

namespace {

// A TFont carries a colour beside its font, while Qt keeps text colours in the palette, so the two
// are set separately.
void applyFont(QWidget *control, const TFont &font)
{
    control->setFont(font.font);
    // Only the active and inactive groups: a disabled control keeps its greyed text.
    QPalette colours = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Which role colours the text depends on the kind of widget: labels use WindowText, entry
        // fields Text, buttons ButtonText.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            colours.setColor(group, role, font.color);
    }
    control->setPalette(colours);
}

struct Property
{
    const char *name;
    QMetaType type;
    void (*apply)(QWidget *control, const QVariant &value);
};

// Position and size entries change one value and read the other back from the control, so their
// order does not matter: Left 40, then Top 10, takes a control from (0, 0) over (40, 0) to (40,
// 10).
const Property properties[] = {
    {"Left", QMetaType::fromType<int>(),
     [](QWidget *control, const QVariant &value) { control->move(value.toInt(), control->y()); }},
    {"Top", QMetaType::fromType<int>(),
     [](QWidget *control, const QVariant &value) { control->move(control->x(), value.toInt()); }},
    {"Width", QMetaType::fromType<int>(),
     [](QWidget *control, const QVariant &value) { control->resize(value.toInt(), control->height()); }},
    {"Height", QMetaType::fromType<int>(),
     [](QWidget *control, const QVariant &value) { control->resize(control->width(), value.toInt()); }},
    {"Enabled", QMetaType::fromType<bool>(),
     [](QWidget *control, const QVariant &value) { control->setEnabled(value.toBool()); }},
    {"Visible", QMetaType::fromType<bool>(),
     [](QWidget *control, const QVariant &value) { control->setVisible(value.toBool()); }},
    {"Font", QMetaType::fromType<TFont>(),
     [](QWidget *control, const QVariant &value) { applyFont(control, value.value<TFont>()); }},
};

// Names match exactly, case included: "left" finds nothing. The result points into the static
// table and stays valid.
const Property *find(const QByteArray &name)
{
    for (const Property &property : properties) {
        if (name == property.name)
            return &property;
    }
    return nullptr;
}

} // namespace

namespace ControlProperties {

// An unknown name gives an invalid QMetaType, which callers can tell by isValid().
QMetaType typeOf(const QByteArray &name)
{
    const Property *property = find(name);
    return property ? property->type : QMetaType();
}

// An unknown name changes nothing. The value's type is not checked against typeOf: text such as
// "abc" for Width converts to 0.
void apply(QWidget *control, const QByteArray &name, const QVariant &value)
{
    if (const Property *property = find(name))
        property->apply(control, value);
}

} // namespace ControlProperties
