// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

class QWidget;

// The properties that every windowed control of the layout has: place, size, Enabled,
// Visible and Font. They are served here for any QWidget, so that each control class
// declares only what is its own.
namespace ControlProperties {

// The type of the common property name, or an invalid type when there is none.
QMetaType typeOf(const QByteArray &name);
void apply(QWidget *control, const QByteArray &name, const QVariant &value);

} // namespace ControlProperties
