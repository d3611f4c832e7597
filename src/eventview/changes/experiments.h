// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "programchanger.h"

#include <QList>
#include <QString>

// Ready-made experiments for a lesson: each a question a teacher reads out to the class,
// what to watch for, and the changes by hand that set it up, taken back like any other.
struct Experiment
{
    struct Step
    {
        enum Kind { Set, Bind, Halt };
        Kind kind = Set;
        // A value ("Button1.Enabled") or a binding ("Image7.OnClick").
        QString target;
        // The value, or the handler; nothing for a breakpoint.
        QString value;
    };

    QString question;
    QString watch;
    QList<Step> steps;

    // All of them, in the order a lesson takes them.
    static const QList<Experiment> &all();
    // Makes the changes by hand; made where at least one was. A change the game already
    // shows (Start is free before the game) is no fault: the words, one for each change,
    // say so.
    ProgramChanger::Outcome tryOn(ProgramChanger &changer) const;
};
