// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "statetable.h"

#include "eventwords.h"
#include "layoutoutline.h"

#include <QHash>

#include <utility>

namespace {

// Builds one row per watched value, except that the images' Left and Top indexes share a single
// row, and keeps the rows' text in step with the game. The constructor fixes the rows and their
// names. Each refresh reads all values into readings, compares them with one event's effect and
// lists the rows that came out different. places() formats those same readings, so it is as
// current as the last refresh.
bool isPlace(ControlState::Kind kind)
{
    return kind == ControlState::Kind::ImageLeft || kind == ControlState::Kind::ImageTop;
}

} // namespace

StateTable::StateTable(const LayoutOutline &outline, const ControlState &controlState, const EventWords &words)
    : outline(outline)
    , controlState(controlState)
    , words(words)
{
    // Once the places share a row, row numbers and watched indexes part ways, so each row keeps
    // its indexes in values.
    const QList<ControlState::WatchedValue> &watched = controlState.watchedValues();
    Row places;
    for (int index = 0; index < watched.size(); ++index) {
        const ControlState::WatchedValue &value = watched.at(index);
        if (isPlace(value.kind)) {
            places.values.append(index);
            continue;
        }
        Row row;
        row.values.append(index);
        row.cells[Name] = value.kind == ControlState::Kind::Variable
            ? controlState.variableNames().at(value.variableIndex)
            : QStringLiteral("%1.%2").arg(outline.controls().at(value.control).name, ControlState::propertyOf(value.kind));
        rows.append(row);
    }
    if (!places.values.isEmpty()) {
        places.cells[Name] = QStringLiteral("Positionen der Bilder");
        rows.prepend(places);
    }
    // Needs the rows complete. Each Value cell goes from empty to some text here, so changedRows()
    // starts out listing every row.
    refresh(Effect());
}

QString StateTable::columnTitle(int column)
{
    switch (column) {
    case Name:
        return QStringLiteral("Eigenschaft");
    case Value:
        return QStringLiteral("Wert");
    default:
        return QStringLiteral("Zuletzt geändert");
    }
}

QString StateTable::valueText(int watched, qint32 value) const
{
    switch (controlState.watchedValues().at(watched).kind) {
    case ControlState::Kind::ImageVisible:
    case ControlState::Kind::WidgetEnabled:
    case ControlState::Kind::TimerEnabled:
        // As the code writes it, and what it means, for whoever reads no C++.
        return value ? QStringLiteral("true (ja)") : QStringLiteral("false (nein)");
    // Quoted, as an edit's content is text: 12 shows as "12", and content that is no number as
    // "…".
    case ControlState::Kind::EditNumber:
        return value == ControlState::notANumber ? QStringLiteral("\"…\"") : QStringLiteral("\"%1\"").arg(value);
    default:
        return QString::number(value);
    }
}

void StateTable::refresh(const Effect &effect, bool newest)
{
    controlState.read(readings);
    // What the event changed: each watched value's values before and after it.
    QHash<int, std::pair<qint32, qint32>> made;
    // A value listed twice keeps its last entry, as insert replaces the earlier one.
    for (int index = 0; index < effect.changeCount; ++index)
        made.insert(effect.changes[index].valueIndex, {effect.changes[index].before, effect.changes[index].after});
    changed.clear();
    for (int index = 0; index < rows.size(); ++index) {
        Row &row = rows[index];
        // Works on a copy that already holds the name, so the old cells remain for the comparison
        // below.
        std::array<QString, Columns> cells = row.cells;
        bool marked = false;
        const ControlState::WatchedValue &first = controlState.watchedValues().at(row.values.first());
        if (isPlace(first.kind)) {
            Effect moved;
            // A fresh Effect carrying just the count, so that the words tell of the moves and
            // nothing else the event did.
            moved.movedLeft = newest ? effect.moved() : 0;
            marked = moved.movedLeft != 0;
            // Each image contributes two indexes, Left and Top: 40 values are 20 images.
            cells[Value] = QStringLiteral("%1 Bilder").arg(row.values.size() / 2);
            cells[Change] = marked ? words.effect(moved) : QString();
        } else {
            const int value = row.values.first();
            cells[Value] = valueText(value, readings[value]);
            // shown and hidden hold one bit per image: image 6 has bit 64. Without an image the
            // bit is 0 and matches nothing.
            const quint64 bit = first.image >= 0 ? quint64(1) << first.image : 0;
            std::pair<qint32, qint32> change;
            if (first.kind == ControlState::Kind::ImageVisible && (effect.shown | effect.hidden) & bit) {
                marked = true;
                // Hiding is looked at first, so an image with both bits set reads as true → false.
                change = (effect.hidden & bit) ? std::pair{1, 0} : std::pair{0, 1};
            } else if (made.contains(value)) {
                marked = true;
                change = made.value(value);
            }
            // With a change from 3 to 4 but a reading of 5 now, something later changed the value
            // again, and the row stays unmarked.
            marked = marked && readings[value] == change.second;
            cells[Change] = marked ? QStringLiteral("%1 → %2").arg(valueText(value, change.first), valueText(value, change.second))
                                   : QString();
        }
        // A row that merely loses its mark also counts as changed, as its Change cell empties.
        if (cells == row.cells && marked == row.changed)
            continue;
        row.cells = cells;
        row.changed = marked;
        changed.append(index);
    }
}

QString StateTable::places() const
{
    QStringList all;
    for (const Row &row : rows) {
        const ControlState::WatchedValue &first = controlState.watchedValues().at(row.values.first());
        if (!isPlace(first.kind))
            continue;
        // Relies on watchedValues() listing each image's Left directly before its Top; the bound
        // leaves out a last Left without a Top.
        for (int index = 0; index + 1 < row.values.size(); index += 2) {
            const int left = row.values.at(index);
            const ControlState::WatchedValue &image = controlState.watchedValues().at(left);
            all.append(QStringLiteral("%1 (%2, %3)").arg(outline.controls().at(image.control).name)
                           .arg(readings[left]).arg(readings[row.values.at(index + 1)]));
        }
    }
    return all.join(QStringLiteral(", "));
}
