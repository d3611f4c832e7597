// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventview.h"

namespace EventView {

void offer(TForm *, bool)
{
}

} // namespace EventView
