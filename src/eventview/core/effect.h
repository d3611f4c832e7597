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

    // Takes in what a later call of the same handler changed: together they changed
    // each value from its first value before to its last after, and what the later
    // call undid is no change.
    void merge(const Effect &later)
    {
        movedLeft |= later.movedLeft;
        movedTop |= later.movedTop;
        const quint64 undone = (hidden & later.shown) | (shown & later.hidden);
        shown = (shown | later.shown) & ~undone;
        hidden = (hidden | later.hidden) & ~undone;
        for (int index = 0; index < later.changeCount; ++index) {
            const Change &change = later.changes[index];
            Change *const end = changes.begin() + changeCount;
            Change *const earlier = std::find_if(changes.begin(), end, [&change](const Change &made) {
                return made.valueIndex == change.valueIndex;
            });
            if (earlier != end)
                earlier->after = change.after;
            else if (changeCount < changesKept)
                changes[changeCount++] = change;
            else if (changesLost < 255)
                ++changesLost;
        }
        changesLost = quint8(std::min(255, changesLost + later.changesLost));
        Change *const kept = std::remove_if(changes.begin(), changes.begin() + changeCount,
                                            [](const Change &made) { return made.before == made.after; });
        changeCount = quint8(kept - changes.begin());
    }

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
