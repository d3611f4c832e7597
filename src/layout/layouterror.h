// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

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
