// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractListModel>

class EventRecorder;
class EventWords;

// The log's lines as a list for a view: the recorder's entries that are kept and have
// been read, each worded only when the view shows it. Rows come at the end as entries
// are read and go at the start as the recorder drops them; a row once shown stays as it
// is.
class EventLogModel : public QAbstractListModel
{
    Q_OBJECT

public:
    EventLogModel(const EventRecorder &recorder, const EventWords &words, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The entries read up to end (exclusive) are shown, less those the recorder dropped.
    void showUpTo(quint64 end);

private:
    const EventRecorder &recorder;
    const EventWords &words;
    quint64 first = 0;
    quint64 end = 0;
};
