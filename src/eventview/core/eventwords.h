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
    EventWords(const LayoutOutline &outline, const ControlState &controlState);

    // "Huhn 7 versteckt, Trefferzahl 4 → 5", "18 Hühner versetzt", "keine Änderung".
    QString effect(const Effect &effect) const;
    // "Timer1 – OnTimer – Timer1Timer", with the layout's handler or the one given (a
    // method index of the form's class, -1 for none).
    QString binding(int binding) const;
    QString binding(int binding, int handler) const;
    // A handler's name, "(keiner)" for none (-1).
    QString handlerName(int handler) const;
    // A control as the class sees it: "Button1 – „… und Los geht's!!!“", "Image7 – Huhn 7",
    // "Edit1 – Trefferzahl"; the name alone where nothing says more.
    QString controlTitle(int control) const;
    // What a line did to the values it changed (ControlState::watchedValues()'s indexes)
    // in effect: "Knopf „… und Los geht's!!!“ wird gesperrt", "18 Hühner werden versetzt".
    QString gloss(const QList<int> &values, const Effect &effect) const;
    // A log line: number, time, source, event, handler (with the count of a group), effect;
    // for a change by hand, number, time, "von Hand" and what it did.
    QString logLine(const EventRecorder::Entry &entry) const;
    // The CSV file's header and one row, each ending its line, as a German spreadsheet
    // reads them: fields apart by semicolons, seconds with a decimal comma. The row of
    // the calls made before the recording began, numbers 1 to calls.
    static QString csvHeader();
    QString csvRow(const EventRecorder::Entry &entry) const;
    static QString csvBefore(quint64 calls);
    // "vor Beginn der Aufzeichnung".
    static QString beforeRecording();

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
    // "„… und Los geht's!!!“" for a button, what it shows; none for another control.
    QString captionOf(int control) const;
    void addImages(QList<Phrase> &phrases, quint64 images, const QString &what) const;
    QString change(const Effect::Change &change) const;
    QString glossOf(const Effect::Change &change) const;

    const LayoutOutline &outline;
    const ControlState &controlState;
    QList<QString> names;
    QList<QString> titles;
    const QMetaObject *form = nullptr;
};
