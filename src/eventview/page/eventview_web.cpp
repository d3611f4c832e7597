// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventview.h"

#include "core/eventsession.h"
#include "core/outlinedrawing.h"
#include "core/viewfacts.h"
#include "layouterror.h"
#include "pagechanges.h"
#include "tform.h"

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

// In a page the events view is a panel of the page's own HTML beside the canvas
// (eventspanel.js): the page asks for it (Module.zielfeldEventsCommand) and is sent, as
// JSON (zielfeldEventsUpdate), once what it shows of the form and every fact and word it
// shows them with, then at each refresh what changed; its drawing of the window asks how
// each control is lit as it draws (Module.zielfeldEventsLights). What the class changes
// by hand the panel asks for in JSON (Module.zielfeldEventsChange, pagechanges.h) and
// sees done in the update that follows at once. The panel decides nothing that the
// desktop's view shows too: it shows what it is sent.

namespace {

// Tells the page that the view can be opened, and how.
EM_JS(void, offerToPage, (), {
    if (typeof zielfeldEventsOffered === "function")
        zielfeldEventsOffered({
            command : function(command) { return Module.zielfeldEventsCommand(command); },
            lights : function() { return Module.zielfeldEventsLights(); },
            csv : function() { return Module.zielfeldEventsCsv(); },
            change : function(asked) { return JSON.parse(Module.zielfeldEventsChange(JSON.stringify(asked))); },
            openLayout : function(name, bytes) { return JSON.parse(Module.zielfeldEventsOpenLayout(name, bytes)); }
        });
});

EM_JS(void, sendToPage, (const char *json), {
    if (typeof zielfeldEventsUpdate === "function")
        zielfeldEventsUpdate(JSON.parse(UTF8ToString(json)));
});

void sendJson(const QJsonObject &message)
{
    sendToPage(QJsonDocument(message).toJson(QJsonDocument::Compact).constData());
}

QString colourName(QRgb colour)
{
    return QColor::fromRgb(colour).name();
}

// The view's words and looks, by the names the panel knows them by.
QJsonObject labels()
{
    using ViewFacts::Label;
    const std::pair<const char *, Label> named[] = {
        {"title", Label::Title},         {"hold", Label::Hold},         {"resume", Label::Resume},
        {"step", Label::Step},           {"save", Label::Save},         {"unselect", Label::Unselect},
        {"showOrigin", Label::ShowOrigin}, {"showPlaces", Label::ShowPlaces}, {"zoomIn", Label::ZoomIn},
        {"zoomOut", Label::ZoomOut},     {"presentation", Label::Present}};
    QJsonObject words;
    for (const auto &[name, which] : named)
        words.insert(QLatin1String(name), ViewFacts::plainLabel(which));
    // The page's own: the desktop's view leaves its presentation to show its tables.
    words.insert(QStringLiteral("tables"), QStringLiteral("Alle Tabellen zeigen"));
    return words;
}

QJsonObject regions()
{
    using ViewFacts::Region;
    const std::pair<const char *, Region> named[] = {{"bindings", Region::Bindings}, {"code", Region::Code},
                                                    {"state", Region::State},       {"log", Region::Log},
                                                    {"said", Region::Announcements}, {"drawing", Region::Drawing}};
    QJsonObject described;
    for (const auto &[name, which] : named)
        described.insert(QLatin1String(name), QJsonArray{ViewFacts::regionName(which), ViewFacts::regionDescription(which)});
    return described;
}

QJsonObject looks()
{
    QJsonArray tokens;
    for (const ViewFacts::TokenLook &look : ViewFacts::tokenLooks)
        tokens.append(QJsonArray{colourName(look.colour), look.bold, look.italic});
    return {{QStringLiteral("tokens"), tokens},
            {QStringLiteral("litGround"), colourName(ViewFacts::litLineGround)},
            {QStringLiteral("litBar"), colourName(ViewFacts::litLineBar)},
            {QStringLiteral("litBold"), ViewFacts::litLineBold},
            {QStringLiteral("litMark"), ViewFacts::litLineMark()},
            {QStringLiteral("zoom"), QJsonArray{ViewFacts::smallestZoom, ViewFacts::largestZoom, ViewFacts::zoomStep}},
            {QStringLiteral("light"), QJsonObject{{QStringLiteral("levels"), OutlineDrawing::levels},
                                                  {QStringLiteral("fill"), OutlineDrawing::fillOpacity},
                                                  {QStringLiteral("colour"), colourName(OutlineDrawing::light)},
                                                  {QStringLiteral("scale"), OutlineDrawing::scale}}}};
}

QJsonArray rectangle(const QRectF &place)
{
    return {place.x(), place.y(), place.width(), place.height()};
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
            runAndSend(&EventSession::hold);
        else if (session && what == "resume")
            runAndSend(&EventSession::resume);
        else if (session && what == "step")
            runAndSend(&EventSession::step);
        else if (session && what.rfind("select ", 0) == 0)
            select(std::atoi(what.c_str() + 7));
        else if (what == "places" || what == "no places")
            placesWanted = what == "places";
    }

