// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QVariant>

#include <initializer_list>

class QXmlStreamReader;

// Throws LayoutError when the element xml stands on has an attribute other than names.
void checkAttributes(const QXmlStreamReader &xml, std::initializer_list<QLatin1String> names);

// Reads the value of the property element that xml stands on, as the given type, and
// leaves xml at the element's end. An enumeration is read by its key names. Throws
// LayoutError, naming the value, when it is not one of that type.
QVariant readLayoutValue(QXmlStreamReader &xml, QMetaType type, const QMetaEnum &enumeration = {});
