// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventsource.h"

#include <cstdio>
#include <exception>

namespace {

// Runs the handlers bound to controls' events, counts the runs and lets one observer hold a call
// back. callHandler answers a fresh event, EventCall a held or hand-made one, and both go through
// runHandler's guard. All sources share one error report and one observer.
void printError(const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

EventSource::ErrorReport errorReport = printError;
EventObserver *observer = nullptr;

} // namespace

bool EventCall::deliver() const
{
    // Asked at delivery, since the control's state may have changed while the call was held.
    return source->raisesEvents() && run();
}

bool EventCall::run() const
{
    auto handler = source->handlers.find(event);
    if (handler == source->handlers.end())
        return false;
    source->runHandler(*handler, sender);
    // Invoking a signal's meta-method emits it, as raiseEvent does for a call that was not held.
    sender->metaObject()->method(event).invoke(sender, Qt::DirectConnection, Q_ARG(QObject*, sender));
    return true;
}

void EventSource::setErrorReport(ErrorReport report)
{
    errorReport = report;
}

void EventSource::setObserver(EventObserver *watcher)
{
    observer = watcher;
}

EventObserver *EventSource::currentObserver()
{
    return observer;
}

void EventSource::bindEvent(const QMetaMethod &event, QObject *receiver, const QMetaMethod &handler)
{
    const int index = event.methodIndex();
    // Carries the count over: after 3 runs, a replacement starts at 3. take empties the unbound
    // entry, so a count lives in one table only.
    const quint64 calls = handlers.contains(index) ? handlers.value(index).calls : unboundCalls.take(index);
    handlers.insert(index, {receiver, handler, calls});
}

void EventSource::unbindEvent(int event)
{
    if (handlers.contains(event))
        unboundCalls.insert(event, handlers.take(event).calls);
}

quint64 EventSource::callCount(int event) const
{
    const auto handler = handlers.constFind(event);
    return handler != handlers.cend() ? handler->calls : unboundCalls.value(event);
}

bool EventSource::callHandler(const QMetaMethod &event, QObject *sender) noexcept
{
    auto handler = handlers.find(event.methodIndex());
    // True without a handler, so that raiseEvent still emits the signal.
    if (handler == handlers.end())
        return true;
    if (!observer) {
        runHandler(*handler, sender);
        return true;
    }
    const EventCall call{this, sender, event.methodIndex()};
    if (!observer->beforeHandler(call))
        return false;
    runHandler(*handler, sender);
    // The handler may have ended the watch, in an event loop of its own (an error box).
    if (observer)
        observer->afterHandler(call);
    return true;
}

void EventSource::runHandler(Handler &handler, QObject *sender) noexcept
{
    // Counted before the call, so a handler that throws counts too.
    ++handler.calls;
    try {
        handler.method.invoke(handler.receiver, Qt::DirectConnection, Q_ARG(QObject*, sender));
    } catch (const std::exception &error) {
        errorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        errorReport(QStringLiteral("Unbekannter Fehler"));
    }
}
