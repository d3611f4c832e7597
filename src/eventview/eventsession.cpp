// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventsession.h"

#include "tform.h"

#include <cmath>

// Keeps a table with one row for each binding of the form's layout and turns the recorder's
// entries into text. Each refresh samples the sources' call counts, works out rates, words the
// latest effects and notes which rows changed, then hands the recorder's new batch to the caller.
// The status, the note on dropped entries and the CSV text are made on request from what the
// recorder holds at that moment.
EventSession::EventSession(const TForm &form)
    : layout(form)
    , state(layout)
    , wording(layout, state)
    , recording(layout, state)
{
    for (const LayoutOutline::Binding &binding : layout.bindings()) {
        Row row;
        // Null where the control's object is no EventSource; refreshRow then counts 0 for it.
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

EventRecorder::Batch EventSession::refresh(qint64 now)
{
    // The list covers this refresh alone, so a view has to read it before the next one. Row and
    // binding share one index.
    changed.clear();
    for (int binding = 0; binding < rows.size(); ++binding) {
        if (refreshRow(rows[binding], binding, now))
            changed.append(binding);
    }
    return recording.takeNew();
}

bool EventSession::refreshRow(Row &row, int binding, qint64 now)
{
    const quint64 count = row.source ? row.source->callCount(row.event) : 0;
    // A ring: the slot of the oldest sample is overwritten once all are used. With 4 samples, the
    // fifth goes to slot 0, taken becomes 5, and 5 % 4 = 1 is the oldest left; until the ring is
    // full, the oldest is slot 0.
    row.history[row.taken % Row::samples] = {now, count};
    ++row.taken;
    const auto &oldest = row.history[row.taken < Row::samples ? 0 : row.taken % Row::samples];
    // Nanoseconds: 30 calls in 500,000,000 ns give 60 a second. The first sample is its own
    // oldest, so its span is 0 and the rate is set to 0 without dividing.
    const qint64 span = now - oldest.first;
    const quint64 rate = span > 0 ? quint64(std::llround(double(count - oldest.second) * 1e9 / double(span))) : 0;

    std::array<QString, Columns> cells = row.cells;
    cells[Count] = EventWords::number(count);
    cells[Rate] = EventWords::number(rate);
    // Worded anew only when the binding has a newer event; otherwise the copied cell keeps its
    // text.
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
    return QStringLiteral("Angehalten. Nächstes Ereignis: %1").arg(wording.binding(next));
}

QString EventSession::dropped() const
{
    // Entries are numbered from 0, so the index of the oldest one kept is also the number dropped:
    // 200 means that 0 to 199 are gone.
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
