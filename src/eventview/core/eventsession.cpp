// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventsession.h"

#include "tform.h"
#include "ttimer.h"

#include <cmath>
#include <utility>

EventSession::EventSession(const TForm &form)
    : layout(LayoutOutline::of(form))
    , controlState(layout)
    , wording(layout, controlState)
    , recording(layout, controlState)
    , outlineDrawing(layout)
    , outlineLights(outlineDrawing, recording, controlState)
    , handlerCode(layout, controlState)
    , formState(layout, controlState, wording)
{
    for (const LayoutOutline::Binding &binding : layout.bindings()) {
        Row row;
        row.source = dynamic_cast<const EventSource *>(layout.controls().at(binding.control).object);
        row.event = binding.eventIndex;
        row.cells[Source] = wording.controlTitle(binding.control);
        row.cells[Event] = binding.event;
        row.cells[Handler] = binding.handler;
        row.cells[Latest] = QStringLiteral("–");
        rows.append(row);
        const QObject *control = layout.controls().at(binding.control).object;
        playerBindings.append(binding.control != 0 && !qobject_cast<const TTimer *>(control));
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

void EventSession::startRefreshes(std::function<void()> due)
{
    refreshes.disconnect();
    QObject::connect(&refreshes, &QTimer::timeout, &refreshes, std::move(due));
    refreshes.start(refreshMilliseconds);
}

void EventSession::close()
{
    refreshes.stop();
    recording.resume();
    heard.clear();
    heardUpTo = recording.written();
}

EventRecorder::Batch EventSession::refresh(qint64 now)
{
    // Once taken, an entry holds no more calls: what is heard of it stays true.
    const EventRecorder::Batch batch = recording.takeNew();
    hearNewEntries();
    changed.clear();
    for (int binding = 0; binding < rows.size(); ++binding) {
        if (refreshRow(rows[binding], binding, now))
            changed.append(binding);
    }
    refreshCode(now);
    return batch;
}

// The recorder holds before the entries are heard, so that none of them takes in a call
// that comes after it. A step's entry is heard as soon as it is written; what a resume
// lets run, at the next refresh.
void EventSession::hold()
{
    const bool wasHeld = recording.isHeld();
    recording.hold();
    hearNewEntries();
    if (!wasHeld)
        hear(QStringLiteral("Angehalten."));
    selectedRow = -1;
}

void EventSession::resume()
{
    if (recording.isHeld()) {
        hearNewEntries();
        hear(QStringLiteral("Weiter."));
    }
    recording.resume();
    selectedRow = -1;
}

// A step while the game runs holds it, as EventRecorder::step does.
void EventSession::step()
{
    if (!recording.isHeld()) {
        hold();
        return;
    }
    recording.step();
    hearNewEntries();
    selectedRow = -1;
}

void EventSession::hearNewEntries()
{
    for (quint64 index = std::max(heardUpTo, recording.oldestKept()); index < recording.written(); ++index) {
        const EventRecorder::Entry &entry = recording.entry(index);
        const QString said = QStringLiteral("%1: %2").arg(wording.binding(entry.binding), wording.effect(entry.effect));
        if (entry.stepped)
            hear(QStringLiteral("Einzelschritt: %1").arg(said));
        else if (playerBindings.at(entry.binding))
            hear(said);
        if (playerBindings.at(entry.binding)) {
            playerEntry = index;
            playerAt = entry.ended;
            playerCall = entry.number + entry.repeat - 1;
        }
    }
    heardUpTo = recording.written();
}

void EventSession::hear(const QString &line)
{
    heard.append(line);
    if (heard.size() > announcementsKept)
        heard.removeFirst();
}

QStringList EventSession::takeAnnouncements(qint64 now)
{
    if (heard.isEmpty() || (toldAt >= 0 && now - toldAt < announcementMilliseconds * qint64(1000000)))
        return QStringList();
    toldAt = now;
    return std::exchange(heard, QStringList());
}

void EventSession::select(int row)
{
    selectedRow = row >= 0 && row < rows.size() ? row : -1;
    selectedAfter = playerCall;
}

void EventSession::refreshCode(qint64 now)
{
    if (playerCall > selectedAfter)
        selectedRow = -1;
    int binding = -1;
    quint64 number = 0;
    Effect effect;
    QString why;
    const auto show = [&](quint64 entryIndex) {
        const EventRecorder::Entry &entry = recording.entry(entryIndex);
        binding = entry.binding;
        number = entry.number + entry.repeat - 1;
        effect = entry.effect;
        why = QStringLiteral("Zuletzt ausgeführt");
    };
    if (selectedRow >= 0) {
        binding = selectedRow;
        number = recording.latestNumber(binding);
        effect = recording.latestEffect(binding);
        why = QStringLiteral("Ausgewählt");
    } else if (recording.isHeld() && recording.nextWaiting() >= 0) {
        binding = recording.nextWaiting();
        why = QStringLiteral("Als Nächstes");
    } else if (!recording.isHeld() && playerAt >= 0 && now - playerAt < playerShownMilliseconds * qint64(1000000)
               && recording.readable(playerEntry)) {
        show(playerEntry);
    } else if (recording.written() > 0) {
        show(recording.written() - 1);
    }
    formState.refresh(effect, number == recording.latestCall());

    QString newTitle = QStringLiteral("Noch kein Ereignis.");
    if (binding >= 0) {
        const LayoutOutline::Binding &bound = layout.bindings().at(binding);
        newTitle = QStringLiteral("%1: %2 – %3 – %4").arg(why, wording.controlTitle(bound.control), bound.event, bound.handler);
    }
    const bool newBinding = binding != shownBinding;
    codeNew = codeNew || newTitle != title || newBinding;
    title = newTitle;
    if (newBinding) {
        const QString handler = binding < 0 ? QString() : layout.bindings().at(binding).handler;
        listing = handlerCode.listing(handler);
        if (binding >= 0 && listing.lines.isEmpty()) {
            const QString missing = QStringLiteral("// Zu %1 enthält das Programm keinen Quelltext.").arg(handler);
            listing.lines.append({missing, 0, HandlerCode::tokens(missing)});
        }
    }
    shownBinding = binding;
    // The lines lit are worked out anew only where the call shown changed otherwise than
    // the one before: a timer's ticks at 1 ms each move the same chickens.
    if (newBinding || (number != 0) != (shownNumber != 0) || effect != shownEffect) {
        QList<int> newLit;
        QStringList newGlosses;
        if (number) {
            for (const HandlerCode::LitLine &line : handlerCode.changedLines(listing, effect)) {
                newLit.append(line.line);
                newGlosses.append(wording.gloss(line.values, effect));
            }
        }
        codeNew = codeNew || newLit != lit || newGlosses != glosses;
        lit = std::move(newLit);
        glosses = std::move(newGlosses);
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
    return QStringLiteral("Angehalten. Nächstes Ereignis: %1").arg(wording.binding(next));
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
