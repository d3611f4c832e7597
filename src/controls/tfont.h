// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>

// A font of the stored layout: Qt keeps a text's colour apart from its font.
struct TFont
{
    QFont font;
    QColor color;
};

Q_DECLARE_METATYPE(TFont)
