// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "accessiblebridge.h"

namespace AccessibleBridge {

void follow(QWidget *)
{
    // Qt's own bridge finds every window, and the objects in it, when a tool asks.
}

} // namespace AccessibleBridge
