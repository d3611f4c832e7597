// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "controlstate.h"
#include "eventrecorder.h"
#include "eventwords.h"
#include "handlercode.h"
#include "layoutoutline.h"
#include "outlinedrawing.h"
#include "outlinelights.h"
#include "statetable.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <utility>

class TForm;

// What the events view shows of a form, whatever draws it: one row per binding of the
// form's stored layout, its count, rate and latest effect, the log's new entries, the
// state of holding, the code of one handler with the lines its latest call changed
// state in, the state the form keeps, and the drawing of the form in which the
// controls that raised events light up. It records from when it is made until it is
// gone, and reads the recorder only when asked (refresh), which it has the face that
// shows it do at its pace (show) until the view is closed (close).
class EventSession
{
public:
    enum Column { Source, Event, Handler, Count, Rate, Latest, Columns };

    // How often whoever shows the view refreshes it: often enough for the eye to follow
    // the counts, rarely enough that drawing the view costs the game little. (Ten times a
    // second, a desktop's view cost the game half as much again as it spends itself.)
    static constexpr int refreshMilliseconds = 250;

    // Throws LayoutError where form was not made from a layout.
    explicit EventSession(const TForm &form);

    const LayoutOutline &outline() const { return layout; }
    const EventWords &words() const { return wording; }
    EventRecorder &recorder() { return recording; }
    const EventRecorder &recorder() const { return recording; }
    const OutlineDrawing &drawing() const { return outlineDrawing; }
    OutlineLights &lights() { return outlineLights; }

    static QString columnTitle(int column);
    int rowCount() const { return int(rows.size()); }
    QString cell(int row, int column) const { return rows.at(row).cells[column]; }

    // Reads what happened since the last refresh into the rows, as it stood at now
    // (nanoseconds since the start), and returns the log's new entries; the rows whose
    // cells changed are in changedRows().
    EventRecorder::Batch refresh(qint64 now = EventRecorder::sinceStart());
    const QList<int> &changedRows() const { return changed; }

    // Which handler's code is shown from the next refresh on: the selected row's, where
    // one is (-1: none), or else, while held, the one that runs next until a step has
    // run one; else the one that ran last.
    void select(int row);
    // "Zuletzt ausgeführt: Button1 – OnClick – Button1Click", "Als Nächstes: …", "Ausgewählt: …".
    QString codeTitle() const { return title; }
    const HandlerCode::Listing &code() const { return listing; }
    // The lines of code() that changed state in the call shown, none for the next.
    const QList<int> &changedLines() const { return lit; }
    // Whether the title, the code or its lit lines changed since the last time asked.
    bool takeCodeChange() { return std::exchange(codeNew, false); }
    const StateTable &state() const { return stateTable; }
    const ControlState &controlState() const { return watched; }

    // From now on calls due, which refreshes the face, every refreshMilliseconds, until
    // close().
    void show(std::function<void()> due);
    // Ends the refreshes, and lets what waits run, as if the game had not been held.
    void close();

    // Holds the game, lets it go on, or runs one event (EventRecorder), and shows the code
    // of the events again, whichever row was chosen.
    void hold() { followEvents(&EventRecorder::hold); }
    void resume() { followEvents(&EventRecorder::resume); }
    void step() { followEvents(&EventRecorder::step); }

    // "Läuft." or "Angehalten. Nächstes Ereignis: Timer1 – OnTimer – Timer1Timer".
    QString status() const;
    // "… 12.345 ältere verworfen", or nothing while every entry is kept.
    QString dropped() const;
    // Every entry kept, as a CSV file of UTF-8 text with a header row.
    QByteArray csv() const;

private:
    struct Row
    {
        const EventSource *source = nullptr;
        int event = -1;
        quint64 latestShown = 0;
        // The counts of the last second's refreshes, for the rate.
        static constexpr int samples = 1000 / refreshMilliseconds + 1;
        std::array<std::pair<qint64, quint64>, samples> history{};
        int taken = 0;
        std::array<QString, Columns> cells;
    };

    bool refreshRow(Row &row, int binding, qint64 now);
    // The handler bound now, and the layout's where it was changed by hand.
    QString handlerCell(int binding) const;
    // The handler shown and its lit lines, and the state as the call shown left it.
    void refreshCode();
    void followEvents(void (EventRecorder::*change)())
    {
        (recording.*change)();
        selectedRow = -1;
    }

    LayoutOutline layout;
    ControlState watched;
    EventWords wording;
    EventRecorder recording;
    OutlineDrawing outlineDrawing;
    OutlineLights outlineLights;
    HandlerCode handlers;
    StateTable stateTable;
    QList<Row> rows;
    QList<int> changed;
    QTimer refreshes;

    int selectedRow = -1;
    // What the code shows: the binding, the call's number (0 for the next) and what it
    // changed.
    int shownBinding = -1;
    int shownHandler = -1;
    const QString *shownByHand = nullptr;
    quint64 shownNumber = 0;
    Effect shownEffect;
    QString title;
    HandlerCode::Listing listing;
    QList<int> lit;
    bool codeNew = false;
};
