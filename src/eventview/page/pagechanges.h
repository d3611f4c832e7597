// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "changes/programchanger.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class EventSession;

// What the page's panel changes of the running game by hand, as the desktop's view
// changes it: the panel asks in JSON by the core's names ("set" Timer19.Interval to
// "50", "bind" binding 3 to "(keiner)", "call", "halt", "undo", "try" an experiment,
// keep the variant as a layout or a link, open one) and is answered, in JSON, with the
// core's words and what the panel shows of the changes in force. What the game did in
// answer the panel reads in the view's next update, as any event.
class PageChanges
{
public:
    // Changes what session watches; session must outlive it.
    explicit PageChanges(EventSession &session);

    // What the panel offers, once: each value that can be set (its name, what it takes,
    // its kind: "flag", "number" or "text", and a number's bounds), the handlers each
    // binding may be bound to, the experiments (question, what to watch).
    QJsonObject offered() const;
    QJsonObject change(const QJsonObject &asked);
    // Opens the layout named source, whose bytes are those of a file.
    QJsonObject openLayout(const QString &source, const QByteArray &bytes);
    // Takes back every change by hand, as the panel closes: with the panel closed the
    // game is the game as built.
    void takeAllBack();

private:
    // The bindings' handlers and breakpoints as they are now, and whether a change can
    // be taken back.
    QJsonObject now() const;
    // The answer of a change, with now(); told to a screen reader where no change by hand
    // tells it (a refusal, a layout saved), with what leads it.
    QJsonObject answer(const ProgramChanger::Outcome &outcome, bool told, const QString &lead = QString());
    QJsonObject tryExperiment(int experiment);
    QJsonObject saved();
    QJsonObject linked();

    EventSession &session;
    ProgramChanger changer;
};
