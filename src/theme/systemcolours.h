// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colours a stored layout names (clBtnFace, clWindowText, clRed, ...). The system
// colours among them keep their classic values whatever the desktop's theme: the
// pictures are drawn on the classic face colour to blend into it, and every text of the
// layout was given its colour against that face.
namespace SystemColours {

// The colour of a layout's colour name, or an invalid colour when there is none.
QColor named(const QString &name);

// The palette of the classic system colours, for a form and every control in it.
QPalette classicPalette();

} // namespace SystemColours
