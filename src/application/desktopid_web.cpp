// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tapplication.h"

void TApplication::setDesktopId(const QString &)
{
    // A page has no desktop entry: the browser names and shows it by the page's own title
    // and icon.
}
