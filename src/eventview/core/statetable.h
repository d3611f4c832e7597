// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "controlstate.h"
#include "effect.h"

#include <QList>
#include <QString>

#include <array>

class EventWords;
class LayoutOutline;

// Where the form keeps its state, as the events view shows it: a row for each watched
// property of a control ("Timer1.Enabled") and each variable of the form's unit
// ("HitCount"), with its value now and, where an event changed it, its value before
// ("false → true"). The images' places, which a fast timer changes a thousand times a
// second, share one row that says how many moved; the places themselves on request.
class StateTable
{
public:
    enum Column { Name, Value, Change, Columns };

    StateTable(const LayoutOutline &outline, const ControlState &controlState, const EventWords &words);

    static QString columnTitle(int column);
    int rowCount() const { return int(rows.size()); }
    QString cell(int row, int column) const { return rows.at(row).cells[column]; }
    // Whether the event refresh was last given changed the row.
    bool isChanged(int row) const { return rows.at(row).changed; }

    // Reads the values now and marks what effect changed where the value still is as
    // the call left it (a call shown long after it ran, a row chosen, marks none that
    // a later call changed again); the images' places only where the call is the
    // latest, newest. The rows whose cells or marks changed are in changedRows().
    void refresh(const Effect &effect, bool newest = true);
    const QList<int> &changedRows() const { return changed; }
    // "Image1 (123, 45), Image2 (…)…": each image's place now.
    QString places() const;

private:
    struct Row
    {
        // The watched values it shows: one, or the images' Left and Top.
        QList<int> values;
        std::array<QString, Columns> cells;
        bool changed = false;
    };

    QString valueText(int watched, qint32 value) const;

    const LayoutOutline &outline;
    const ControlState &controlState;
    const EventWords &words;
    QList<Row> rows;
    QList<int> changed;
    ControlState::Values readings{};
};
