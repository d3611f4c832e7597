// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "effect.h"
#include "eventrecorder.h"

#include <QList>
#include <QString>

class ControlState;
class LayoutOutline;
struct QMetaObject;

// The German words of the events view: what an effect did, a log line, a CSV row, the
// numbers as a German reader writes them. The controls are called as the player knows
// them: an image by its accessible name ("Huhn 7"), a control a label names by the
// label ("Trefferzahl"), any other by its name in the layout ("Button1").
class EventWords
{
public:
    EventWords(const LayoutOutline &outline, const ControlState &state);

    // "Huhn 7 versteckt, Trefferzahl 4 → 5", "18 Hühner versetzt", "keine Änderung".
    QString effect(const Effect &effect) const;
    // "Timer1 – OnTimer – Timer1Timer", with the layout's handler or the one given (a
    // method index of the form's class, -1 for none).
    QString binding(int binding) const;
    QString binding(int binding, int handler) const;
    // A handler's name, "(keiner)" for none (-1).
    QString handlerName(int handler) const;
    // A log line: number, time, source, event, handler (with the count of a group), effect;
    // for a change by hand, number, time, "von Hand" and what it did.
    QString logLine(const EventRecorder::Entry &entry) const;
    // The CSV file's header and one row, each ending its line.
    static QString csvHeader();
    QString csvRow(const EventRecorder::Entry &entry) const;

    // 12345 as "12.345".
    static QString number(quint64 value);
    // Nanoseconds as seconds to the millisecond: "12,345 s".
    static QString seconds(qint64 nanoseconds);

private:
    struct Phrase
    {
        int control;
        QString text;
    };

    QString nameOf(int control) const;
    void addImages(QList<Phrase> &phrases, quint64 images, const QString &what) const;
    QString change(const Effect::Change &change) const;

    const LayoutOutline &outline;
    const ControlState &state;
    QList<QString> names;
    const QMetaObject *form = nullptr;
};
