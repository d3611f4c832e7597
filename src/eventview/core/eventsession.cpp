// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventsession.h"

#include "tform.h"

#include <cmath>
#include <utility>

EventSession::EventSession(const TForm &form)
    : layout(LayoutOutline::of(form))
    , watched(layout)
    , wording(layout, watched)
    , recording(layout, watched)
    , outlineDrawing(layout)
    , outlineLights(outlineDrawing, recording)
    , handlers(layout, watched)
    , stateTable(layout, watched, wording)
{
    for (const LayoutOutline::Binding &binding : layout.bindings()) {
        Row row;
        row.source = dynamic_cast<const EventSource *>(layout.controls().at(binding.control).object);
        row.event = binding.eventIndex;
        row.cells[Source] = layout.controls().at(binding.control).name;
        row.cells[Event] = binding.event;
        row.cells[Handler] = binding.handler;
        row.cells[Latest] = QStringLiteral("–");
        rows.append(row);
    }
    refresh();
}

QString EventSession::columnTitle(int column)
{
    switch (column) {
    case Source:
        return QStringLiteral("Quelle");
    case Event:
        return QStringLiteral("Ereignis");
    case Handler:
        return QStringLiteral("Behandler");
    case Count:
        return QStringLiteral("Anzahl");
    case Rate:
        return QStringLiteral("je Sekunde");
    default:
        return QStringLiteral("Zuletzt");
    }
}

void EventSession::show(std::function<void()> due)
{
    refreshes.disconnect();
    QObject::connect(&refreshes, &QTimer::timeout, &refreshes, std::move(due));
    refreshes.start(refreshMilliseconds);
}

void EventSession::close()
{
    refreshes.stop();
    recording.resume();
}

EventRecorder::Batch EventSession::refresh(qint64 now)
{
    changed.clear();
    for (int binding = 0; binding < rows.size(); ++binding) {
        if (refreshRow(rows[binding], binding, now))
            changed.append(binding);
    }
    refreshCode();
    return recording.takeNew();
}

void EventSession::select(int row)
{
    selectedRow = row >= 0 && row < rows.size() ? row : -1;
}

void EventSession::refreshCode()
{
    int binding = -1;
    int handler = -1;
    quint64 number = 0;
    Effect effect;
    QString why;
    const QString *byHand = nullptr;
    if (selectedRow >= 0) {
        binding = selectedRow;
        handler = recording.handlerOf(binding);
        number = recording.latestNumber(binding);
        effect = recording.latestEffect(binding);
        why = QStringLiteral("Ausgewählt");
    } else if (recording.isHeld() && recording.latestCall() <= recording.heldAfter() && recording.nextWaiting() >= 0) {
        binding = recording.nextWaiting();
        handler = recording.handlerOf(binding);
        why = QStringLiteral("Als Nächstes");
    } else if (recording.written() > 0) {
        const EventRecorder::Entry &latest = recording.entry(recording.written() - 1);
        effect = latest.effect;
        byHand = latest.byHand;
        // A change by hand ran no handler, a call by hand ran its binding's.
        const bool called = latest.byHand && latest.binding >= 0 && recording.latestNumber(latest.binding) == latest.number;
        if (!latest.byHand || called) {
            binding = latest.binding;
            handler = latest.handler;
            number = latest.number;
        }
        why = latest.byHand ? QStringLiteral("Von Hand") : QStringLiteral("Zuletzt ausgeführt");
    }
    stateTable.refresh(effect);

    QString newTitle = QStringLiteral("Noch kein Ereignis.");
    if (binding >= 0)
        newTitle = QStringLiteral("%1: %2").arg(why, wording.binding(binding, handler));
    else if (byHand)
        newTitle = QStringLiteral("%1: %2").arg(why, *byHand);
    const bool newBinding = binding != shownBinding || handler != shownHandler || (binding < 0 && byHand != shownByHand);
    codeNew = codeNew || newTitle != title || newBinding;
    title = newTitle;
    if (newBinding) {
        const QString name = wording.handlerName(handler);
        listing = binding < 0 ? HandlerCode::Listing() : handlers.listing(name);
        if ((binding >= 0 || byHand) && listing.lines.isEmpty()) {
            const QString missing = binding < 0
                ? QStringLiteral("// Von Hand geändert, zwischen zwei Ereignissen: dabei lief kein Behandler.")
                : handler < 0 ? QStringLiteral("// An dieses Ereignis ist kein Behandler gebunden.")
                              : QStringLiteral("// Zu %1 enthält das Programm keinen Quelltext.").arg(name);
            listing.lines.append({missing, 0, HandlerCode::tokens(missing)});
        }
    }
    shownBinding = binding;
    shownHandler = handler;
    shownByHand = byHand;
    // The lines lit are worked out anew only where the call shown changed otherwise than
    // the one before: a timer's ticks at 1 ms each move the same chickens.
    if (newBinding || (number != 0) != (shownNumber != 0) || effect != shownEffect) {
        QList<int> newLit = number ? handlers.changedLines(listing, effect) : QList<int>();
        codeNew = codeNew || newLit != lit;
        lit = std::move(newLit);
    }
    shownNumber = number;
    shownEffect = effect;
}

bool EventSession::refreshRow(Row &row, int binding, qint64 now)
{
    const quint64 count = row.source ? row.source->callCount(row.event) : 0;
    row.history[row.taken % Row::samples] = {now, count};
    ++row.taken;
    const auto &oldest = row.history[row.taken < Row::samples ? 0 : row.taken % Row::samples];
    const qint64 span = now - oldest.first;
    const quint64 rate = span > 0 ? quint64(std::llround(double(count - oldest.second) * 1e9 / double(span))) : 0;

    std::array<QString, Columns> cells = row.cells;
    cells[Handler] = handlerCell(binding);
    cells[Count] = EventWords::number(count);
    cells[Rate] = EventWords::number(rate);
    if (recording.latestNumber(binding) != row.latestShown) {
        row.latestShown = recording.latestNumber(binding);
        cells[Latest] = wording.effect(recording.latestEffect(binding));
    }
    if (cells == row.cells)
        return false;
    row.cells = cells;
    return true;
}

QString EventSession::status() const
{
    if (!recording.isHeld())
        return QStringLiteral("Läuft.");
    const int next = recording.nextWaiting();
    if (next < 0)
        return QStringLiteral("Angehalten. Es wartet kein Ereignis; Einzelschritt führt das nächste aus.");
    return QStringLiteral("Angehalten. Nächstes Ereignis: %1").arg(wording.binding(next, recording.handlerOf(next)));
}

QString EventSession::handlerCell(int binding) const
{
    const QString now = wording.handlerName(recording.handlerOf(binding));
    const QString &stored = layout.bindings().at(binding).handler;
    return now == stored ? now : QStringLiteral("%1 (im Layout: %2)").arg(now, stored);
}

QString EventSession::dropped() const
{
    const quint64 lost = recording.oldestKept();
    return lost ? QStringLiteral("… %1 ältere verworfen").arg(EventWords::number(lost)) : QString();
}

QByteArray EventSession::csv() const
{
    QString text = EventWords::csvHeader();
    for (quint64 index = recording.oldestKept(); index < recording.written(); ++index)
        text += wording.csvRow(recording.entry(index));
    return text.toUtf8();
}
