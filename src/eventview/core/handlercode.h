// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "effect.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

class ControlState;
class LayoutOutline;

// The source of a form's handlers as the program was built from it (a resource the
// build takes from the form's unit, ":/sources/<class>.cpp"), for whoever shows which
// code an event ran: a handler with the helpers it calls below it, each line split into
// what a code editor colours, and the lines whose assignments an effect changed.
//
// It reads the unit as its author writes it: each function starts at the line's start
// with its name and parameters on one line and ends at the first line that is a lone
// closing brace; the comment lines right above it belong to it.
class HandlerCode
{
public:
    enum class Kind { Plain, Keyword, Name, Number, Text, Comment };

    struct Token
    {
        int start = 0;
        int length = 0;
        Kind kind = Kind::Plain;
    };

    struct Line
    {
        QString text;
        // Where in the unit, counted from 1.
        int number = 0;
        QList<Token> tokens;
    };

    // A handler and the helpers it calls, each a part of its own.
    struct Listing
    {
        QString handler;
        QList<Line> lines;
        // The first line of each part, the handler's first, and the part's function.
        QList<int> parts;
        QStringList functions;
    };

    // The code of form's class; none where the program holds no source of it.
    HandlerCode(const LayoutOutline &outline, const ControlState &controlState);

    // The handler's code with its helpers; no lines where the unit has no such handler.
    Listing listing(const QString &handler) const;
    // A line of a listing that changed state, and the values it changed (indexes into
    // ControlState::watchedValues()).
    struct LitLine
    {
        int line = 0;
        QList<int> values;
    };
    // The lines of listing that assign what effect changed: a control's property set by
    // its name, or by a helper's parameter the handler passed it to
    // ("target->setVisible(false)" in the helper hit, called with Image7), the call that
    // passed it, and a variable of the unit counted or assigned.
    QList<LitLine> changedLines(const Listing &listing, const Effect &effect) const;

    // A line of C++ as a code editor colours it.
    static QList<Token> tokens(const QString &line);

private:
    struct Function
    {
        QString name;
        QStringList parameters;
        int first = 0;
        // The definition's line, below the comments above it.
        int head = 0;
        int last = 0;
    };

    void read(const QString &unit);
    // Each property of a control's name or variable that effect changed, {name,
    // "Visible"} or {"HitCount", ""}, with its value's index.
    QHash<std::pair<QString, QString>, int> changes(const Effect &effect) const;

    const LayoutOutline &outline;
    const ControlState &controlState;
    QStringList unitLines;
    QList<Function> functions;
    QHash<QString, int> byName;
};
