// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractTableModel>

class EventSession;

// The session's rows of bindings as a table for a view, read from the session itself:
// each refresh tells the view the cells that changed, as one range.
class BindingModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit BindingModel(const EventSession &session, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // After the session's refresh: its changed rows are told the view.
    void refreshed();

private:
    const EventSession &session;
};
