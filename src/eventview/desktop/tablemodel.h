// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractTableModel>

#include <algorithm>

// A table the events view keeps (its bindings, the state) as a model for a view, read
// where the table keeps its cells: after each refresh, the rows that changed are told
// the view, each run of neighbouring rows as one range. Table has rowCount(), cell(row, column), changedRows(),
// columnTitle(column) and Columns.
template <class Table>
class TableModel : public QAbstractTableModel
{
public:
    explicit TableModel(const Table &table, QObject *parent = nullptr)
        : QAbstractTableModel(parent)
        , table(table)
    {
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : table.rowCount();
    }

    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : Table::Columns;
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid())
            return QVariant();
        return role == Qt::DisplayRole ? QVariant(table.cell(index.row(), index.column())) : shown(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return Table::columnTitle(section);
        return QVariant();
    }

    // After the table's refresh.
    void refreshed()
    {
        QList<int> rows = table.changedRows();
        std::sort(rows.begin(), rows.end());
        for (auto first = rows.cbegin(); first != rows.cend();) {
            auto last = first;
            while (last + 1 != rows.cend() && *(last + 1) == *last + 1)
                ++last;
            emit dataChanged(index(*first, 0), index(*last, Table::Columns - 1));
            first = last + 1;
        }
    }

protected:
    // How a cell is shown besides its text: its alignment, its font.
    virtual QVariant shown(const QModelIndex &, int) const { return QVariant(); }

    const Table &table;
};
