// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "statemodel.h"

#include "statetable.h"

#include <algorithm>

// Offers a state table to Qt's views as a flat, read-only grid whose texts are fetched from the
// table at each request, with changed rows in bold. Nothing is cached here, so the table has to be
// refreshed first and refreshed called after it, before the next refresh replaces the list of
// changed rows.
StateModel::StateModel(const StateTable &state, const QFont &font, QObject *parent)
    : QAbstractTableModel(parent)
    , state(state)
    , bold(font)
{
    bold.setBold(true);
}

int StateModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : state.rowCount();
}

int StateModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : StateTable::Columns;
}

QVariant StateModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return state.cell(index.row(), index.column());
    // Marked by the weight of its letters, not by colour alone.
    if (role == Qt::FontRole && state.isChanged(index.row()))
        return bold;
    return QVariant();
}

QVariant StateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return StateTable::columnTitle(section);
    return QVariant();
}

void StateModel::refreshed()
{
    const QList<int> &rows = state.changedRows();
    if (rows.isEmpty())
        return;
    // One signal covers the span between the outermost changed rows: for rows 5 and 2 it reports 2
    // to 5.
    const auto [first, last] = std::minmax_element(rows.cbegin(), rows.cend());
    emit dataChanged(index(*first, 0), index(*last, StateTable::Columns - 1), {Qt::DisplayRole, Qt::FontRole});
}
