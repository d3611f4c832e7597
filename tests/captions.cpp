// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "captions.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString captionOf(const QWidget *widget)
{
    // Each cast also accepts subclasses and gives null for a null widget, which therefore ends at
    // the empty string.
    if (auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

QSize sizeNeeded(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    // QRect::right() is the last column inside the rectangle, hence the 1: ink up to column 41
    // with an advance of 40 needs a width of 42.
    return QSize(qMax(ink.right() + 1, metrics.horizontalAdvance(text)), metrics.height());
}
