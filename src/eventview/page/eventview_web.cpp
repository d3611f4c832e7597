// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventview.h"

#include "core/eventsession.h"
#include "layouterror.h"
#include "core/outlinedrawing.h"
#include "tform.h"
#include "ttimer.h"

#include <QByteArray>
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <cstdlib>
#include <memory>
#include <string>

// In a page the events view is a panel of the page's own HTML beside the canvas: the
// page asks for it (Module.zielfeldEventsCommand) and is sent what changed at each
// refresh, as JSON (zielfeldEventsUpdate); its drawing of the window asks how each
// control is lit as it draws (Module.zielfeldEventsLights).

namespace {

// Tells the page that the view can be opened, and how.
EM_JS(void, offerToPage, (), {
    if (typeof zielfeldEventsOffered === "function")
        zielfeldEventsOffered({
            command : function(command) { return Module.zielfeldEventsCommand(command); },
            lights : function() { return Module.zielfeldEventsLights(); },
            csv : function() { return Module.zielfeldEventsCsv(); }
        });
});

EM_JS(void, sendToPage, (const char *json), {
    if (typeof zielfeldEventsUpdate === "function")
        zielfeldEventsUpdate(JSON.parse(UTF8ToString(json)));
});

QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

class PageView : public QObject
{
public:
    explicit PageView(TForm *form)
        : QObject(form)
        , form(form)
    {
    }

    void command(const std::string &what)
    {
        if (what == "open")
            open();
        else if (what == "close")
            close();
        else if (session && what == "hold")
            act(&EventSession::hold, QStringLiteral("Angehalten."));
        else if (session && what == "resume")
            act(&EventSession::resume, QStringLiteral("Weiter."));
        else if (session && what == "step")
            step();
        else if (session && what.rfind("select ", 0) == 0)
            select(std::atoi(what.c_str() + 7));
        else if (what == "places" || what == "no places")
            placesWanted = what == "places";
    }

    // The drawing's lights as they are now: whether any changed since the page last
    // looked, the level of each (OutlineDrawing::levels at the brightest), the control
    // lit last, and when to look again while no event comes (OutlineLights::nextChange).
    emscripten::val lights()
    {
        if (!session)
            return emscripten::val::null();
        OutlineLights &lights = session->lights();
        emscripten::val answer = emscripten::val::object();
        const bool changed = !lights.advance(EventRecorder::sinceStart()).isEmpty();
        answer.set("changed", changed);
        if (changed) {
            emscripten::val levels = emscripten::val::array();
            for (int item = 0; item < session->drawing().items.size(); ++item)
                levels.call<void>("push", lights.level(item));
            answer.set("levels", levels);
        }
        answer.set("latest", lights.latest().toStdString());
        answer.set("next", lights.nextChange());
        return answer;
    }

    std::string csv() const { return session ? session->csv().toStdString() : std::string(); }

private:
    void open()
    {
        if (session)
            return;
        try {
            session = std::make_unique<EventSession>(*form);
        } catch (const LayoutError &error) {
            QJsonObject failed{{QStringLiteral("failed"), QString::fromUtf8(error.what())}};
            sendToPage(QJsonDocument(failed).toJson(QJsonDocument::Compact).constData());
            return;
        }
        sendToPage(QJsonDocument(layout()).toJson(QJsonDocument::Compact).constData());
        session->startRefreshes([this] { send(QStringList()); });
        send(QStringList(), true);
    }

    void close()
    {
        if (!session)
            return;
        session->close();
        session.reset();
    }

    void act(void (EventSession::*change)(), const QString &said)
    {
        (session.get()->*change)();
        send({said});
    }

    void select(int row)
    {
        session->select(row);
        send(QStringList());
    }

    // A step is told with what it ran, where it ran one at once.
    void step()
    {
        EventRecorder &recorder = session->recorder();
        const bool held = recorder.isHeld();
        const quint64 before = recorder.written();
        session->step();
        QStringList said;
        if (!held)
            said.append(QStringLiteral("Angehalten."));
        for (quint64 index = before; index < recorder.written(); ++index)
            said.append(QStringLiteral("Einzelschritt: %1").arg(spoken(recorder.entry(index))));
        send(said);
    }

    QString spoken(const EventRecorder::Entry &entry) const
    {
        return QStringLiteral("%1: %2").arg(session->words().binding(entry.binding),
                                            session->words().effect(entry.effect));
    }

