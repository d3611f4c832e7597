// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "announcements.h"

#include <utility>

void Announcements::hear(const QString &line)
{
    heard.append(line);
    // One line comes in per call, so dropping one is enough: the sixth pushes out the first.
    if (heard.size() > kept)
        heard.removeFirst();
}

QStringList Announcements::take(qint64 now)
{
    // While toldAt is -1 nothing has been told, so the first lines need not wait.
    if (heard.isEmpty() || (toldAt >= 0 && now - toldAt < milliseconds * qint64(1000000)))
        return QStringList();
    toldAt = now;
    return std::exchange(heard, QStringList());
}
