// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "bindingmodel.h"

#include "eventsession.h"

#include <algorithm>

// Presents an EventSession as a table for a Qt view. Cells and titles are fetched from the session
// when the view asks, and refreshed() announces which cells to read again after the session has
// changed.
BindingModel::BindingModel(const EventSession &session, QObject *parent)
    : QAbstractTableModel(parent)
    , session(session)
{
}

int BindingModel::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : session.rowCount();
}

int BindingModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : EventSession::Columns;
}

QVariant BindingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return session.cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && (index.column() == EventSession::Count || index.column() == EventSession::Rate))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant BindingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return EventSession::columnTitle(section);
    return QVariant();
}

void BindingModel::refreshed()
{
    const QList<int> &rows = session.changedRows();
    // Without this, the iterators below would be dereferenced at the end of an empty list.
    if (rows.isEmpty())
        return;
    const auto [first, last] = std::minmax_element(rows.cbegin(), rows.cend());
    // One span covers all changes: rows 2 and 7 have rows 2 to 7 read again.
    emit dataChanged(index(*first, EventSession::Count), index(*last, EventSession::Latest), {Qt::DisplayRole});
}
