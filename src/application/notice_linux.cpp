// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "notice.h"

#include <cstdio>

namespace Notice {

// The program's name goes unused here, since an error output has no title.
void tell(const char *, const QString &line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

QString noDisplay(const char *program)
{
    // The single argument fills both places of %1: for "zielfeld" the line begins "zielfeld:" and
    // points to "man 6 zielfeld".
    return QStringLiteral("%1: keine Anzeige erreichbar, weder ein X-Server (DISPLAY) noch ein "
                          "Wayland-Compositor (WAYLAND_DISPLAY); wie man ohne Bildschirm über VNC "
                          "spielt, steht in \"man 6 %1\" und in der README.")
        .arg(QLatin1String(program));
}

} // namespace Notice
