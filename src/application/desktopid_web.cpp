// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "desktopid.h"

namespace DesktopId {

void apply(const QString &)
{
    // A page has no desktop entry: the browser names and shows it by the page's own title
    // and icon.
}

} // namespace DesktopId
