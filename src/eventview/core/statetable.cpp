// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "statetable.h"

#include "eventwords.h"
#include "layoutoutline.h"

#include <QHash>

#include <utility>

namespace {

bool isPlace(ControlState::Kind kind)
{
    return kind == ControlState::Kind::ImageLeft || kind == ControlState::Kind::ImageTop;
}

} // namespace

StateTable::StateTable(const LayoutOutline &outline, const ControlState &state, const EventWords &words)
    : outline(outline)
    , state(state)
    , words(words)
{
    const QList<ControlState::Watched> &watched = state.watched();
    Row places;
    for (int index = 0; index < watched.size(); ++index) {
        const ControlState::Watched &value = watched.at(index);
        if (isPlace(value.kind)) {
            places.watched.append(index);
            continue;
        }
        Row row;
        row.watched.append(index);
        row.cells[Name] = value.kind == ControlState::Kind::Variable
            ? state.variableNames().at(value.variableIndex)
            : QStringLiteral("%1.%2").arg(outline.controls().at(value.control).name, ControlState::propertyOf(value.kind));
        rows.append(row);
    }
    if (!places.watched.isEmpty()) {
        places.cells[Name] = QStringLiteral("Left, Top der Bilder");
        rows.prepend(places);
    }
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
    switch (state.watched().at(watched).kind) {
    case ControlState::Kind::ImageVisible:
    case ControlState::Kind::WidgetEnabled:
    case ControlState::Kind::TimerEnabled:
        return value ? QStringLiteral("true") : QStringLiteral("false");
    case ControlState::Kind::EditNumber:
        return value == ControlState::notANumber ? QStringLiteral("\"…\"") : QStringLiteral("\"%1\"").arg(value);
    default:
        return QString::number(value);
    }
}

void StateTable::refresh(const Effect &effect)
{
    state.read(values);
    // What the event changed: each watched value's values before and after it.
    QHash<int, std::pair<qint32, qint32>> made;
    for (int index = 0; index < effect.changeCount; ++index)
        made.insert(effect.changes[index].watched, {effect.changes[index].before, effect.changes[index].after});
    changed.clear();
    for (int index = 0; index < rows.size(); ++index) {
        Row &row = rows[index];
        std::array<QString, Columns> cells = row.cells;
        bool marked = false;
        const ControlState::Watched &first = state.watched().at(row.watched.first());
        if (isPlace(first.kind)) {
            Effect moved;
            moved.moved = effect.moved;
            marked = effect.moved != 0;
            cells[Value] = QStringLiteral("%1 Bilder").arg(row.watched.size() / 2);
            cells[Change] = marked ? words.effect(moved) : QString();
        } else {
            const int watched = row.watched.first();
            cells[Value] = valueText(watched, values[watched]);
            const quint64 bit = first.image >= 0 ? quint64(1) << first.image : 0;
            std::pair<qint32, qint32> change;
            if (first.kind == ControlState::Kind::ImageVisible && (effect.shown | effect.hidden) & bit) {
                marked = true;
                change = (effect.hidden & bit) ? std::pair{1, 0} : std::pair{0, 1};
            } else if (made.contains(watched)) {
                marked = true;
                change = made.value(watched);
            }
            cells[Change] = marked ? QStringLiteral("%1 → %2").arg(valueText(watched, change.first), valueText(watched, change.second))
                                   : QString();
        }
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
        const ControlState::Watched &first = state.watched().at(row.watched.first());
        if (!isPlace(first.kind))
            continue;
        for (int index = 0; index + 1 < row.watched.size(); index += 2) {
            const int left = row.watched.at(index);
            const ControlState::Watched &image = state.watched().at(left);
            all.append(QStringLiteral("%1 (%2, %3)").arg(outline.controls().at(image.control).name)
                           .arg(values[left]).arg(values[row.watched.at(index + 1)]));
        }
    }
    return all.join(QStringLiteral(", "));
}
