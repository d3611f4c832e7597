// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <QXmlStreamAttributes>

#include <initializer_list>
#include <utility>

// What the values of a stored layout mean. A value is the text of its property's
// element, or, for a font or a picture, the attributes of an empty element. Only values
// the window can hold are taken: every integer lies within ±32767 (a window system's
// coordinates), sizes are not negative, a timer's interval is any count of
// milliseconds from 0, a font is 1 to 256 pixels high, and a picture is one of the
// program's own, embedded under ":/assets/".
// Each function throws LayoutError naming the value it cannot take.

// The lowest and the highest value an integer property of that name takes.
std::pair<int, int> integerBounds(const char *property);

// Whether property takes its value from attributes rather than from text.
bool isGivenByAttributes(const QMetaProperty &property);

QVariant valueOfText(const QString &text, const QMetaProperty &property);
QVariant valueOfAttributes(const QXmlStreamAttributes &attributes, const QMetaProperty &property);

// Throws unless every one of attributes is among names.
void checkAttributes(const QXmlStreamAttributes &attributes, std::initializer_list<QLatin1String> names);
