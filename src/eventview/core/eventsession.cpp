// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventsession.h"

#include "tbitbtn.h"
#include "tform.h"
#include "ttimer.h"

#include <cmath>
#include <utility>

// Turns the recorder's entries and the sources' call counts into table rows, a code listing with
// lit lines, and spoken announcements. A refresh pulls it all: it takes the new entries, hears
// them, rebuilds the rows and then chooses the call whose code is shown; hearing comes first
// because it notes the player's latest call, on which that choice depends. Hold, resume and step
// go through the recorder and drop the row selection. The members are built from one another, so
// their order in the class matters: the outline first, then what reads it.
EventSession::EventSession(const TForm &form)
    : layout(LayoutOutline::of(form))
    , controlState(layout)
    , wording(layout, controlState)
    , recording(layout, controlState)
    , outlineDrawing(layout, wording)
    , outlineLights(outlineDrawing, recording)
    , handlerCode(layout, controlState)
    , formState(layout, controlState, wording)
{
    // Binding rows come first and in the outline's order, so a row's index equals its binding, and
    // playerBindings, filled in the same loop, is indexed by binding too. The closing buttons'
    // rows may only follow after them.
    for (const LayoutOutline::Binding &binding : layout.bindings()) {
        Row row;
        row.binding = int(rows.size());
        // Null where the control is no EventSource; its row then counts 0 calls.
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
        // Control 0 and the timers are left out, so their events are not announced unless stepped
        // and do not take over the code shown.
        playerBindings.append(binding.control != 0 && !qobject_cast<const TTimer *>(control));
    }
    addClosingButtons();
    // Takes each binding row's first count, from which later rates are measured, and sets the
    // first title.
    refresh();
}

// A button that closes the window runs no handler: the platform closes it. Its row says
// so, for whoever looks for the handler of every button the window shows; it counts
// nothing, as its one click ends the game.
void EventSession::addClosingButtons()
{
    for (int control = 0; control < layout.controls().size(); ++control) {
        const auto *button = qobject_cast<const TBitBtn *>(layout.controls().at(control).object);
        if (!button || button->kind() != TBitBtn::bkClose)
            continue;
        Row row;
        row.cells = {wording.controlTitle(control), QStringLiteral("OnClick"), closingHandler(), QStringLiteral("–"),
                     QStringLiteral("–"), QStringLiteral("–")};
        // Its binding stays -1: refresh passes it over, and refreshCode shows a fixed text when it
        // is chosen.
        rows.append(row);
    }
}

QString EventSession::closingHandler()
{
    return QStringLiteral("(keiner) – das Fenster wird geschlossen");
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
    // Without this a second call would add its callback to the earlier one, and both would run at
    // each timeout.
    refreshes.disconnect();
    QObject::connect(&refreshes, &QTimer::timeout, &refreshes, std::move(due));
    refreshes.start(refreshMilliseconds);
}

void EventSession::close()
{
    refreshes.stop();
    // Resuming comes before the two lines below: what waited writes its entries now, and clearing
    // and moving heardUpTo afterwards keeps them from being announced in a closed view.
    recording.resume();
    announcements.clear();
    heardUpTo = recording.written();
}

EventRecorder::Batch EventSession::refresh(qint64 now)
{
    // Once taken, an entry holds no more calls: what is heard of it stays true.
    const EventRecorder::Batch batch = recording.takeNew();
    hearNewEntries();
    changed.clear();
    // The binding is tested before refreshRow, which looks it up in the recorder's arrays and must
    // not get -1.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].binding >= 0 && refreshRow(rows[row], rows[row].binding, now))
            changed.append(row);
    }
    refreshCode(now);
    return batch;
}

// The recorder holds before the entries are heard, so that none of them takes in a call
// that comes after it. A step's entry is heard as soon as it is written; what a resume
// lets run, at the next refresh.
void EventSession::hold()
{
    // Read before holding, so that a second hold is not announced again. The entries are heard
    // before the word of the hold, which keeps the announcements in the order things happened.
    const bool wasHeld = recording.isHeld();
    recording.hold();
    hearNewEntries();
    if (!wasHeld)
        announcements.hear(QStringLiteral("Angehalten."));
    selectedRow = -1;
}