    // What the page shows of the form, once: the table's columns and rows, the drawing.
    QJsonObject layout() const
    {
        QJsonArray columns, rows, controls;
        for (int column = 0; column < EventSession::Columns; ++column)
            columns.append(EventSession::columnTitle(column));
        for (int row = 0; row < session->rowCount(); ++row) {
            QJsonArray cells;
            for (int column = 0; column < EventSession::Columns; ++column)
                cells.append(session->cell(row, column));
            rows.append(cells);
        }
        const OutlineDrawing &drawing = session->drawing();
        for (const OutlineDrawing::Item &item : drawing.items) {
            controls.append(QJsonObject{{QStringLiteral("name"), item.name},
                                        {QStringLiteral("place"), QJsonArray{item.place.x(), item.place.y(),
                                                                             item.place.width(), item.place.height()}},
                                        {QStringLiteral("form"), item.isForm},
                                        {QStringLiteral("timer"), item.isTimer}});
        }
        QJsonArray stateColumns, stateNames;
        for (int column = 0; column < StateTable::Columns; ++column)
            stateColumns.append(StateTable::columnTitle(column));
        for (int row = 0; row < session->stateTable().rowCount(); ++row)
            stateNames.append(session->stateTable().cell(row, StateTable::Name));
        return {{QStringLiteral("columns"), columns},
                {QStringLiteral("rows"), rows},
                {QStringLiteral("stateColumns"), stateColumns},
                {QStringLiteral("stateNames"), stateNames},
                {QStringLiteral("controls"), controls},
                {QStringLiteral("drawing"), QJsonArray{drawing.size.width(), drawing.size.height()}},
                {QStringLiteral("light"), QJsonObject{{QStringLiteral("levels"), OutlineDrawing::levels},
                                                      {QStringLiteral("fill"), OutlineDrawing::fillOpacity},
                                                      {QStringLiteral("colour"), QColor::fromRgb(OutlineDrawing::light).name()},
                                                      {QStringLiteral("scale"), OutlineDrawing::scale}}}};
    }

    // The code shown, each line with its pieces as [start, length, kind]; the lit lines.
    QJsonObject code() const
    {
        QJsonArray lines;
        for (const HandlerCode::Line &line : session->code().lines) {
            QJsonArray tokens;
            for (const HandlerCode::Token &token : line.tokens)
                tokens.append(QJsonArray{token.start, token.length, int(token.kind)});
            lines.append(QJsonArray{line.text, tokens});
        }
        QJsonArray lit;
        for (const int line : session->changedLines())
            lit.append(line);
        return {{QStringLiteral("title"), session->codeTitle()}, {QStringLiteral("lines"), lines},
                {QStringLiteral("lit"), lit}};
    }

    // The state's rows that changed, or all of them: [row, value, change, marked].
    QJsonArray state(bool whole) const
    {
        QJsonArray rows;
        const StateTable &table = session->stateTable();
        const auto add = [&rows, &table](int row) {
            rows.append(QJsonArray{row, table.cell(row, StateTable::Value), table.cell(row, StateTable::Change),
                                   table.isChanged(row)});
        };
        if (whole) {
            for (int row = 0; row < table.rowCount(); ++row)
                add(row);
        } else {
            for (const int row : table.changedRows())
                add(row);
        }
        return rows;
    }

    // What changed since the last time, with the lines a screen reader is told: the
    // player's own events and the holds and steps, never a timer's ticks; everything of
    // the code and the state the first time.
    void send(QStringList said, bool whole = false)
    {
        const EventRecorder::Batch batch = session->refresh();
        QJsonArray cells;
        for (const int row : session->changedRows())
            cells.append(QJsonArray{row, session->cell(row, EventSession::Count), session->cell(row, EventSession::Rate),
                                    session->cell(row, EventSession::Latest)});
        QStringList lines;
        const EventRecorder &recorder = session->recorder();
        const quint64 first = std::max(batch.first, batch.end - std::min(batch.end, EventRecorder::kept));
        for (quint64 index = first; index < batch.end; ++index) {
            const EventRecorder::Entry &entry = recorder.entry(index);
            lines.append(session->words().logLine(entry));
            if (!recorder.isHeld() && byPlayer(entry.binding))
                said.append(spoken(entry));
        }
        QJsonObject update{{QStringLiteral("cells"), cells},
                           {QStringLiteral("lines"), texts(lines)},
                           {QStringLiteral("dropped"), session->dropped()},
                           {QStringLiteral("status"), session->status()},
                           {QStringLiteral("held"), recorder.isHeld()},
                           {QStringLiteral("said"), texts(said)}};
        if (session->takeCodeChange() || whole)
            update.insert(QStringLiteral("code"), code());
        update.insert(QStringLiteral("state"), state(whole));
        if (placesWanted)
            update.insert(QStringLiteral("places"), session->stateTable().places());
        sendToPage(QJsonDocument(update).toJson(QJsonDocument::Compact).constData());
    }

    // Not a timer's, nor the form's own (its creation, say), whatever their places in
    // the layout.
    bool byPlayer(int binding) const
    {
        const LayoutOutline &outline = session->outline();
        const int control = outline.bindings().at(binding).control;
        return control != 0 && !qobject_cast<const TTimer *>(outline.controls().at(control).object);
    }

    TForm *form;
    std::unique_ptr<EventSession> session;
    bool placesWanted = false;
};

// The view the page's calls reach; a function's own, made when first asked for, since a
// global one would be made before Qt is.
QPointer<PageView> &offered()
{
    static QPointer<PageView> view;
    return view;
}

void commandFromPage(const std::string &what)
{
    if (offered())
        offered()->command(what);
}

emscripten::val lightsFromPage()
{
    return offered() ? offered()->lights() : emscripten::val::null();
}

std::string csvFromPage()
{
    return offered() ? offered()->csv() : std::string();
}

} // namespace

EMSCRIPTEN_BINDINGS(zielfeld_events)
{
    emscripten::function("zielfeldEventsCommand", &commandFromPage);
    emscripten::function("zielfeldEventsLights", &lightsFromPage);
    emscripten::function("zielfeldEventsCsv", &csvFromPage);
}

namespace EventView {

void offer(TForm *form, bool open)
{
    if (!form)
        return;
    offered() = new PageView(form);
    offerToPage();
    if (open)
        offered()->command("open");
}

} // namespace EventView
