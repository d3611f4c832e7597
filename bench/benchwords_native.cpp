// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "benchwords.h"

namespace BenchWords {

QByteArrayList fromPage()
{
    // A native program has its command line, and no page.
    return {"", ""};
}

} // namespace BenchWords