void EventSession::resume()
{
    if (recording.isHeld()) {
        // What ran while held is told before the word that the game goes on.
        hearNewEntries();
        announcements.hear(QStringLiteral("Weiter."));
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
    // Where no event waited, the step's entry may not be written yet; a later refresh then hears
    // it.
    hearNewEntries();
    selectedRow = -1;
}

void EventSession::hearNewEntries()
{
    // Entries dropped before they were heard are skipped: with heardUpTo at 0 and 15000 written,
    // it starts at 5000, as 10000 are kept.
    for (quint64 index = std::max(heardUpTo, recording.oldestKept()); index < recording.written(); ++index) {
        // For the player test below, byHand must be asked first: such an entry can have binding
        // -1, which playerBindings has no place for.
        const EventRecorder::Entry &entry = recording.entry(index);
        // A change by hand is the class's own, as the player's events are.
        const bool byPlayer = entry.byHand || playerBindings.at(entry.binding);
        // Worded only where it is told: the ticks of two fast timers write hundreds of
        // entries between two refreshes.
        if (entry.byHand) {
            announcements.hear(QStringLiteral("Von Hand: %1").arg(*entry.byHand));
        } else if (entry.stepped || byPlayer) {
            const QString said = QStringLiteral("%1: %2").arg(wording.binding(entry.binding, entry.handler), wording.effect(entry.effect));
            announcements.hear(entry.stepped ? QStringLiteral("Einzelschritt: %1").arg(said) : said);
        }
        if (byPlayer) {
            // Each later player entry overwrites these, so the latest remains. The call kept is
            // the entry's last one: number 40 with repeat 3 gives 42.
            playerEntry = index;
            playerAt = entry.ended;
            playerCall = entry.number + entry.repeat - 1;
        }
    }
    heardUpTo = recording.written();
}

void EventSession::select(int row)
{
    // A row out of range clears the choice. The player's latest call is noted beside it, so that
    // only a newer one releases the row; the code itself changes at the next refresh.
    selectedRow = row >= 0 && row < rows.size() ? row : -1;
    selectedAfter = playerCall;
}

// The first case that applies wins: the chosen row, the waiting event, the player's recent event,
// the last entry, and finally an empty call.
EventSession::Call EventSession::callToShow(qint64 now) const
{
    const auto ran = [this](quint64 entryIndex) {
        const EventRecorder::Entry &entry = recording.entry(entryIndex);
        Call call{entry.binding, entry.number + entry.repeat - 1, entry.effect, QStringLiteral("Zuletzt ausgeführt"),
                  entry.handler, entry.byHand};
        if (entry.byHand) {
            // An entry by hand keeps its binding only if its number is the binding's latest.
            // Otherwise both indices become -1 and its words stand in for the handler. The binding
            // is checked for -1 first, since latestNumber indexes by it.
            call.why = QStringLiteral("Von Hand");
            // A change by hand ran no handler, a call by hand ran its binding's.
            if (entry.binding < 0 || recording.latestNumber(entry.binding) != entry.number)
                call.binding = call.handler = -1;
        }
        return call;
    };
    if (selectedRow >= 0) {
        // Not -1 here, as refreshCode has already turned aside rows without a binding. A binding
        // that has not run since recording began has number 0, so no lines light up.
        const int binding = rows.at(selectedRow).binding;
        return {binding, recording.latestNumber(binding), recording.latestEffect(binding), QStringLiteral("Ausgewählt"),
                recording.handlerOf(binding)};
    }
    if (recording.isHeld() && recording.nextWaiting() >= 0 && !changedByHandWhileHeld())
        return {recording.nextWaiting(), 0, Effect(), QStringLiteral("Als Nächstes"), recording.handlerOf(recording.nextWaiting())};
    // The 4000 ms become 4,000,000,000 ns, too many for a 32-bit int, hence the qint64. Recent is
    // not enough: fast timers can overwrite the entry within that time, so it must also be
    // readable.
    if (!recording.isHeld() && playerAt >= 0 && now - playerAt < playerShownMilliseconds * qint64(1000000)
        && recording.readable(playerEntry))
        return ran(playerEntry);
    // The count is unsigned, so the test keeps 0 - 1 from becoming a huge index.
    if (recording.written() > 0)
        return ran(recording.written() - 1);
    return Call();
}

void EventSession::refreshCode(qint64 now)
{
    // The player has acted since the row was chosen, so the code follows the events again.
    if (playerCall > selectedAfter)
        selectedRow = -1;
    if (selectedRow >= 0 && rows.at(selectedRow).binding < 0) {
        showWithoutHandler(rows.at(selectedRow));
        return;
    }
    const Call shown = callToShow(now);
    formState.refresh(shown.effect, shown.number == recording.latestCall());

    QString newTitle = QStringLiteral("Noch kein Ereignis.");
    if (shown.binding >= 0) {
        const LayoutOutline::Binding &bound = layout.bindings().at(shown.binding);
        newTitle = QStringLiteral("%1: %2 – %3 – %4")
                       .arg(shown.why, wording.controlTitle(bound.control), bound.event, wording.handlerName(shown.handler));
    } else if (shown.byHand) {
        newTitle = QStringLiteral("%1: %2").arg(shown.why, *shown.byHand);
    }
    // The handler is compared as well, since a binding can get another one by hand. Changes by
    // hand can all have binding -1 and are told apart by the address of their words, which stay in
    // place as long as the recorder lives.
    const bool newBinding = shown.binding != shownBinding || shown.handler != shownHandler
        || (shown.binding < 0 && shown.byHand != shownByHand);
    // Gathers changes until takeCodeChange clears it, so several refreshes between two readings
    // lose none. The old title must be compared before it is replaced.
    codeNew = codeNew || newTitle != title || newBinding;
    title = newTitle;
    if (newBinding)
        showListing(shown);
    // The shown values are stored only after the comparisons with the previous call. The listing
    // is also renewed before the lit lines, which are looked up in it.
    shownBinding = shown.binding;
    shownHandler = shown.handler;
    shownByHand = shown.byHand;
    // The lines lit are worked out anew only where the call shown changed otherwise than
    // the one before: a timer's ticks at 1 ms each move the same chickens.
    if (newBinding || (shown.number != 0) != (shownNumber != 0) || shown.effect != shownEffect)
        showLitLines(shown);
    shownNumber = shown.number;
    shownEffect = shown.effect;
}

void EventSession::showListing(const Call &shown)
{
    const QString handler = wording.handlerName(shown.handler);
    listing = shown.binding < 0 ? HandlerCode::Listing() : handlerCode.listing(handler);
    // A call without source text gets one line saying why: changed by hand, no handler bound, or
    // no source for the handler. With no call at all the listing stays empty.
    if ((shown.binding >= 0 || shown.byHand) && listing.lines.isEmpty()) {
        const QString missing = shown.binding < 0
            ? QStringLiteral("// Von Hand geändert, zwischen zwei Ereignissen: dabei lief kein Ereignisbehandler.")
            : shown.handler < 0 ? QStringLiteral("// An dieses Ereignis ist kein Ereignisbehandler gebunden.")
                                : QStringLiteral("// Zu %1 enthält das Programm keinen Quelltext.").arg(handler);
        listing.lines.append({missing, 0, HandlerCode::tokens(missing)});
    }
}

bool EventSession::changedByHandWhileHeld() const
{
    if (recording.written() == 0)
        return false;
    const EventRecorder::Entry &latest = recording.entry(recording.written() - 1);
    // Only the newest entry counts: held after call 57, a change numbered 58 is shown, but once a
    // step writes its own entry, the waiting event takes its place again.
    return latest.byHand && latest.number > recording.heldAfter();
}

QString EventSession::handlerCell(int binding) const
{
    const QString now = wording.handlerName(recording.handlerOf(binding));
    const QString &stored = layout.bindings().at(binding).handler;
    // Worked out at each refresh, so a handler changed by hand shows up in the table without any
    // call.
    return now == stored ? now : QStringLiteral("%1 (im Layout: %2)").arg(now, stored);
}

void EventSession::showLitLines(const Call &shown)
{
    QList<int> newLit;
    QStringList newGlosses;
    // A call with number 0 has not run, so both lists stay empty and earlier lights go out.
    // Otherwise each line gets its gloss in the same pass, which keeps the two lists in step.
    if (shown.number) {
        for (const HandlerCode::LitLine &line : handlerCode.changedLines(listing, shown.effect)) {
            newLit.append(line.line);
            newGlosses.append(wording.gloss(line.values, shown.effect));
        }
    }
    codeNew = codeNew || newLit != lit || newGlosses != glosses;
    lit = std::move(newLit);
    glosses = std::move(newGlosses);
}

// Stands in for the rest of refreshCode, which returns right after it, and so keeps the shown
// state itself.
void EventSession::showWithoutHandler(const Row &row)
{
    formState.refresh(Effect(), false);
    const QString newTitle = QStringLiteral("Ausgewählt: %1 – %2").arg(row.cells[Source], row.cells[Event]);
    codeNew = codeNew || newTitle != title || shownBinding != withoutHandler;
    title = newTitle;
    const QString said = QStringLiteral("// Ein Klick ruft keinen Ereignisbehandler auf: das Fenster wird geschlossen.");
    listing = HandlerCode::Listing();
    listing.lines.append({said, 0, HandlerCode::tokens(said)});
    // Must look at the lit lines before they are cleared.
    codeNew = codeNew || !lit.isEmpty();
    lit.clear();
    glosses.clear();
    // Equals neither a binding nor the -1 of no binding, so whatever is shown next counts as new
    // and replaces this listing.
    shownBinding = withoutHandler;
    shownNumber = 0;
}

bool EventSession::refreshRow(Row &row, int binding, qint64 now)
{
    const quint64 count = row.source ? row.source->callCount(row.event) : 0;
    // The history is a ring, and taken counts every sample ever put in. Samples lie at least 125
    // ms apart, so its 10 places reach back at least 9 × 125 = 1125 ms, enough to find one a
    // second old.
    if (row.taken == 0 || now - row.history[(row.taken - 1) % Row::samples].first >= Row::sampleGap)
        row.history[row.taken++ % Row::samples] = {now, count};
    // The calls since the newest count taken a second or more ago, or else since the
    // oldest.
    constexpr qint64 second = 1'000'000'000;
    const int kept = std::min(row.taken, Row::samples);
    // The oldest sample: with 13 taken and 10 kept, it lies at place 3, which the next sample will
    // overwrite.
    auto since = row.history[(row.taken - kept) % Row::samples];
    // Goes back from the newest, so the first sample old enough gives the shortest span of a
    // second or more.
    for (int back = 1; back <= kept; ++back) {
        const auto &sample = row.history[(row.taken - back) % Row::samples];
        if (now - sample.first >= second) {
            since = sample;
            break;
        }
    }
    const qint64 span = now - since.first;
    // With 120 calls now and 100 counted 1.25 s ago, the rate is 20 / 1.25 = 16. At the first
    // refresh the only sample is the one just taken; the span is 0, and so is the rate.
    const quint64 rate = span > 0 ? quint64(std::llround(double(count - since.second) * 1e9 / double(span))) : 0;

    std::array<QString, Columns> cells = row.cells;
    cells[Handler] = handlerCell(binding);
    cells[Count] = EventWords::number(count);
    cells[Rate] = EventWords::number(rate);
    // The effect is worded only when the binding has a newer call. Until its first one, both
    // numbers are 0 and the cell keeps the text the constructor gave it.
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
    // Returns before handlerOf is asked, which cannot take -1.
    if (next < 0)
        return QStringLiteral("Angehalten. Es wartet kein Ereignis; Einzelschritt führt das nächste aus.");
    return QStringLiteral("Angehalten. Nächstes Ereignis: %1").arg(wording.binding(next, recording.handlerOf(next)));
}

QString EventSession::dropped() const
{
    QStringList said;
    const quint64 before = recording.callsBefore();
    if (before == 1)
        said.append(QStringLiteral("Vor Beginn der Aufzeichnung: 1 Ereignis (Nr. 1)"));
    else if (before > 1)
        said.append(QStringLiteral("Vor Beginn der Aufzeichnung: %1 Ereignisse (Nr. 1–%1)").arg(EventWords::number(before)));
    // Counts entries, not calls: one entry dropped may have held many ticks. At 0 nothing is said.
    if (const quint64 lost = recording.oldestKept())
        said.append(QStringLiteral("… %1 ältere verworfen").arg(EventWords::number(lost)));
    return said.join(QStringLiteral("; "));
}

QByteArray EventSession::csv() const
{
    QString text = EventWords::csvHeader();
    if (recording.callsBefore() > 0)
        text += EventWords::csvBefore(recording.callsBefore());
    // Dropped entries are left out even while the ring could still read them.
    for (quint64 index = recording.oldestKept(); index < recording.written(); ++index)
        text += wording.csvRow(recording.entry(index));
    // The byte-order mark tells a spreadsheet the text is UTF-8.
    return "\xEF\xBB\xBF" + text.toUtf8();
}
