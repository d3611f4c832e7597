// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/statetable.h"
#include "tablemodel.h"

#include <QFont>

// The form's state for a view: what the event shown changed is bold, with its value
// before, marked by the weight of its letters, not by colour alone.
class StateModel : public TableModel<StateTable>
{
public:
    StateModel(const StateTable &state, QObject *parent = nullptr)
        : TableModel(state, parent)
    {
        // Bold alone: a view gives the rest of the font, zoomed as the view is.
        bold.setBold(true);
    }

protected:
    QVariant shown(const QModelIndex &index, int role) const override
    {
        return role == Qt::FontRole && table.isChanged(index.row()) ? QVariant(bold) : QVariant();
    }

private:
    QFont bold;
};
