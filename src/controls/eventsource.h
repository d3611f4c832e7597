// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QtGlobal>

class EventObserver;
class EventSource;

// One raising of a bound event, as an observer is given it: which control raised which
// of its events, and the sender its handler is called with.
struct EventCall
{
    EventSource *source = nullptr;
    QObject *sender = nullptr;
    // The event's signal, as the index of its method in the sender's meta-object.
    int event = -1;

    // Calls the bound handler, behind the same guard as any event, and emits the
    // event's signal; for a call an observer kept, where the control still raises
    // events (eventsource.h, raisesEvents): false, and nothing done, where it does not.
    bool deliver() const;
    // The same whether the control raises events now or not, for a call made by hand:
    // false, and nothing done, only where no handler is bound.
    bool run() const;
};

// Watches every bound event of every control, and may hold it: the one way in for a
// tool that shows a running program's events. It is told of each call before and after
// the handler runs, on the hot path of the game, so it must be quick.
class EventObserver
{
public:
    // A bound event has been raised. True lets its handler run now, followed by
    // afterHandler; false keeps the call, which the observer delivers later or drops.
    virtual bool beforeHandler(const EventCall &call) = 0;
    virtual void afterHandler(const EventCall &call) = 0;

protected:
    ~EventObserver() = default;
};

// A control whose events the stored layout binds to handlers of its form. An event is
// a signal of the control taking the sender; raising it calls the bound handler
// directly, behind a guard, and only then emits the signal for whoever else listens.
// Whatever the handler throws thus never unwinds through Qt's own code: it stops that
// handler only, is reported where the application asked, and the loop goes on.
class EventSource
{
public:
    // Receives the message of whatever stopped a handler.
    using ErrorReport = void (*)(const QString &message);

    // Where every event source reports a handler's error from now on; the application
    // installs its error box once, at start-up. Until then errors go to standard error.
    static void setErrorReport(ErrorReport report);
    // Who watches every bound event from now on, or nobody (nullptr). Without one, an
    // event costs a test of this pointer more than it did.
    static void setObserver(EventObserver *observer);
    static EventObserver *currentObserver();

    // Binds event to the handler slot of receiver, in place of any handler it had.
    void bindEvent(const QMetaMethod &event, QObject *receiver, const QMetaMethod &handler);
    // Takes the handler from event (a signal's method index): from now on the control
    // raises it as one that has none.
    void unbindEvent(int event);
    // How often a handler bound to event (a signal's method index) has run, since the
    // program started, whichever handlers were bound to it.
    quint64 callCount(int event) const;
    // Whether a handler is bound to event (a signal's method index).
    bool isBound(int event) const { return handlers.contains(event); }
    // The handler bound to event, an invalid method where none is.
    QMetaMethod boundHandler(int event) const { return handlers.value(event).method; }
    // Whether the control raises events now: a control that cannot be clicked or a timer
    // that is off raises none. A call kept by an observer is dropped where it does not.
    virtual bool raisesEvents() const { return true; }

protected:
    EventSource() = default;
    EventSource(const EventSource &) = delete;
    EventSource &operator=(const EventSource &) = delete;
    ~EventSource() = default;

    template <class Control>
    void raiseEvent(Control *sender, void (Control::*event)(QObject *))
    {
        if (callHandler(QMetaMethod::fromSignal(event), sender))
            emit (sender->*event)(sender);
    }

private:
    friend struct EventCall;

    struct Handler
    {
        QObject *receiver = nullptr;
        QMetaMethod method;
        quint64 calls = 0;
    };

    // False where an observer kept the call, whose signal then waits with it.
    bool callHandler(const QMetaMethod &event, QObject *sender) noexcept;
    void runHandler(Handler &handler, QObject *sender) noexcept;

    QHash<int, Handler> handlers;
    // The calls of events whose handler was taken, kept apart so that raising an event
    // costs what it did.
    QHash<int, quint64> unboundCalls;
};
