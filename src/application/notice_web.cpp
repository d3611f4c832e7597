// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "notice.h"

#include <cstdio>

namespace Notice {

void tell(const char *, const QString &line)
{
    // The error output ends in the browser's console, where a page's notices are read.
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

QString noDisplay(const char *program)
{
    return QStringLiteral("%1: das Spiel lässt sich in dieser Seite nicht zeigen: Qts Plattform für den "
                          "Browser startet nicht.")
        .arg(QLatin1String(program));
}

} // namespace Notice
