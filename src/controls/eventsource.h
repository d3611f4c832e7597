// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QString>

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

    // Binds event to the handler slot of receiver, in place of any handler it had.
    void bindEvent(const QMetaMethod &event, QObject *receiver, const QMetaMethod &handler);

protected:
    template <class Control>
    void raiseEvent(Control *sender, void (Control::*event)(QObject *))
    {
        callHandler(QMetaMethod::fromSignal(event), sender);
        emit (sender->*event)(sender);
    }

private:
    struct Handler
    {
        QObject *receiver = nullptr;
        QMetaMethod method;
    };

    void callHandler(const QMetaMethod &event, QObject *sender) const noexcept;

    QHash<int, Handler> handlers;
};
