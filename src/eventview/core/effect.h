// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>

// What one handler changed in the controls, kept without text and without allocating,
// as it is recorded for every event: which images moved across or down, appeared or
// disappeared (one bit each, by their number in ControlState), and the first few other
// values that changed, with their values before and after.
struct Effect
{
    struct Change
    {
        // An index into ControlState's watched values.
        quint16 valueIndex = 0;
        qint32 before = 0;
        qint32 after = 0;
    };
    static constexpr int changesKept = 8;

    quint64 movedLeft = 0;
    quint64 movedTop = 0;
    quint64 shown = 0;
    quint64 hidden = 0;
    std::array<Change, changesKept> changes{};
    quint8 changeCount = 0;
    // Changes beyond those kept, which the words of the effect only count.
    quint8 changesLost = 0;

    quint64 moved() const { return movedLeft | movedTop; }
    bool isEmpty() const { return !moved() && !shown && !hidden && !changeCount && !changesLost; }

    bool operator==(const Effect &other) const
    {
        const auto same = [](const Change &first, const Change &second) {
            return first.valueIndex == second.valueIndex && first.before == second.before && first.after == second.after;
        };
        return movedLeft == other.movedLeft && movedTop == other.movedTop && shown == other.shown && hidden == other.hidden && changeCount == other.changeCount
            && changesLost == other.changesLost
            && std::equal(changes.cbegin(), changes.cbegin() + changeCount, other.changes.cbegin(), same);
    }
    bool operator!=(const Effect &other) const { return !(*this == other); }
};
