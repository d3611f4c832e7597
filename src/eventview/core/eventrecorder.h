// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "controlstate.h"
#include "effect.h"
#include "eventsource.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class LayoutOutline;

// Records every bound event of a form while it is installed, as a tool that shows them
// needs it, and holds the form between two events on request. On the game's hot path
// it only reads the watched controls before and after the handler and writes a
// fixed-size entry into a ring made when it was: no text, no allocation, no signal.
// Whoever shows the entries reads them at a pace of its own (takeNew).
//
// While it runs, calls of one binding that follow one another between two readings
// share one entry (the ticks of a fast timer); while it holds, each call has its own.
class EventRecorder final : public EventObserver
{
public:
    struct Entry
    {
        // The first call's number, counted from the program's start (1 is the first).
        quint64 number = 0;
        // How many calls of the binding it holds, one after another.
        quint32 repeat = 0;
        // When the first and the last of them ran, in nanoseconds since the start.
        qint64 started = 0;
        qint64 ended = 0;
        // An index into the outline's bindings; -1 for a change by hand of a value.
        int binding = -1;
        // The handler that ran, a method index of the form's class; -1 for none.
        int handler = -1;
        // What they changed together.
        Effect effect;
        // Whether a step ran it, while the form was held.
        bool stepped = false;
        // What a change made by hand did, in words, kept as long as the recorder; none
        // for the game's own events.
        const QString *byHand = nullptr;
    };

    // New entries since the last reading: [first, end) of every entry written, of which
    // lost, older ones, were overwritten before they were read.
    struct Batch
    {
        quint64 first = 0;
        quint64 end = 0;
        quint64 lost = 0;
    };

    // The entries kept; older ones are counted as dropped.
    static constexpr quint64 kept = 10000;
    // Dropped entries stay readable in the ring until this many more are written, so that
    // a list showing the kept ones, brought up to date a few times a second, never reads
    // a line overwritten under it: the fastest events the game raises, two timers at
    // 1 ms in turn, write about a thousand entries in half a second.
    static constexpr quint64 headroom = 4096;

    // Records the events of outline's bindings, reading controlState; both must outlive it.
    EventRecorder(const LayoutOutline &outline, const ControlState &controlState);
    // Stops watching; what waits is dropped, as the form may be gone (resume delivers it).
    ~EventRecorder();
    EventRecorder(const EventRecorder &) = delete;
    EventRecorder &operator=(const EventRecorder &) = delete;

    // Nanoseconds since the program started.
    static qint64 sinceStart();

    bool beforeHandler(const EventCall &call) override;
    void afterHandler(const EventCall &call) override;

    Batch takeNew();
    const Entry &entry(quint64 index) const { return ring[index % ring.size()]; }
    // Every entry written, and the oldest still kept.
    quint64 written() const { return entriesWritten; }
    quint64 oldestKept() const { return entriesWritten > kept ? entriesWritten - kept : 0; }
    // Whether entry(index) still reads the entry of that index, kept or dropped lately.
    bool readable(quint64 index) const { return index < entriesWritten && index + ring.size() >= entriesWritten; }

    // The number of the latest call of a binding, and what it changed; 0 for none yet.
    quint64 latestNumber(int binding) const { return latest[binding].first; }
    const Effect &latestEffect(int binding) const { return latest[binding].second; }
    // The number of the latest event a control of the outline raised, 0 for none yet; all
    // of them, one for each control, for whoever reads them without a call.
    quint64 latestRaised(int control) const { return raised[control]; }
    const std::vector<quint64> &latestRaisedAll() const { return raised; }
    // Where an image of the outline was (its Left and Top) when it last raised an event.
    QPoint latestRaisedAt(int control) const { return raisedAt[size_t(control)]; }

    // Holds the form between two events: handlers wait, in order, and a timer's ticks
    // wait as one, as the ticks of a busy program do.
    void hold();
    // Goes on: what waits runs at once, in order.
    void resume();
    // Runs exactly one event: the first that waits, or else the next raised; holds
    // first, if it ran.
    void step();
    bool isHeld() const { return held; }
    // The number of the latest call recorded, and of the latest before the hold began.
    quint64 latestCall() const { return callsCounted; }
    // The calls made before it began to record, numbers 1 to callsBefore().
    quint64 callsBefore() const { return callsBeforeRecording; }
    quint64 heldAfter() const { return heldAt; }
    // The binding of the event a step would run, -1 where none waits.
    int nextWaiting() const;
    // The bindings of the events that wait, in the order they will run.
    QList<int> waitingBindings() const;

    // For whoever changes the running program by hand, between two events: runs change
    // now, or, while a handler runs (in an event loop of its own, an error box), as soon
    // as it has ended.
    void betweenEvents(std::function<void()> change);
    // Writes a change made by hand as an entry of its own: the binding it changed, or -1
    // for a value; what it changed in the state, and its words.
    void recordByHand(int binding, const Effect &effect, const QString &words);
    // Runs the handler bound to binding once, as if its event had fired, with the control
    // as its sender, and writes its entry, whose words are made of what it changed.
    void runByHand(int binding, const std::function<QString(const Effect &)> &words);
    // The handler bound to binding now, a method index of the form's class, -1 for none;
    // the bindings are the controls' (EventSource), which tell the recorder when changed.
    int handlerOf(int binding) const { return handlers[size_t(binding)]; }
    void rebound(int binding, int handler) { handlers[size_t(binding)] = handler; }
    // A breakpoint on binding holds the form just before its handler runs, as hold does.
    bool hasBreakpoint(int binding) const { return breakpoints[size_t(binding)]; }
    void setBreakpoint(int binding, bool on);

private:
    struct Waiting
    {
        EventCall call;
        int binding;
        // A scroll bar's position when it raised the call.
        int position;
    };

    int bindingOf(const EventCall &call) const;
    void begin();
    void finish(int binding, const QString *byHand = nullptr);
    bool deliver(const Waiting &waiting);
    void append(int binding, const Effect &effect, qint64 started, qint64 ended, const QString *byHand = nullptr);
    void runBetweenEvents();
    void wait(const EventCall &call, int binding);

    const ControlState &controlState;
    QHash<std::pair<const EventSource *, int>, int> bindings;
    QList<int> bindingControl;
    QList<bool> bindingTicks;
    // How each binding's handler is called by hand.
    std::vector<EventCall> calls;
    std::vector<int> handlers;
    std::vector<bool> breakpoints;
    bool anyBreakpoint = false;

    std::vector<Entry> ring;
    quint64 entriesWritten = 0;
    quint64 readUpTo = 0;
    quint64 callsCounted = 0;
    quint64 callsBeforeRecording = 0;

    std::vector<std::pair<quint64, Effect>> latest;
    std::vector<quint64> raised;
    std::vector<QPoint> raisedAt;

    // Readings before the handlers that run, one inside another where a handler waits in
    // an event loop of its own (an error box).
    static constexpr int deepest = 8;
    std::array<ControlState::Values, deepest> before{};
    std::array<qint64, deepest> startedAt{};
    ControlState::Values after{};
    int depth = 0;

    bool held = false;
    quint64 heldAt = 0;
    bool stepping = false;
    std::vector<Waiting> waiting;

    std::vector<std::function<void()>> pendingByHand;
    // Stable where they stand, which the entries point to.
    std::deque<QString> byHandWords;
};