    // The drawing's lights as they are now: whether any changed since the page last
    // asked, the level (OutlineDrawing::levels at the brightest) and place of each (its
    // left and top, one item after the other), the control lit last, and when to ask
    // again while no event comes (OutlineLights::nextChange).
    emscripten::val lights()
    {
        if (!session)
            return emscripten::val::null();
        OutlineLights &outlineLights = session->lights();
        emscripten::val answer = emscripten::val::object();
        const bool changed = !outlineLights.advance(EventRecorder::sinceStart()).isEmpty();
        answer.set("changed", changed);
        if (changed) {
            emscripten::val levels = emscripten::val::array();
            emscripten::val places = emscripten::val::array();
            for (int item = 0; item < session->drawing().items.size(); ++item) {
                levels.call<void>("push", outlineLights.level(item));
                const QRectF place = outlineLights.place(item);
                places.call<void>("push", place.x());
                places.call<void>("push", place.y());
            }
            answer.set("levels", levels);
            answer.set("places", places);
        }
        answer.set("latest", ViewFacts::latestLit(outlineLights.latest()).toStdString());
        answer.set("next", outlineLights.nextChange());
        return answer;
    }

    // Makes the change by hand asked for, in JSON; the answer, in JSON, after the update
    // that shows what the change did.
    std::string change(const std::string &asked)
    {
        if (!changes)
            return "{}";
        return answerAndSend(changes->change(QJsonDocument::fromJson(QByteArray::fromStdString(asked)).object()));
    }

    std::string openLayout(const std::string &source, const std::string &bytes)
    {
        if (!changes)
            return "{}";
        return answerAndSend(changes->openLayout(QString::fromStdString(source), QByteArray::fromStdString(bytes)));
    }

    // The CSV file's bytes as the core makes them, its byte-order mark too, which a text
    // handed to the page would lose (a browser's UTF-8 decoder drops it); a view of them,
    // kept until the next call, for the page to copy.
    emscripten::val csv()
    {
        csvBytes = session ? session->csv() : QByteArray();
        return emscripten::val(emscripten::typed_memory_view(size_t(csvBytes.size()),
                                                             reinterpret_cast<const unsigned char *>(csvBytes.constData())));
    }

private:
    void open()
    {
        if (session)
            return;
        try {
            session = std::make_unique<EventSession>(*form);
        } catch (const LayoutError &error) {
            sendJson({{QStringLiteral("failed"), QString::fromUtf8(error.what())}});
            return;
        }
        changes = std::make_unique<PageChanges>(*session);
        sendJson(openingJson());
        session->startRefreshes([this] { sendChanges(false); });
        sendChanges(true);
    }

    void close()
    {
        if (!session)
            return;
        changes->takeAllBack();
        session->close();
        changes.reset();
        session.reset();
    }

    // A question (a value as it is now) changes nothing the panel shows; a change does.
    std::string answerAndSend(const QJsonObject &answer)
    {
        if (answer.contains(QStringLiteral("made")))
            sendChanges(false);
        return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
    }

    void runAndSend(void (EventSession::*change)())
    {
        (session.get()->*change)();
        sendChanges(false);
    }

    void select(int row)
    {
        session->select(row);
        sendChanges(false);
    }

