// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/eventsession.h"
#include "tablemodel.h"

// The session's rows of bindings for a view, the counts aligned as numbers are.
class BindingModel : public TableModel<EventSession>
{
public:
    using TableModel::TableModel;

protected:
    QVariant shown(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && (index.column() == EventSession::Count || index.column() == EventSession::Rate))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    }
};
