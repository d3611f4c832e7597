// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "announcements.h"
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
// shows it do at its pace (startRefreshes) until the view is closed (close).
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
    // The handler cell of a button that closes the window, which runs none.
    static QString closingHandler();
    int rowCount() const { return int(rows.size()); }
    QString cell(int row, int column) const { return rows.at(row).cells[column]; }

    // Reads what happened since the last refresh into the rows, as it stood at now
    // (nanoseconds since the start), and returns the log's new entries; the rows whose
    // cells changed are in changedRows().
    EventRecorder::Batch refresh(qint64 now = EventRecorder::sinceStart());
    const QList<int> &changedRows() const { return changed; }

    // A player's own event stays on show in the code this long, however fast the timers
    // tick meanwhile: their ticks are counted in the table, and the click, the class's
    // own deed, stays to be read.
    static constexpr int playerShownMilliseconds = 4000;

    // Which handler's code is shown from the next refresh on: the chosen row's (-1:
    // none, "Auswahl aufheben"), until the player raises an event or the game is held,
    // stepped or let go on; else, while held, the one that runs next; else, while the
    // game runs, the player's latest event for playerShownMilliseconds; else the one
    // that ran last.
    void select(int row);
    // The row chosen, -1 where none is or the session let go of it.
    int selected() const { return selectedRow; }
    // "Zuletzt ausgeführt: Button1 – „… und Los geht's!!!“ – OnClick – Button1Click",
    // "Als Nächstes: …", "Ausgewählt: …".
    QString codeTitle() const { return title; }
    const HandlerCode::Listing &code() const { return listing; }
    // The lines of code() that changed state in the call shown, none for the next; and
    // beside each, in the same order, what it did: "Huhn 7 wird versteckt".
    const QList<int> &changedLines() const { return lit; }
    const QStringList &changedLineGlosses() const { return glosses; }
    // While held, the events that wait, in the order they will run.
    QList<int> waitingBindings() const { return recording.waitingBindings(); }
    // Whether the title, the code or its lit lines changed since the last time asked.
    bool takeCodeChange() { return std::exchange(codeNew, false); }
    const StateTable &stateTable() const { return formState; }
    // What reads the form's state, for whoever changes it by hand.
    const ControlState &stateReader() const { return controlState; }

    // From now on calls due, which refreshes the face, every refreshMilliseconds, until
    // close().
    void startRefreshes(std::function<void()> due);
    // Ends the refreshes, and lets what waits run, as if the game had not been held.
    void close();

    // Holds the game, lets it go on, or runs one event (EventRecorder), and shows the code
    // of the events again, whichever row was chosen; each is announced.
    void hold();
    void resume();
    void step();

    // What a screen reader is to be told now, as Announcements::take says. Heard are the
    // player's own events as the refreshes read them (never a timer's ticks, nor the
    // form's own events), the holds, the steps with what they ran, and the resumes.
    QStringList takeAnnouncements(qint64 now = EventRecorder::sinceStart()) { return announcements.take(now); }
    // Has a screen reader told what a change by hand answered where it wrote no entry of
    // its own (a value refused); what it changed is heard with its entry.
    void tell(const QString &answer) { announcements.hear(answer); }

    // "Läuft." or "Angehalten. Nächstes Ereignis: Timer1 – OnTimer – Timer1Timer".
    QString status() const;
    // The log's first line, what it does not hold: "Vor Beginn der Aufzeichnung: 3
    // Ereignisse (Nr. 1–3)", and "… 12.345 ältere verworfen" once entries are dropped.
    QString dropped() const;
    // Every entry kept, as a CSV file a German spreadsheet opens as it reads (csvHeader),
    // its first row the calls made before the recording began.
    QByteArray csv() const;

private:
    struct Row
    {
        // Its binding in the layout, -1 for a row of a button without a handler.
        int binding = -1;
        const EventSource *source = nullptr;
        int event = -1;
        quint64 latestShown = 0;
        // Counts at least half a refresh apart, of the last second and a bit, for the
        // rate: a refresh made in between (a row chosen, a button pressed) takes none.
        static constexpr qint64 sampleGap = refreshMilliseconds * qint64(1000000) / 2;
        static constexpr int samples = 2 * 1000 / refreshMilliseconds + 2;
        std::array<std::pair<qint64, quint64>, samples> history{};
        int taken = 0;
        std::array<QString, Columns> cells;
    };

    void addClosingButtons();
    bool refreshRow(Row &row, int binding, qint64 now);
    void showWithoutHandler(const Row &row);
    // A call whose code is shown: its binding (-1 for none), its number (0 for the one
    // that runs next), what it changed, and why it is shown.
    struct Call
    {
        int binding = -1;
        quint64 number = 0;
        Effect effect;
        QString why;
        // The handler that ran or runs next; and, for a change by hand, its words.
        int handler = -1;
        const QString *byHand = nullptr;
    };
    Call callToShow(qint64 now) const;
    // The handler shown and its lit lines, and the state as the call shown left it.
    void refreshCode(qint64 now);
    void showListing(const Call &shown);
    // Whether the latest entry is a change by hand made since the game was held, which the
    // code shows before the event that waits.
    bool changedByHandWhileHeld() const;
    // The handler bound now, and the layout's where it was changed by hand.
    QString handlerCell(int binding) const;
    void showLitLines(const Call &shown);
    // Hears the entries written since it last did, for takeAnnouncements.
    void hearNewEntries();

    LayoutOutline layout;
    ControlState controlState;
    EventWords wording;
    EventRecorder recording;
    OutlineDrawing outlineDrawing;
    OutlineLights outlineLights;
    HandlerCode handlerCode;
    StateTable formState;
    QList<Row> rows;
    QList<int> changed;
    QTimer refreshes;

    int selectedRow = -1;
    // What the code shows: the binding (withoutHandler for a row that has none), the
    // call's number (0 for the next) and what it changed.
    static constexpr int withoutHandler = -2;
    int shownBinding = -1;
    int shownHandler = -1;
    const QString *shownByHand = nullptr;
    quint64 shownNumber = 0;
    Effect shownEffect;
    QString title;
    HandlerCode::Listing listing;
    QList<int> lit;
    QStringList glosses;
    bool codeNew = false;
    // The player's latest call when the row was chosen.
    quint64 selectedAfter = 0;
    // The entry of the player's latest event, and when it ended; none before one.
    quint64 playerEntry = 0;
    qint64 playerAt = -1;
    quint64 playerCall = 0;

    // By binding: whether the player raises it.
    QList<bool> playerBindings;
    quint64 heardUpTo = 0;
    Announcements announcements;
};