    // What the page shows of the form, once, with the facts and words it shows it with:
    // the table's columns (and which of them the refreshes change) and rows, the
    // state's, the drawing's controls, the log's cap, the labels and looks.
    QJsonObject openingJson() const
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
        for (const OutlineDrawing::Item &item : session->drawing().items) {
            controls.append(QJsonObject{{QStringLiteral("name"), item.name},
                                        {QStringLiteral("title"), session->words().controlTitle(item.control)},
                                        {QStringLiteral("place"), rectangle(item.place)},
                                        {QStringLiteral("form"), item.isForm},
                                        {QStringLiteral("timer"), item.isTimer}});
        }
        QJsonArray stateColumns, stateNames;
        for (int column = 0; column < StateTable::Columns; ++column)
            stateColumns.append(StateTable::columnTitle(column));
        const StateTable &formState = session->stateTable();
        for (int row = 0; row < formState.rowCount(); ++row)
            stateNames.append(formState.cell(row, StateTable::Name));
        const QSizeF drawingSize = session->drawing().size;
        return {{QStringLiteral("columns"), columns},
                {QStringLiteral("changingColumns"), QJsonArray{EventSession::Count, EventSession::Rate, EventSession::Latest}},
                {QStringLiteral("numberColumns"), QJsonArray{EventSession::Count, EventSession::Rate}},
                {QStringLiteral("rows"), rows},
                {QStringLiteral("stateColumns"), stateColumns},
                {QStringLiteral("stateNames"), stateNames},
                {QStringLiteral("controls"), controls},
                {QStringLiteral("drawing"), QJsonArray{drawingSize.width(), drawingSize.height()}},
                {QStringLiteral("kept"), qint64(EventRecorder::kept)},
                {QStringLiteral("labels"), labels()},
                {QStringLiteral("regions"), regions()},
                {QStringLiteral("looks"), looks()},
                {QStringLiteral("changes"), changes->offered()}};
    }

    // The code shown, each line with its pieces as [start, length, kind]; the lit lines
    // and what each did.
    QJsonObject codeJson() const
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
        return {{QStringLiteral("title"), session->codeTitle()},
                {QStringLiteral("lines"), lines},
                {QStringLiteral("lit"), lit},
                {QStringLiteral("glosses"), QJsonArray::fromStringList(session->changedLineGlosses())}};
    }

    // The state's rows that changed, or all of them: [row, value, change, marked].
    QJsonArray stateJson(bool whole) const
    {
        QJsonArray changedRows;
        const StateTable &formState = session->stateTable();
        const auto add = [&changedRows, &formState](int row) {
            changedRows.append(QJsonArray{row, formState.cell(row, StateTable::Value),
                                          formState.cell(row, StateTable::Change), formState.isChanged(row)});
        };
        if (whole) {
            for (int row = 0; row < formState.rowCount(); ++row)
                add(row);
        } else {
            for (const int row : formState.changedRows())
                add(row);
        }
        return changedRows;
    }

    QJsonArray waitingJson() const
    {
        QJsonArray waiting;
        for (const int binding : session->waitingBindings())
            waiting.append(session->words().binding(binding));
        return waiting;
    }

    // What changed since the last time, with what a screen reader is told now; all of
    // the code and the state the first time.
    void sendChanges(bool whole)
    {
        const EventRecorder::Batch batch = session->refresh();
        QJsonArray cells;
        for (const int row : session->changedRows())
            cells.append(QJsonArray{row, session->cell(row, EventSession::Count), session->cell(row, EventSession::Rate),
                                    session->cell(row, EventSession::Latest)});
        QStringList lines;
        const EventRecorder &recorder = session->recorder();
        const quint64 first = std::max(batch.first, batch.end - std::min(batch.end, EventRecorder::kept));
        for (quint64 index = first; index < batch.end; ++index)
            lines.append(session->words().logLine(recorder.entry(index)));
        QJsonObject update{{QStringLiteral("cells"), cells},
                           {QStringLiteral("lines"), QJsonArray::fromStringList(lines)},
                           {QStringLiteral("dropped"), session->dropped()},
                           {QStringLiteral("status"), session->status()},
                           {QStringLiteral("held"), recorder.isHeld()},
                           {QStringLiteral("selected"), session->selected()},
                           {QStringLiteral("waiting"), waitingJson()},
                           {QStringLiteral("said"), QJsonArray::fromStringList(session->takeAnnouncements())}};
        if (session->takeCodeChange() || whole)
            update.insert(QStringLiteral("code"), codeJson());
        update.insert(QStringLiteral("state"), stateJson(whole));
        if (placesWanted)
            update.insert(QStringLiteral("places"), session->stateTable().places());
        sendJson(update);
    }

    TForm *form;
    std::unique_ptr<EventSession> session;
    // Goes before the session it changes.
    std::unique_ptr<PageChanges> changes;
    bool placesWanted = false;
    QByteArray csvBytes;
};

// The view the page's calls reach; a function's own, made when first asked for, since a
// global one would be made before Qt is.
QPointer<PageView> &offeredView()
{
    static QPointer<PageView> view;
    return view;
}

void commandFromPage(const std::string &what)
{
    if (offeredView())
        offeredView()->command(what);
}

emscripten::val lightsFromPage()
{
    return offeredView() ? offeredView()->lights() : emscripten::val::null();
}

std::string changeFromPage(const std::string &asked)
{
    return offeredView() ? offeredView()->change(asked) : std::string("{}");
}

// The file's bytes as the page read them, a Uint8Array, which Emscripten copies whole.
std::string layoutFromPage(const std::string &source, const std::string &bytes)
{
    return offeredView() ? offeredView()->openLayout(source, bytes) : std::string("{}");
}

emscripten::val csvFromPage()
{
    return offeredView() ? offeredView()->csv() : emscripten::val::null();
}

} // namespace

EMSCRIPTEN_BINDINGS(zielfeld_events)
{
    emscripten::function("zielfeldEventsCommand", &commandFromPage);
    emscripten::function("zielfeldEventsLights", &lightsFromPage);
    emscripten::function("zielfeldEventsCsv", &csvFromPage);
    emscripten::function("zielfeldEventsChange", &changeFromPage);
    emscripten::function("zielfeldEventsOpenLayout", &layoutFromPage);
}

namespace EventView {

void offer(TForm *form, bool open)
{
    if (!form)
        return;
    offeredView() = new PageView(form);
    offerToPage();
    if (open)
        offeredView()->command("open");
}

} // namespace EventView
