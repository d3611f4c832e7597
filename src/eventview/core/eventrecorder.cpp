// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventrecorder.h"

#include "layoutoutline.h"
#include "tscrollbar.h"
#include "ttimer.h"

#include <QSignalBlocker>

#include <algorithm>
#include <chrono>

namespace {

// Taken when the program is loaded, before main runs.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

} // namespace

EventRecorder::EventRecorder(const LayoutOutline &outline, const ControlState &controlState)
    : controlState(controlState)
    , handlers(outline.bindings().size(), -1)
    , breakpoints(outline.bindings().size(), false)
    , ring(kept + headroom)
    , latest(outline.bindings().size())
    , raised(outline.controls().size())
    , raisedAt(outline.controls().size())
{
    const QList<LayoutOutline::Binding> &list = outline.bindings();
    for (int index = 0; index < list.size(); ++index) {
        const LayoutOutline::Binding &binding = list.at(index);
        QObject *object = outline.controls().at(binding.control).object;
        auto *source = dynamic_cast<EventSource *>(object);
        bindings.insert({source, binding.eventIndex}, index);
        calls.push_back({source, object, binding.eventIndex});
        bindingControl.append(binding.control);
        bindingTicks.append(qobject_cast<TTimer *>(object) != nullptr);
        if (source) {
            callsCounted += source->callCount(binding.eventIndex);
            handlers[size_t(index)] = source->boundHandler(binding.eventIndex).methodIndex();
        }
    }
    // Room enough for a click on every control and the ticks of every timer; more only
    // where a player drags the speed bar while the game is held.
    waiting.reserve(1024);
    callsBeforeRecording = callsCounted;
    EventSource::setObserver(this);
}

EventRecorder::~EventRecorder()
{
    // A view closed is deleted later, maybe after the next one has opened.
    if (EventSource::currentObserver() == this)
        EventSource::setObserver(nullptr);
}

qint64 EventRecorder::sinceStart()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - programStart).count();
}

int EventRecorder::bindingOf(const EventCall &call) const
{
    return bindings.value({call.source, call.event}, -1);
}

bool EventRecorder::beforeHandler(const EventCall &call)
{
    const int binding = bindingOf(call);
    if (anyBreakpoint && !held && binding >= 0 && breakpoints[size_t(binding)])
        hold();
    if (held && !stepping && binding >= 0) {
        wait(call, binding);
        return false;
    }
    stepping = false;
    begin();
    return true;
}

void EventRecorder::afterHandler(const EventCall &call)
{
    finish(bindingOf(call));
}

void EventRecorder::begin()
{
    if (depth < deepest) {
        controlState.read(before[depth]);
        startedAt[depth] = sinceStart();
    }
    ++depth;
}

void EventRecorder::finish(int binding, const QString *byHand)
{
    // A watch installed while a handler ran saw no beginning.
    if (depth == 0)
        return;
    --depth;
    if (depth < deepest && binding >= 0) {
        const int control = bindingControl[binding];
        if (const int left = controlState.leftOf(control); left >= 0)
            raisedAt[size_t(control)] = QPoint(before[depth][left], before[depth][left + 1]);
        Effect effect;
        controlState.read(after);
        controlState.compare(before[depth], after, effect);
        append(binding, effect, startedAt[depth], sinceStart(), byHand);
    }
    if (depth == 0 && !pendingByHand.empty())
        runBetweenEvents();
}

void EventRecorder::append(int binding, const Effect &effect, qint64 started, qint64 ended, const QString *byHand)
{
    const quint64 number = ++callsCounted;
    latest[binding] = {number, effect};
    raised[bindingControl[binding]] = number;

    // Calls of one binding, one after another, share an entry while the form runs, as
    // long as it has not been read; a step's stays its own, and so does a call by hand.
    if (!held && !byHand && entriesWritten > readUpTo) {
        Entry &newest = ring[(entriesWritten - 1) % ring.size()];
        if (newest.binding == binding && !newest.stepped && !newest.byHand) {
            ++newest.repeat;
            newest.ended = ended;
            newest.effect.merge(effect);
            return;
        }
    }
    ring[entriesWritten % ring.size()] = {number, 1, started, ended, binding, handlers[size_t(binding)], effect, held, byHand};
    ++entriesWritten;
}

