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
        // A binding called before the view opened ran before the log began.
        const bool before = row.source && row.source->callCount(row.event) > 0;
        row.cells[Latest] = before ? EventWords::beforeRecording() : QStringLiteral("–");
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
        return QStringLiteral("Ereignisbehandler");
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
        // A change by hand is the class's own, as the player's events are.
        const bool own = entry.byHand || playerBindings.at(entry.binding);
        const QString said = entry.byHand
            ? QStringLiteral("Von Hand: %1").arg(*entry.byHand)
            : QStringLiteral("%1: %2").arg(wording.binding(entry.binding, entry.handler), wording.effect(entry.effect));
        if (entry.stepped && !entry.byHand)
            hear(QStringLiteral("Einzelschritt: %1").arg(said));
        else if (own)
            hear(said);
        if (own) {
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
    int handler = -1;
    quint64 number = 0;
    quint64 entryNumber = 0;
    Effect effect;
    QString why;
    const QString *byHand = nullptr;
    const auto show = [&](quint64 entryIndex) {
        const EventRecorder::Entry &entry = recording.entry(entryIndex);
        entryNumber = entry.number + entry.repeat - 1;
        effect = entry.effect;
        byHand = entry.byHand;
        why = entry.byHand ? QStringLiteral("Von Hand") : QStringLiteral("Zuletzt ausgeführt");
        // A change by hand ran no handler, a call by hand ran its binding's.
        if (!entry.byHand || (entry.binding >= 0 && recording.latestNumber(entry.binding) == entry.number)) {
            binding = entry.binding;
            handler = entry.handler;
            number = entryNumber;
        }
    };
    if (selectedRow >= 0) {
        binding = selectedRow;
        handler = recording.handlerOf(binding);
        number = entryNumber = recording.latestNumber(binding);
        effect = recording.latestEffect(binding);
        why = QStringLiteral("Ausgewählt");
    } else if (recording.isHeld() && recording.nextWaiting() >= 0 && !changedByHandWhileHeld()) {
        binding = recording.nextWaiting();
        handler = recording.handlerOf(binding);
        why = QStringLiteral("Als Nächstes");
    } else if (!recording.isHeld() && playerAt >= 0 && now - playerAt < playerShownMilliseconds * qint64(1000000)
               && recording.readable(playerEntry)) {
        show(playerEntry);
    } else if (recording.written() > 0) {
        show(recording.written() - 1);
    }
    formState.refresh(effect, entryNumber == recording.latestCall());

    QString newTitle = QStringLiteral("Noch kein Ereignis.");
    if (binding >= 0) {
        const LayoutOutline::Binding &bound = layout.bindings().at(binding);
        newTitle = QStringLiteral("%1: %2 – %3 – %4").arg(why, wording.controlTitle(bound.control), bound.event, wording.handlerName(handler));
    } else if (byHand) {
        newTitle = QStringLiteral("%1: %2").arg(why, *byHand);
    }
    const bool newBinding = binding != shownBinding || handler != shownHandler || (binding < 0 && byHand != shownByHand);
    codeNew = codeNew || newTitle != title || newBinding;
    title = newTitle;
    if (newBinding) {
        const QString name = wording.handlerName(handler);
        listing = binding < 0 ? HandlerCode::Listing() : handlerCode.listing(name);
        if ((binding >= 0 || byHand) && listing.lines.isEmpty()) {
            const QString missing = binding < 0
                ? QStringLiteral("// Von Hand geändert, zwischen zwei Ereignissen: dabei lief kein Ereignisbehandler.")
                : handler < 0 ? QStringLiteral("// An dieses Ereignis ist kein Ereignisbehandler gebunden.")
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
    if (row.taken == 0 || now - row.history[(row.taken - 1) % Row::samples].first >= Row::sampleGap)
        row.history[row.taken++ % Row::samples] = {now, count};
    // The calls since the newest count taken a second or more ago, or else since the
    // oldest.
    constexpr qint64 second = 1'000'000'000;
    const int kept = std::min(row.taken, Row::samples);
    auto since = row.history[(row.taken - kept) % Row::samples];
    for (int back = 1; back <= kept; ++back) {
        const auto &sample = row.history[(row.taken - back) % Row::samples];
        if (now - sample.first >= second) {
            since = sample;
            break;
        }
    }
    const qint64 span = now - since.first;
    const quint64 rate = span > 0 ? quint64(std::llround(double(count - since.second) * 1e9 / double(span))) : 0;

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

bool EventSession::changedByHandWhileHeld() const
{
    if (recording.written() == 0)
        return false;
    const EventRecorder::Entry &latest = recording.entry(recording.written() - 1);
    return latest.byHand && latest.number > recording.heldAfter();
}

QString EventSession::handlerCell(int binding) const
{
    const QString now = wording.handlerName(recording.handlerOf(binding));
    const QString &stored = layout.bindings().at(binding).handler;
    return now == stored ? now : QStringLiteral("%1 (im Layout: %2)").arg(now, stored);
}

QString EventSession::dropped() const
{
    QStringList said;
    const quint64 before = recording.callsBefore();
    if (before == 1)
        said.append(QStringLiteral("Vor Beginn der Aufzeichnung: 1 Ereignis (Nr. 1)"));
    else if (before > 1)
        said.append(QStringLiteral("Vor Beginn der Aufzeichnung: %1 Ereignisse (Nr. 1–%1)").arg(EventWords::number(before)));
    if (const quint64 lost = recording.oldestKept())
        said.append(QStringLiteral("… %1 ältere verworfen").arg(EventWords::number(lost)));
    return said.join(QStringLiteral("; "));
}

QByteArray EventSession::csv() const
{
    QString text = EventWords::csvHeader();
    if (recording.callsBefore() > 0)
        text += EventWords::csvBefore(recording.callsBefore());
    for (quint64 index = recording.oldestKept(); index < recording.written(); ++index)
        text += wording.csvRow(recording.entry(index));
    // The byte-order mark tells a spreadsheet the text is UTF-8.
    return "\xEF\xBB\xBF" + text.toUtf8();
}
