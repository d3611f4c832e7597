// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QtGlobal>

// What a screen reader is told of the events view, and when: lines heard are told
// together, oldest first, at most once in a while, so that a flood of them is neither
// read out one by one nor lost to the last.
class Announcements
{
public:
    // At most one announcement in this time; what is heard meanwhile is told together
    // then, its latest kept lines.
    static constexpr int milliseconds = 1000;
    static constexpr int kept = 5;

    void hear(const QString &line);
    // What is to be told now (nanoseconds since the start), as one announcement; nothing
    // where nothing was heard or the last announcement was less than milliseconds ago.
    QStringList take(qint64 now);
    // Forgets what was heard and not yet told.
    void clear() { heard.clear(); }

private:
    QStringList heard;
    qint64 toldAt = -1;
};
