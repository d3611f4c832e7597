// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>

// A stored layout that cannot be read as it stands; the message names what is wrong.
class LayoutError : public std::runtime_error
{
public:
    explicit LayoutError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// A piece of a layout as an error message shows it: whole if short, else its start,
// so that no message grows with what it quotes.
inline QString quoted(QStringView text, qsizetype longest = 40)
{
    return text.size() <= longest ? text.toString() : text.left(longest).toString() + QChar(0x2026);
}
