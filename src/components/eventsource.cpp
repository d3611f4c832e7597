// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventsource.h"

// The signal's method index is the key, so an event has one handler at most. A second binding is
// refused with false and leaves the first in place.
bool EventSource::bindEvent(const QMetaMethod &event, QObject *receiver, const QMetaMethod &handler)
{
    if (handlers.contains(event.methodIndex()))
        return false;
    handlers.insert(event.methodIndex(), {receiver, handler});
    return true;
}

void EventSource::callHandler(const QMetaMethod &event, QObject *sender) const noexcept
{
    // An unbound event gives a default entry without a receiver, and the call ends quietly.
    const Handler handler = handlers.value(event.methodIndex());
    if (!handler.receiver)
        return;
    try {
        handler.method.invoke(handler.receiver, Qt::DirectConnection, Q_ARG(QObject *, sender));
    } catch (const std::exception &error) {
        reportHandlerError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportHandlerError(QStringLiteral("Unbekannter Fehler"));
    }
}
