// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventlogmodel.h"

#include "core/eventrecorder.h"
#include "core/eventwords.h"

#include <algorithm>

// Maps row r to the recorder's entry first + r, within a half-open range that starts empty.
// showUpTo moves both bounds, front before back, and data words an entry on request. Recorder and
// words are held by reference, so both must outlive the model.
EventLogModel::EventLogModel(const EventRecorder &recorder, const EventWords &words, QObject *parent)
    : QAbstractListModel(parent)
    , recorder(recorder)
    , words(words)
    , first(recorder.oldestKept())
    , end(first)
{
}

int EventLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(end - first);
}

QVariant EventLogModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    // A flood faster than the ring's headroom overwrites a line before it leaves the
    // list: blank until then, never another event's words.
    const quint64 entry = first + quint64(index.row());
    return recorder.readable(entry) ? words.logLine(recorder.entry(entry)) : QVariant();
}

void EventLogModel::showUpTo(quint64 newEnd)
{
    const quint64 oldest = std::min(recorder.oldestKept(), newEnd);
    if (oldest > first) {
        const quint64 gone = std::min(oldest, end) - first;
        if (gone > 0) {
            beginRemoveRows(QModelIndex(), 0, int(gone) - 1);
            first += gone;
            endRemoveRows();
        }
        // Entries dropped before they were ever shown are skipped without a row signal, as the
        // list is empty then: with rows 10 to 19, oldest 25 and newEnd 30, ten rows go, both
        // bounds become 25 and five rows come.
        first = oldest;
        end = std::max(end, first);
    }
    if (newEnd > end) {
        beginInsertRows(QModelIndex(), rowCount(), int(newEnd - first) - 1);
        end = newEnd;
        endInsertRows();
    }
}
