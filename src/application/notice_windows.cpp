// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "notice.h"

#include <cstdio>

#include <windows.h>

namespace Notice {

void tell(const char *program, const QString &line)
{
    // Also on the error output, for whoever started the game from a console or a script.
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
    const QString title = QString::fromLatin1(program);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(line.utf16()),
                reinterpret_cast<const wchar_t *>(title.utf16()), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

QString noDisplay(const char *program)
{
    return QStringLiteral("%1: das Fenster lässt sich nicht öffnen: Qts Plattform für Windows "
                          "(platforms\\qwindows.dll neben %1.exe) fehlt oder lädt nicht.")
        .arg(QLatin1String(program));
}

} // namespace Notice
