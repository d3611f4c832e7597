// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractTableModel>
#include <QFont>

class StateTable;

// The form's state as a table for a view, read from the session's state table: what the
// event shown changed is bold, with its value before.
class StateModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    StateModel(const StateTable &state, const QFont &font, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // After the session's refresh: the state's changed rows are told the view.
    void refreshed();

private:
    const StateTable &state;
    QFont bold;
};
