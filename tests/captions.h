// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QString>

class QFont;
class QWidget;

// The text a control shows: a button's or a label's caption, a box's title, an edit's
// text; empty for anything else.
QString captionOf(const QWidget *widget);

// The room text needs in font: as wide as its ink or its advance, whichever is wider,
// and as high as a line.
QSize sizeNeeded(const QFont &font, const QString &text);
