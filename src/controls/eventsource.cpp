// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventsource.h"

#include <cstdio>
#include <exception>

namespace {

void printError(const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

EventSource::ErrorReport errorReport = printError;

} // namespace

void EventSource::setErrorReport(ErrorReport report)
{
    errorReport = report;
}

void EventSource::bindEvent(const QMetaMethod &event, QObject *receiver, const QMetaMethod &handler)
{
    handlers.insert(event.methodIndex(), {receiver, handler});
}

void EventSource::callHandler(const QMetaMethod &event, QObject *sender) const noexcept
{
    const Handler handler = handlers.value(event.methodIndex());
    if (!handler.receiver)
        return;
    try {
        handler.method.invoke(handler.receiver, Qt::DirectConnection, Q_ARG(QObject*, sender));
    } catch (const std::exception &error) {
        errorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        errorReport(QStringLiteral("Unbekannter Fehler"));
    }
}