EventRecorder::Batch EventRecorder::takeNew()
{
    Batch batch;
    batch.end = entriesWritten;
    batch.first = std::max(readUpTo, oldestKept());
    batch.lost = batch.first - readUpTo;
    readUpTo = entriesWritten;
    return batch;
}

void EventRecorder::wait(const EventCall &call, int binding)
{
    if (bindingTicks[binding]) {
        const auto same = [&call](const Waiting &waiter) {
            return waiter.call.source == call.source && waiter.call.event == call.event;
        };
        if (std::any_of(waiting.cbegin(), waiting.cend(), same))
            return;
    }
    const auto *bar = qobject_cast<const TScrollBar *>(call.sender);
    waiting.push_back({call, binding, bar ? bar->position() : 0});
}

// A held change of a scroll bar runs with the bar where it was moved to then, as it
// would have run at once: its handler reads the bar's position. Meanwhile the bar shows
// that place, and then the place the player left it at again, each without a change of
// its own.
bool EventRecorder::deliver(const Waiting &waiter)
{
    if (!waiter.call.source->raisesEvents())
        return false;
    auto *bar = qobject_cast<TScrollBar *>(waiter.call.sender);
    const int left = bar ? bar->position() : 0;
    if (bar) {
        const QSignalBlocker quiet(bar);
        bar->setPosition(waiter.position);
    }
    begin();
    waiter.call.deliver();
    finish(waiter.binding);
    if (bar) {
        const QSignalBlocker quiet(bar);
        bar->setPosition(left);
    }
    return true;
}

void EventRecorder::hold()
{
    if (!held)
        heldAt = callsCounted;
    held = true;
    stepping = false;
}

void EventRecorder::resume()
{
    held = false;
    stepping = false;
    // A handler that runs may raise events that wait behind these; they run too.
    while (!waiting.empty()) {
        const Waiting first = waiting.front();
        waiting.erase(waiting.begin());
        deliver(first);
    }
}

void EventRecorder::step()
{
    if (!held) {
        hold();
        return;
    }
    while (!waiting.empty()) {
        const Waiting first = waiting.front();
        waiting.erase(waiting.begin());
        if (deliver(first))
            return;
    }
    stepping = true;
}

int EventRecorder::nextWaiting() const
{
    for (const Waiting &waiter : waiting) {
        if (waiter.call.source->raisesEvents())
            return waiter.binding;
    }
    return -1;
}

QList<int> EventRecorder::waitingBindings() const
{
    QList<int> bindings;
    for (const Waiting &waiter : waiting) {
        if (waiter.call.source->raisesEvents())
            bindings.append(waiter.binding);
    }
    return bindings;
}

void EventRecorder::betweenEvents(std::function<void()> change)
{
    pendingByHand.push_back(std::move(change));
    if (depth == 0)
        runBetweenEvents();
}

void EventRecorder::runBetweenEvents()
{
    // A change may run a handler (a call by hand, a bar's position), which ends here.
    std::vector<std::function<void()>> changes;
    changes.swap(pendingByHand);
    for (const std::function<void()> &change : changes)
        change();
}

void EventRecorder::recordByHand(int binding, const Effect &effect, const QString &words)
{
    const qint64 now = sinceStart();
    byHandWords.push_back(words);
    const int handler = binding >= 0 ? handlers[size_t(binding)] : -1;
    ring[entriesWritten % ring.size()] = {++callsCounted, 1, now, now, binding, handler, effect, held, &byHandWords.back()};
    ++entriesWritten;
}

void EventRecorder::runByHand(int binding, const std::function<QString(const Effect &)> &words)
{
    const EventCall &call = calls[size_t(binding)];
    byHandWords.emplace_back();
    QString &said = byHandWords.back();
    begin();
    if (call.source)
        call.run();
    finish(binding, &said);
    const Entry &written = ring[(entriesWritten - 1) % ring.size()];
    said = words(written.effect);
}

void EventRecorder::setBreakpoint(int binding, bool on)
{
    breakpoints[size_t(binding)] = on;
    anyBreakpoint = std::find(breakpoints.cbegin(), breakpoints.cend(), true) != breakpoints.cend();
}
