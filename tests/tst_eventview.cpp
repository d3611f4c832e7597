// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "createform.h"
#include "desktop/eventlogmodel.h"
#include "core/eventsession.h"
#include "eventview.h"
#include "desktop/eventwindow.h"
#include "fixtureform.h"
#include "gamefixture.h"
#include "desktop/outlinewidget.h"
#include "random.h"
#include "testmain.h"
#include "timage.h"
#include "tstatictext.h"

#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The view's drawing of the window as the screen shows it, and as drawn apart, taken
// right after the frame that lit a control, once its repaint is drawn.
class LitLook : public QObject
{
public:
    LitLook(QWidget &view, QWidget &outline, const QString &control)
        : view(view), outline(outline), control(control)
    {
    }

    void lit(const QString &name)
    {
        if (name.section(QStringLiteral(" – "), 0, 0) != control || !shown.isNull())
            return;
        QCoreApplication::sendPostedEvents(&view, QEvent::UpdateRequest);
        const QRect place(outline.mapTo(&view, QPoint()), outline.size());
        shown = view.screen()->grabWindow(view.winId()).toImage().copy(place).convertToFormat(QImage::Format_RGB32);
        drawn = outline.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage shown, drawn;

private:
    QWidget &view;
    QWidget &outline;
    QString control;
};

} // namespace

// The events view of the game: what it says each handler did, its rows and log, holding
// the game and running it one event at a time, and that it changes nothing of the game.
class EventViewTest : public GameTest
{
    Q_OBJECT

private slots:
    void effectIsToldInWords_data();
    void effectIsToldInWords();
    void everyBindingOfTheLayoutHasARow();
    void eachControlIsOutlinedWhereTheWindowShowsIt();
    void floodIsCountedExactlyAndTheLogCapped_data();
    void floodIsCountedExactlyAndTheLogCapped();
    void shownLinesStayAsTheyWere_data();
    void shownLinesStayAsTheyWere();
    void rateIsTheLastSecondsCalls_data();
    void rateIsTheLastSecondsCalls();
    void logIsSavedAsCsv();
    void eventsBeforeTheViewAreAccountedFor_data();
    void eventsBeforeTheViewAreAccountedFor();
    void codeOfTheEventJustRunLightsWhatChanged_data();
    void codeOfTheEventJustRunLightsWhatChanged();
    void codeWhileHeldIsTheNextThenTheOneStepped();
    void codeOfTheSelectedRowIsShown();
    void chosenRowIsShownUntilThePlayerActs_data();
    void chosenRowIsShownUntilThePlayerActs();
    void codeOfAFormBuiltWithoutItSaysSo();
    void listingKeepsTheCommentsAboveEachFunction();
    void controlsAreNamedAsTheClassSeesThem_data();
    void controlsAreNamedAsTheClassSeesThem();
    void litLinesFollowTheLatestCallOfTheSameHandler();
    void aMoveDownLightsOnlyTheLineThatMovesDown();
    void stateShowsEveryValueAndWhatTheEventChanged_data();
    void stateShowsEveryValueAndWhatTheEventChanged();
    void holdingStopsEveryHandlerUntilSteppedOrResumed();
    void heldEventsRunInTheirOrder_data();
    void heldEventsRunInTheirOrder();
    void waitingClickRunsBeforeTheNextTick();
    void tickOfATimerTurnedOffWhileHeldIsDropped();
    void stepPassesOverADroppedClick();
    void heldBarMovesRunAsTheyWereMade_data();
    void heldBarMovesRunAsTheyWereMade();
    void screenReaderIsToldWhatThePlayerDid_data();
    void screenReaderIsToldWhatThePlayerDid();
    void lightIsHeldThenFades_data();
    void lightIsHeldThenFades();
    void nextLookIsDueWhenTheFirstLightFades();
    void lightStaysWhileTheGameIsHeld();
    void chickenLightsWhereItWasHit_data();
    void chickenLightsWhereItWasHit();
    void outlineLightsTheControlWholeOnTheScreen_data();
    void outlineLightsTheControlWholeOnTheScreen();
    void steppedGameEndsWhereTheLiveGameEnds();
    void windowLeavesTheGameAsItWas();

private:
    // Sets the controls' properties as "Image7.Visible=false Edit1.Text=5" says; any
    // control or property the game lacks fails the test.
    void assign(const QString &assignments);
    // Moves the speed bar to 1 ms and starts the game, whose timer then ticks about a
    // thousand times a second.
    void startAtFullSpeed();
    // act(), or presses the view's "Anhalten", "Weiter" or "Einzelschritt", or closes it
    // ("Schließen").
    void press(EventSession &session, const QString &action);
    // The row of session's table whose handler is handler; a handler the game lacks fails
    // the test.
    static int rowOf(const EventSession &session, const QString &handler);
    // The code's lines that session lights, each without its indentation.
    static QStringList litLines(const EventSession &session);
    quint64 calls(const EventSession &session) const;
    QList<QPoint> places() const;
    // The events view's window, where one is shown.
    static QWidget *findTopLevel();
};

void EventViewTest::assign(const QString &assignments)
{
    const QStringList parts = assignments.split(u' ', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QStringList sides = part.split(u'=');
        const QStringList names = sides.first().split(u'.');
        if (sides.first() == u"HitCount") {
            HitCount = quint8(sides.last().toUInt());
            continue;
        }
        QObject *control = game->findChild<QObject *>(names.first());
        if (!control || sides.size() != 2 || names.size() != 2)
            qFatal("cannot assign \"%s\"", qPrintable(part));
        // Enabled, as every windowed control has it, is Qt's own property of a widget.
        const QByteArray property = names.last().toUtf8();
        const QByteArray name = control->isWidgetType() && property == "Enabled" ? QByteArray("enabled") : property;
        if (!control->setProperty(name.constData(), sides.last()))
            qFatal("%s has no property that takes \"%s\"", qPrintable(names.first()), qPrintable(part));
    }
}

void EventViewTest::effectIsToldInWords_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("words");
    QTest::newRow("nothing") << "" << "" << "keine Änderung";
    QTest::newRow("a hit") << "Edit1.Text=4" << "Image7.Visible=false Edit1.Text=5"
                           << "Huhn 7 versteckt, Trefferzahl 4 → 5";
    QTest::newRow("the eighteenth hit") << "Edit1.Text=17" << "Image3.Visible=false Edit1.Text=18 Image19.Visible=true Timer19.Enabled=true"
                                        << "Huhn 3 versteckt, Zielflaggen sichtbar, Trefferzahl 17 → 18, Timer19 an";
    QTest::newRow("start") << "" << "Button1.Enabled=false Button2.Enabled=true Timer1.Enabled=true"
                           << "Button1 gesperrt, Button2 freigegeben, Timer1 an";
    QTest::newRow("a new speed") << "Timer1.Interval=250" << "Timer1.Interval=1" << "Intervall 250 → 1 ms";
    QTest::newRow("a jump of two") << "" << "Image2.Left=500 Image9.Top=400" << "2 Hühner versetzt";
    QTest::newRow("a jump of one") << "" << "Image12.Top=99" << "Huhn 12 versetzt";
    QTest::newRow("a blink") << "Image19.Visible=true" << "Image19.Visible=false" << "Zielflaggen versteckt";
    QTest::newRow("no number in the box") << "Edit1.Text=4" << "Edit1.Text=viel" << "Trefferzahl 4 → …";
    // Past the changes an effect keeps, the others are counted, a variable's too.
    const QString all = "Button1.Enabled=%1 Button2.Enabled=%2 BitBtn1.Enabled=%2 BitBtn2.Enabled=%1 Timer1.Enabled=%2 "
                        "Timer19.Enabled=%2 Timer1.Interval=%3 Timer19.Interval=%3 Edit1.Text=%4";
    const QString nine = "BitBtn1 freigegeben, BitBtn2 gesperrt, Button1 gesperrt, Button2 freigegeben, Trefferzahl 0 → 3, "
                         "Timer1 an, Intervall 1000 → 5 ms, Timer19 an";
    QTest::newRow("nine changes") << all.arg("true", "false", "1000", "0") << all.arg("false", "true", "5", "3")
                                  << nine + ", 1 weitere Änderung";
    QTest::newRow("nine changes and the hits") << all.arg("true", "false", "1000", "0") + " HitCount=0"
                                               << all.arg("false", "true", "5", "3") + " HitCount=3"
                                               << nine + ", 2 weitere Änderungen";
}

void EventViewTest::effectIsToldInWords()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, words);
    const EventSession session(*game);
    const LayoutOutline &outline = session.outline();
    const ControlState state(outline);
    assign(before);
    ControlState::Values first{};
    state.read(first);
    assign(after);
    ControlState::Values second{};
    state.read(second);
    Effect effect;
    state.compare(first, second, effect);
    QCOMPARE(session.words().effect(effect), words);
}

void EventViewTest::everyBindingOfTheLayoutHasARow()
{
    // The layout read here on its own: each element named after an event, in order.
    QFile layout(QStringLiteral(":/layouts/TForm1.xml"));
    QVERIFY(layout.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&layout);
    QStringList objects, bindings;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"object")
            objects.append(xml.attributes().value(QLatin1String("name")).toString());
        else if (xml.name().startsWith(u"On"))
            bindings.append(QStringLiteral("%1 %2 %3").arg(objects.last(), xml.name(), xml.readElementText()));
    }
    QCOMPARE(bindings.size(), 25);

    const EventSession session(*game);
    QStringList rows;
    for (int row = 0; row < session.rowCount(); ++row)
        rows.append(QStringLiteral("%1 %2 %3").arg(session.cell(row, EventSession::Source).section(QStringLiteral(" – "), 0, 0),
                                                  session.cell(row, EventSession::Event),
                                                  session.cell(row, EventSession::Handler)));
    // And below them, the button that closes the window, which runs no handler.
    QCOMPARE(rows.takeLast(), QStringLiteral("BitBtn2 OnClick (keiner) – das Fenster wird geschlossen"));
    QCOMPARE(rows, bindings);
    // Since the start: the form's creation has run once, before any view.
    QCOMPARE(session.cell(0, EventSession::Count), QStringLiteral("1"));
}

void EventViewTest::eachControlIsOutlinedWhereTheWindowShowsIt()
{
    // Before the first jump every control stands where the layout put it, in a box or
    // a panel where it was stored in one; a text at its place, at the size of its caption.
    const EventSession session(*game);
    const QList<LayoutOutline::Control> &controls = session.outline().controls();
    QCOMPARE(session.outline().clientSize(), game->size());
    int placed = 0;
    for (const LayoutOutline::Control &control : controls.mid(1)) {
        QRect shown;
        if (const auto *widget = qobject_cast<const QWidget *>(control.object))
            shown = QRect(widget->mapTo(game.get(), QPoint()), widget->size());
        else if (const auto *image = qobject_cast<const TImage *>(control.object))
            shown = image->geometry().translated(image->container()->mapTo(game.get(), QPoint()));
        else
            continue;
        if (qobject_cast<const TStaticText *>(control.object))
            shown.setSize(control.place.size());
        QVERIFY2(control.place == shown, qPrintable(QStringLiteral("%1 outlined at %2,%3 %4x%5, shown at %6,%7 %8x%9")
                                                         .arg(control.name)
                                                         .arg(control.place.x()).arg(control.place.y())
                                                         .arg(control.place.width()).arg(control.place.height())
                                                         .arg(shown.x()).arg(shown.y())
                                                         .arg(shown.width()).arg(shown.height())));
        ++placed;
    }
    // The boxes that names are written in, of the timers and the other controls that
    // raise events but the pictures, lie apart: no two names run together.
    const QList<OutlineDrawing::Item> &items = session.drawing().items;
    for (const OutlineDrawing::Item &item : items) {
        for (const OutlineDrawing::Item &other : items) {
            const auto named = [&controls](const OutlineDrawing::Item &each) {
                const QObject *object = controls.at(each.control).object;
                return dynamic_cast<const EventSource *>(object) && !qobject_cast<const TImage *>(object) && !each.isForm;
            };
            QVERIFY2(&item == &other || !named(item) || !named(other) || !item.place.intersects(other.place),
                     qPrintable(item.name + u' ' + other.name));
        }
    }
    // The buttons, the bar, the field and its box, the text and the nineteen pictures.
    QVERIFY2(placed >= 19 + 5, qPrintable(QString::number(placed)));
}

void EventViewTest::floodIsCountedExactlyAndTheLogCapped_data()
{
    QTest::addColumn<bool>("alternating");
    QTest::addColumn<quint64>("lines");
    QTest::addColumn<QString>("dropped");
    // Each call its own line where the clicks alternate; the same click over and over,
    // one line for all of them.
    const QString before = QStringLiteral("Vor Beginn der Aufzeichnung: 1 Ereignis (Nr. 1)");
    QTest::newRow("two images in turn") << true << quint64(10000) << before + QStringLiteral("; … 90.000 ältere verworfen");
    QTest::newRow("one image again and again") << false << quint64(1) << before;
}

void EventViewTest::floodIsCountedExactlyAndTheLogCapped()
{
    QFETCH(bool, alternating);
    QFETCH(quint64, lines);
    QFETCH(QString, dropped);
    EventSession session(*game);
    EventLogModel log(session.recorder(), session.words());
    log.showUpTo(session.refresh().end);
    const int before = log.rowCount();
    // In the phase Ready a click on a target runs its handler and changes nothing.
    for (int call = 0; call < 100000; ++call)
        (alternating && call % 2 ? game->Image2 : game->Image1)->click();
    const EventRecorder::Batch batch = session.refresh();
    log.showUpTo(batch.end);
    // The list shows the lines kept, the older ones gone from it too.
    QCOMPARE(quint64(log.rowCount()), alternating ? lines : lines + before);
    QCOMPARE(log.index(log.rowCount() - 1).data().toString(), session.words().logLine(session.recorder().entry(batch.end - 1)));

    QCOMPARE(session.cell(1, EventSession::Count), alternating ? QStringLiteral("50.000") : QStringLiteral("100.000"));
    QCOMPARE(session.cell(2, EventSession::Count), alternating ? QStringLiteral("50.000") : QStringLiteral("0"));
    QCOMPARE(batch.end - batch.first, lines);
    QCOMPARE(session.dropped(), dropped);
    const EventRecorder::Entry &last = session.recorder().entry(batch.end - 1);
    QCOMPARE(last.repeat, alternating ? 1u : 100000u);
    QCOMPARE(session.words().logLine(last).section(QStringLiteral("  "), 4, 4),
             alternating ? QStringLiteral("Image2Click") : QStringLiteral("Image1Click ×100.000"));
    // Numbered since the start, the form's creation the first.
    QCOMPARE(last.number, alternating ? quint64(100001) : quint64(2));
}

void EventViewTest::shownLinesStayAsTheyWere_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("alternating");
    QTest::addColumn<bool>("mayBlank");
    // The same event again after a reading starts a line of its own.
    QTest::newRow("the same event again") << 3 << 2 << false << false;
    // A full log overwrites its oldest entries, which the list shows until its next update.
    QTest::newRow("a full log going on") << 12000 << 100 << true << false;
    // Faster than any game: the list may blank a line about to go, never reword it.
    QTest::newRow("a full log flooded") << 12000 << 30000 << true << true;
}

void EventViewTest::shownLinesStayAsTheyWere()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, alternating);
    QFETCH(bool, mayBlank);
    EventSession session(*game);
    EventLogModel log(session.recorder(), session.words());
    const auto clicks = [this, alternating](int count) {
        for (int call = 0; call < count; ++call)
            (alternating && call % 2 ? game->Image2 : game->Image1)->click();
    };
    clicks(before);
    log.showUpTo(session.refresh().end);
    const QString first = log.index(0).data().toString();
    const QString last = log.index(log.rowCount() - 1).data().toString();
    QVERIFY(!first.isEmpty() && !last.isEmpty());
    // Read, as the view reads four times a second, with the list brought up to date at
    // every other reading only.
    clicks(after);
    session.refresh();
    for (const auto &[row, shown] : {std::pair{0, first}, std::pair{log.rowCount() - 1, last}}) {
        const QVariant now = log.index(row).data();
        if (!(mayBlank && !now.isValid()))
            QCOMPARE(now.toString(), shown);
    }
}

void EventViewTest::rateIsTheLastSecondsCalls_data()
{
    QTest::addColumn<QList<int>>("clicks");
    // Refreshes a millisecond apart after each reading, as a row chosen or a button
    // pressed makes them.
    QTest::addColumn<int>("between");
    QTest::addColumn<QStringList>("rates");
    // Clicks before each of the readings, a quarter of a second apart, and the rate read
    // from the fifth on, when a whole second lies behind.
    QTest::newRow("steady") << QList<int>{0, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40} << 0
                            << QStringList{"160", "160", "160", "160", "160", "160", "160", "160"};
    QTest::newRow("a burst, then quiet") << QList<int>{0, 100, 0, 0, 0, 0, 0, 0, 0} << 0
                                         << QStringList{"100", "0", "0", "0", "0"};
    QTest::newRow("slowing down") << QList<int>{0, 80, 80, 80, 80, 20, 20, 20, 20} << 0
                                  << QStringList{"320", "260", "200", "140", "80"};
    QTest::newRow("a burst, then quick refreshes") << QList<int>{0, 100, 0, 0, 0, 0, 0} << 6
                                                   << QStringList{"100", "0", "0"};
    QTest::newRow("steady, quick refreshes") << QList<int>{0, 40, 40, 40, 40, 40, 40, 40} << 6
                                             << QStringList{"160", "160", "160", "160"};
}

void EventViewTest::rateIsTheLastSecondsCalls()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, between);
    QFETCH(QStringList, rates);
    EventSession session(*game);
    constexpr qint64 quarter = EventSession::refreshMilliseconds * qint64(1000000);
    const qint64 start = EventRecorder::sinceStart() + quarter;
    QStringList read;
    for (int reading = 0; reading < clicks.size(); ++reading) {
        for (int call = 0; call < clicks.at(reading); ++call)
            game->Image1->click();
        session.refresh(start + reading * quarter);
        if (reading >= 4)
            read.append(session.cell(1, EventSession::Rate));
        for (int refresh = 1; refresh <= between; ++refresh)
            session.refresh(start + reading * quarter + refresh * qint64(1000000));
    }
    QCOMPARE(read, rates);
}

void EventViewTest::logIsSavedAsCsv()
{
    EventWindow view(*game);
    clickOn(*game, game->Button1);
    clickOn(*game, game->Button2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ereignisse.csv"));
    view.refresh();
    QCOMPARE(view.saveLog(path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // UTF-8, as its byte-order mark tells a spreadsheet.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("Nr.;Zeit (s);Quelle;Ereignis;Ereignisbehandler;Anzahl;Wirkung"));
    // The form's creation, before the view opened, counted as the log's first line is.
    QCOMPARE(lines.at(1), QStringLiteral("1;;;;;1;vor Beginn der Aufzeichnung"));
    QVERIFY2(lines.at(2).startsWith(QStringLiteral("2;")), qPrintable(lines.at(2)));
    // In seconds since the start, to the millisecond, with a decimal comma.
    const EventRecorder &recorder = view.session().recorder();
    const qint64 started = recorder.entry(recorder.written() - 2).started;
    QCOMPARE(lines.at(2).section(u';', 1, 1), QString::number(double(started) / 1e9, 'f', 3).replace(u'.', u','));
    QVERIFY2(lines.at(2).endsWith(QStringLiteral(";Button1;OnClick;Button1Click;1;Button1 gesperrt, Button2 freigegeben, Timer1 an")),
             qPrintable(lines.at(2)));
    QVERIFY2(lines.at(3).endsWith(QStringLiteral(";Button2Click;1;BitBtn1 freigegeben, Timer1 aus")), qPrintable(lines.at(3)));
    QCOMPARE(view.saveLog(folder.filePath(QStringLiteral("kein/Ordner.csv"))).isEmpty(), false);

    // A plain reader of CSV reads the same fields.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed: the file was not read by a plain CSV reader");
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, sys\n"
                                         "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=';'))\n"
                                         "print(len(rows), len(rows[2]), rows[0][4], rows[2][6], sep='|')"),
                          path});
    QVERIFY(reader.waitForFinished(eventWait));
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
             QStringLiteral("4|7|Ereignisbehandler|Button1 gesperrt, Button2 freigegeben, Timer1 an"));
}

void EventViewTest::eventsBeforeTheViewAreAccountedFor_data()
{
    // Whether a view was open and closed before, while the game was started, and what
    // the new one says of the events before it.
    QTest::addColumn<bool>("openedBefore");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("startLatest");
    QTest::addColumn<QString>("firstNumber");
    QTest::newRow("the first view") << false << "Vor Beginn der Aufzeichnung: 1 Ereignis (Nr. 1)" << "–" << "2";
    QTest::newRow("opened again") << true << "Vor Beginn der Aufzeichnung: 2 Ereignisse (Nr. 1–2)"
                                  << "vor Beginn der Aufzeichnung" << "3";
}

void EventViewTest::eventsBeforeTheViewAreAccountedFor()
{
    QFETCH(bool, openedBefore);
    QFETCH(QString, before);
    QFETCH(QString, startLatest);
    QFETCH(QString, firstNumber);
    if (openedBefore) {
        EventSession first(*game);
        clickOn(*game, game->Button1);
        first.refresh();
        first.close();
    }
    EventSession session(*game);
    QCOMPARE(session.dropped(), before);
    QCOMPARE(session.cell(0, EventSession::Latest), QStringLiteral("vor Beginn der Aufzeichnung"));
    const int start = rowOf(session, QStringLiteral("Button1Click"));
    QCOMPARE(session.cell(start, EventSession::Latest), startLatest);
    QCOMPARE(session.cell(start, EventSession::Count), openedBefore ? QStringLiteral("1") : QStringLiteral("0"));
    act("Huhn 7");
    const EventRecorder::Batch batch = session.refresh();
    QCOMPARE(batch.end - batch.first, quint64(1));
    QCOMPARE(session.words().logLine(session.recorder().entry(batch.first)).section(u' ', 0, 0), firstNumber);
    QVERIFY(session.csv().contains(QStringLiteral("\n1;;;;;%1;vor Beginn der Aufzeichnung\n").arg(firstNumber.toInt() - 1).toUtf8()));
}

int EventViewTest::rowOf(const EventSession &session, const QString &handler)
{
    for (int row = 0; row < session.rowCount(); ++row) {
        if (session.cell(row, EventSession::Handler) == handler)
            return row;
    }
    qFatal("no row of \"%s\"", qPrintable(handler));
}

QStringList EventViewTest::litLines(const EventSession &session)
{
    QStringList lines;
    for (const int line : session.changedLines())
        lines.append(session.code().lines.at(line).text.trimmed());
    return lines;
}

void EventViewTest::codeOfTheEventJustRunLightsWhatChanged_data()
{
    QTest::addColumn<QStringList>("actions");
    // Milliseconds after the last action when the view is refreshed.
    QTest::addColumn<int>("later");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("glosses");
    const QString start = "Zuletzt ausgeführt: Button1 – „... und Los geht's!!!“ – OnClick – Button1Click";
    const QStringList startLit{"Button1->setEnabled(false);", "Button2->setEnabled(true);", "Timer1->setEnabled(true);"};
    const QStringList startGlosses{"Knopf „... und Los geht's!!!“ wird gesperrt", "Knopf „OK - fertsch!!!“ wird freigegeben",
                                   "Zeitgeber Timer1 wird eingeschaltet"};
    QTest::newRow("Start") << QStringList{"Start"} << 0 << start << QStringList{"Button1Click"} << startLit << startGlosses;
    // The helper below the handler, lit where it assigned, and the call that passed it
    // the chicken.
    QTest::newRow("a hit") << QStringList{"Start", "Huhn 7"} << 0 << "Zuletzt ausgeführt: Image7 – Huhn 7 – OnClick – Image7Click"
                           << QStringList{"Image7Click", "hit"}
                           << QStringList{"hit(*this, Image7);", "target->setVisible(false);", "++HitCount;",
                                          "form.Edit1->setText(QString::number(HitCount));"}
                           << QStringList{"Huhn 7 wird versteckt", "Huhn 7 wird versteckt", "HitCount wird 1", "Trefferzahl wird 1"};
    QTest::newRow("a click before Start") << QStringList{"Huhn 7"} << 0 << "Zuletzt ausgeführt: Image7 – Huhn 7 – OnClick – Image7Click"
                                          << QStringList{"Image7Click", "hit"} << QStringList() << QStringList();
    QStringList jumps, jumped;
    for (int image = 1; image <= 18; ++image) {
        jumps.append(QStringLiteral("scatter(Image%1);").arg(image));
        jumped.append(QStringLiteral("Huhn %1 wird versetzt").arg(image));
    }
    jumps << "target->setLeft(Random(680) + 10);" << "target->setTop(Random(490) + 10);";
    jumped << "18 Hühner werden versetzt" << "18 Hühner werden versetzt";
    // The player's click stays on show for a while, whatever ticks meanwhile.
    QTest::newRow("a tick soon after Start") << QStringList{"Start", "Tick"} << 0 << start << QStringList{"Button1Click"}
                                             << startLit << startGlosses;
    QTest::newRow("a tick") << QStringList{"Start", "Tick"} << EventSession::playerShownMilliseconds
                            << "Zuletzt ausgeführt: Timer1 – OnTimer – Timer1Timer" << QStringList{"Timer1Timer", "scatter"}
                            << jumps << jumped;
    QTest::newRow("the speed bar") << QStringList{"Speed 1"} << 0
                                   << "Zuletzt ausgeführt: ScrollBar1 – Hühner-Geschwindigkeit – OnChange – ScrollBar1Change"
                                   << QStringList{"ScrollBar1Change"}
                                   << QStringList{"Timer1->setInterval(ScrollBar1->position());"}
                                   << QStringList{"Zeitgeber Timer1 tickt alle 1 ms"};
    QTest::newRow("Stop") << QStringList{"Start", "Stop"} << 0 << "Zuletzt ausgeführt: Button2 – „OK - fertsch!!!“ – OnClick – Button2Click"
                          << QStringList{"Button2Click"}
                          << QStringList{"BitBtn1->setEnabled(true);", "Timer1->setEnabled(false);"}
                          << QStringList{"Knopf „Wiederholen“ wird freigegeben", "Zeitgeber Timer1 wird ausgeschaltet"};
}

void EventViewTest::codeOfTheEventJustRunLightsWhatChanged()
{
    QFETCH(QStringList, actions);
    QFETCH(int, later);
    QFETCH(QString, title);
    QFETCH(QStringList, functions);
    QFETCH(QStringList, lit);
    QFETCH(QStringList, glosses);
    // Draws in which no chicken lands where it stood, across or down.
    RandSeed(1);
    EventSession session(*game);
    for (const QString &action : actions)
        act(action);
    session.refresh(EventRecorder::sinceStart() + later * qint64(1000000));
    QCOMPARE(session.codeTitle(), title);
    QCOMPARE(session.code().functions, functions);
    // The program's own source, as built: the handler's definition first, below the
    // comments that explain it.
    int head = session.code().parts.first();
    while (session.code().lines.at(head).text.startsWith(u"//"))
        ++head;
    QCOMPARE(session.code().lines.at(head).text, QStringLiteral("void TForm1::%1(QObject *)").arg(functions.first()));
    QVERIFY(session.takeCodeChange());
    QCOMPARE(litLines(session), lit);
    QCOMPARE(session.changedLineGlosses(), glosses);
}

void EventViewTest::codeWhileHeldIsTheNextThenTheOneStepped()
{
    EventSession session(*game);
    startAtFullSpeed();
    EventRecorder &recorder = session.recorder();
    session.hold();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.nextWaiting(), 23, eventWait);
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Als Nächstes: Timer1 – OnTimer – Timer1Timer"));
    QCOMPARE(session.code().functions, (QStringList{"Timer1Timer", "scatter"}));
    QCOMPARE(session.changedLines(), QList<int>());
    // A click waits behind the tick, and is shown next once the tick has run.
    game->Image18->click();
    const int click = rowOf(session, QStringLiteral("Image18Click"));
    QCOMPARE(session.waitingBindings(), (QList<int>{23, click}));
    session.step();
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Als Nächstes: Image18 – Huhn 18 – OnClick – Image18Click"));
    QCOMPARE(session.waitingBindings().value(0), click);
    session.step();
    session.refresh();
    // Nothing waits until the next tick falls due: what ran is shown, lit.
    if (session.waitingBindings().isEmpty()) {
        QCOMPARE(session.codeTitle(), QStringLiteral("Zuletzt ausgeführt: Image18 – Huhn 18 – OnClick – Image18Click"));
        QCOMPARE(session.changedLines().size(), 4);
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder.nextWaiting(), 23, eventWait);
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Als Nächstes: Timer1 – OnTimer – Timer1Timer"));
    // Nothing new since: the faces redraw nothing.
    QVERIFY(session.takeCodeChange());
    session.refresh();
    QVERIFY(!session.takeCodeChange());
}

void EventViewTest::codeOfTheSelectedRowIsShown()
{
    EventSession session(*game);
    enterPhase(QStringLiteral("running"));
    game->Image7->click();
    clickOn(*game, game->Button2);
    session.refresh();
    session.select(rowOf(session, QStringLiteral("Image7Click")));
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Ausgewählt: Image7 – Huhn 7 – OnClick – Image7Click"));
    QCOMPARE(litLines(session).value(0), QStringLiteral("hit(*this, Image7);"));
    // The state as that call changed it, told the faces once.
    const StateTable &state = session.stateTable();
    QStringList told;
    for (const int changed : state.changedRows()) {
        if (state.isChanged(changed))
            told.append(state.cell(changed, StateTable::Name));
    }
    QCOMPARE(told, (QStringList{"Image7.Visible", "Edit1.Text", "HitCount"}));
    session.select(-1);
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Zuletzt ausgeführt: Button2 – „OK - fertsch!!!“ – OnClick – Button2Click"));
}

void EventViewTest::chosenRowIsShownUntilThePlayerActs_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("stillChosen");
    QTest::newRow("a tick") << "Tick" << true;
    QTest::newRow("a click") << "Huhn 7" << false;
    QTest::newRow("Anhalten") << "Anhalten" << false;
    QTest::newRow("Einzelschritt") << "Einzelschritt" << false;
    QTest::newRow("Weiter") << "Weiter" << false;
}

void EventViewTest::chosenRowIsShownUntilThePlayerActs()
{
    QFETCH(QString, action);
    QFETCH(bool, stillChosen);
    EventSession session(*game);
    startAtFullSpeed();
    if (action == u"Weiter")
        session.hold();
    session.refresh();
    session.select(0);
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Ausgewählt: Form1 – OnCreate – FormCreate"));
    press(session, action);
    session.refresh();
    QCOMPARE(session.codeTitle().startsWith(u"Ausgewählt"), stillChosen);
}

void EventViewTest::codeOfAFormBuiltWithoutItSaysSo()
{
    // The tests' own form, whose unit the program does not hold.
    std::unique_ptr<FixtureForm> form = createForm<FixtureForm>();
    EventSession session(*form);
    session.select(1);
    session.refresh();
    QCOMPARE(session.code().lines.size(), 1);
    QCOMPARE(session.code().lines.first().text,
             QStringLiteral("// Zu %1 enthält das Programm keinen Quelltext.").arg(session.cell(1, EventSession::Handler)));
}

void EventViewTest::listingKeepsTheCommentsAboveEachFunction()
{
    QFile file(QStringLiteral(":/sources/TForm1.cpp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList unit = QString::fromUtf8(file.readAll()).split(u'\n');
    EventSession session(*game);
    session.select(rowOf(session, QStringLiteral("Image7Click")));
    session.refresh();
    const HandlerCode::Listing &listing = session.code();
    QCOMPARE(listing.functions, (QStringList{"Image7Click", "hit"}));
    for (int part = 0; part < listing.parts.size(); ++part) {
        // The part's lines are the unit's, from the comments right above the definition.
        const HandlerCode::Line &first = listing.lines.at(listing.parts.at(part));
        int line = first.number - 1;
        QVERIFY(line == 0 || !unit.at(line - 1).startsWith(u"//"));
        while (unit.at(line).startsWith(u"//"))
            ++line;
        QVERIFY2(unit.at(line).contains(listing.functions.at(part) + u'('), qPrintable(unit.at(line)));
    }
    // The helper that counts a hit is explained above it.
    const HandlerCode::Line &helper = listing.lines.at(listing.parts.at(1));
    QVERIFY2(helper.text.startsWith(u"//"), qPrintable(helper.text));
}

void EventViewTest::controlsAreNamedAsTheClassSeesThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("title");
    QTest::newRow("a button") << "Button1" << "Button1 – „... und Los geht's!!!“";
    QTest::newRow("a chicken") << "Image7" << "Image7 – Huhn 7";
    QTest::newRow("a labelled box") << "Edit1" << "Edit1 – Trefferzahl";
    QTest::newRow("a caption with its accelerator") << "BitBtn2" << "BitBtn2 – „Schließen“";
    QTest::newRow("a timer") << "Timer1" << "Timer1";
}

void EventViewTest::controlsAreNamedAsTheClassSeesThem()
{
    QFETCH(QString, control);
    QFETCH(QString, title);
    EventSession session(*game);
    const QList<LayoutOutline::Control> &controls = session.outline().controls();
    const auto found = std::find_if(controls.cbegin(), controls.cend(),
                                    [&control](const LayoutOutline::Control &each) { return each.name == control; });
    QVERIFY(found != controls.cend());
    QCOMPARE(session.words().controlTitle(int(found - controls.cbegin())), title);
    // The row of the button that closes the window shows, chosen, what its click does.
    session.select(session.rowCount() - 1);
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Ausgewählt: BitBtn2 – „Schließen“ – OnClick"));
    QCOMPARE(session.code().lines.size(), 1);
    session.select(-1);
    session.refresh();
    QCOMPARE(session.codeTitle(), QStringLiteral("Noch kein Ereignis."));
}

void EventViewTest::litLinesFollowTheLatestCallOfTheSameHandler()
{
    EventSession session(*game);
    act("Huhn 7");
    session.refresh();
    QCOMPARE(litLines(session), QStringList());
    // The same handler again, now that a game is on: its lines are lit anew.
    act("Start");
    act("Huhn 7");
    session.select(rowOf(session, QStringLiteral("Image7Click")));
    session.refresh();
    QCOMPARE(litLines(session).size(), 4);
    QVERIFY(session.takeCodeChange());
}

void EventViewTest::aMoveDownLightsOnlyTheLineThatMovesDown()
{
    const EventSession session(*game);
    const ControlState state(session.outline());
    const HandlerCode code(session.outline(), state);
    ControlState::Values first{};
    state.read(first);
    assign("Image7.Top=99");
    ControlState::Values second{};
    state.read(second);
    Effect effect;
    state.compare(first, second, effect);
    const HandlerCode::Listing listing = code.listing(QStringLiteral("Timer1Timer"));
    QStringList lit;
    for (const HandlerCode::LitLine &line : code.changedLines(listing, effect))
        lit.append(listing.lines.at(line.line).text.trimmed());
    QCOMPARE(lit, (QStringList{"scatter(Image7);", "target->setTop(Random(490) + 10);"}));
}

void EventViewTest::stateShowsEveryValueAndWhatTheEventChanged_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("Start") << QStringList{"Start"}
                           << QStringList{"Button1.Enabled false (nein) true (ja) → false (nein)",
                                          "Button2.Enabled true (ja) false (nein) → true (ja)",
                                          "Timer1.Enabled true (ja) false (nein) → true (ja)"};
    QTest::newRow("a hit") << QStringList{"Start", "Huhn 7"}
                           << QStringList{"Image7.Visible false (nein) true (ja) → false (nein)", "Edit1.Text \"1\" \"0\" → \"1\"",
                                          "HitCount 1 0 → 1"};
    QTest::newRow("a tick") << QStringList{"Start", "Tick", "später"} << QStringList{"Positionen der Bilder 19 Bilder 18 Hühner versetzt"};
    QTest::newRow("the speed bar") << QStringList{"Speed 1"} << QStringList{"Timer1.Interval 1 1000 → 1"};
    // A call shown after later ones changed some of its values again marks only those
    // that are still as it left them.
    QTest::newRow("Start chosen after Stop") << QStringList{"Start", "Stop", "Start gewählt"}
                                             << QStringList{"Button1.Enabled false (nein) true (ja) → false (nein)",
                                                            "Button2.Enabled true (ja) false (nein) → true (ja)"};
}

void EventViewTest::stateShowsEveryValueAndWhatTheEventChanged()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, changed);
    EventSession session(*game);
    const StateTable &state = session.stateTable();
    QStringList names;
    for (int row = 0; row < state.rowCount(); ++row)
        names.append(state.cell(row, StateTable::Name));
    QStringList expected{"Positionen der Bilder"};
    for (int image = 1; image <= 18; ++image)
        expected.append(QStringLiteral("Image%1.Visible").arg(image));
    expected << "Image19.Visible" << "BitBtn1.Enabled" << "BitBtn2.Enabled" << "Button1.Enabled" << "Button2.Enabled"
             << "Timer1.Enabled" << "Timer1.Interval" << "ScrollBar1.Position" << "Edit1.Text" << "Timer19.Enabled"
             << "Timer19.Interval" << "HitCount";
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);

    qint64 later = 0;
    for (const QString &action : actions) {
        // After the player's own event has been on show; or Start's row chosen.
        if (action == u"später") {
            later = EventSession::playerShownMilliseconds * qint64(1000000);
        } else if (action == u"Start gewählt") {
            session.refresh();
            session.select(rowOf(session, QStringLiteral("Button1Click")));
        } else {
            act(action);
        }
    }
    session.refresh(EventRecorder::sinceStart() + later);
    QStringList marked;
    for (int row = 0; row < state.rowCount(); ++row) {
        if (state.isChanged(row))
            marked.append(QStringLiteral("%1 %2 %3").arg(state.cell(row, StateTable::Name), state.cell(row, StateTable::Value),
                                                         state.cell(row, StateTable::Change)));
    }
    QCOMPARE(marked, changed);
    QVERIFY(state.places().startsWith(QStringLiteral("Image1 (")));
}

void EventViewTest::startAtFullSpeed()
{
    game->ScrollBar1->setFocus();
    QTest::keyClick(game->ScrollBar1, Qt::Key_Home);
    clickOn(*game, game->Button1);
}

quint64 EventViewTest::calls(const EventSession &session) const
{
    quint64 all = 0;
    for (const LayoutOutline::Binding &binding : session.outline().bindings()) {
        const auto *source = dynamic_cast<const EventSource *>(session.outline().controls().at(binding.control).object);
        all += source->callCount(binding.eventIndex);
    }
    return all;
}

void EventViewTest::holdingStopsEveryHandlerUntilSteppedOrResumed()
{
    EventSession session(*game);
    startAtFullSpeed();
    EventRecorder &recorder = session.recorder();
    const quint64 started = calls(session);
    QTRY_VERIFY_WITH_TIMEOUT(calls(session) > started + 10, eventWait);

    recorder.hold();
    session.refresh();
    const quint64 held = calls(session);
    const QList<QPoint> heldPlaces = places();
    QTest::qWait(2000);
    QCOMPARE(calls(session), held);
    QCOMPARE(places(), heldPlaces);
    QVERIFY(game->Timer1->isEnabled());
    QCOMPARE(session.status(), QStringLiteral("Angehalten. Nächstes Ereignis: Timer1 – OnTimer – Timer1Timer"));

    for (quint64 step = 1; step <= 3; ++step) {
        recorder.step();
        QTRY_COMPARE_WITH_TIMEOUT(calls(session), held + step, eventWait);
        QTest::qWait(50);
        QCOMPARE(calls(session), held + step);
    }
    // Each step has a line of its own.
    const EventRecorder::Batch steps = session.refresh();
    QCOMPARE(steps.end - steps.first, quint64(3));
    QCOMPARE(recorder.entry(steps.end - 1).repeat, 1u);
    QVERIFY(places() != heldPlaces);

    recorder.resume();
    QTRY_VERIFY_WITH_TIMEOUT(calls(session) > held + 10, eventWait);
    QCOMPARE(session.status(), QStringLiteral("Läuft."));
}

void EventViewTest::heldEventsRunInTheirOrder_data()
{
    QTest::addColumn<QString>("goOn");
    QTest::newRow("Weiter") << "resume";
    QTest::newRow("Einzelschritt") << "step";
    QTest::newRow("the view closed") << "close";
}

void EventViewTest::heldEventsRunInTheirOrder()
{
    QFETCH(QString, goOn);
    // Closed, the view deletes itself later.
    std::unique_ptr<EventWindow> view(new EventWindow(*game));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    EventRecorder &recorder = view->session().recorder();
    recorder.hold();
    const quint64 before = recorder.written();
    // In the phase Ready a chicken's click changes nothing, and each chicken has a row.
    const QList<TImage *> clicked{game->Image3, game->Image1, game->Image2, game->Image3};
    for (TImage *target : clicked)
        target->click();
    QCOMPARE(recorder.written(), before);
    if (goOn == QLatin1String("resume")) {
        recorder.resume();
    } else if (goOn == QLatin1String("step")) {
        for (int step = 0; step < clicked.size(); ++step)
            recorder.step();
    } else {
        view->close();
    }
    QStringList ran, expected;
    for (quint64 index = before; index < recorder.written(); ++index)
        ran.append(view->session().words().binding(recorder.entry(index).binding));
    for (const TImage *target : clicked)
        expected.append(QStringLiteral("%1 – OnClick – %1Click").arg(target->objectName()));
    QCOMPARE(ran, expected);
}

void EventViewTest::waitingClickRunsBeforeTheNextTick()
{
    EventSession session(*game);
    startAtFullSpeed();
    EventRecorder &recorder = session.recorder();
    recorder.hold();
    // A tick waits; the ticks that fall due after it wait as that one, so the click
    // waits behind it alone, and the step after the tick's runs the click.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.nextWaiting(), 23, eventWait);
    clickAt(*game, pointOf(*game, game->Image18));
    QCOMPARE(int(HitCount), 0);
    recorder.step();
    QCOMPARE(int(HitCount), 0);
    QTest::qWait(20);
    recorder.step();
    QCOMPARE(int(HitCount), 1);
    QCOMPARE(game->Image18->isVisible(), false);
    session.refresh();
    const EventRecorder::Entry &latest = recorder.entry(recorder.written() - 1);
    QCOMPARE(session.words().logLine(latest).section(QStringLiteral("  "), 2, 5),
             QStringLiteral("Image18  OnClick  Image18Click  Huhn 18 versteckt, Trefferzahl 0 → 1"));

    // A second click on a chicken, made before the first ran, would count it twice: a
    // hidden chicken takes no click, so the second is dropped when its turn comes.
    // (With Huhn 18 hidden, Huhn 17 lies above every other.)
    clickAt(*game, pointOf(*game, game->Image17));
    clickAt(*game, pointOf(*game, game->Image17));
    recorder.resume();
    QCOMPARE(int(HitCount), 2);
    QCOMPARE(game->Edit1->text(), QStringLiteral("2"));
}

void EventViewTest::tickOfATimerTurnedOffWhileHeldIsDropped()
{
    EventSession session(*game);
    startAtFullSpeed();
    EventRecorder &recorder = session.recorder();
    recorder.hold();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.nextWaiting(), 23, eventWait);
    const quint64 ticks = game->Timer1->callCount(QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex());
    const QList<QPoint> heldPlaces = places();
    // As a handler run meanwhile would, in a game stepped through its events.
    game->Timer1->setEnabled(false);
    QCOMPARE(recorder.nextWaiting(), -1);
    recorder.resume();
    QCOMPARE(game->Timer1->callCount(QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex()), ticks);
    QCOMPARE(places(), heldPlaces);
}

void EventViewTest::stepPassesOverADroppedClick()
{
    EventSession session(*game);
    act("Start");
    session.hold();
    // Two clicks on one chicken: the first hides it, so the second is dropped, and the
    // step that came to it runs the next event instead, a click on another.
    act("Huhn 7");
    act("Huhn 7");
    session.step();
    QCOMPARE(int(HitCount), 1);
    session.step();
    QCOMPARE(session.waitingBindings(), QList<int>());
    game->Image8->click();
    QCOMPARE(int(HitCount), 2);
    QVERIFY(session.recorder().isHeld());
}

void EventViewTest::heldBarMovesRunAsTheyWereMade_data()
{
    // How the game goes on after three moves of the speed bar, each a step less, and the
    // log's lines then.
    QTest::addColumn<QString>("goOn");
    QTest::addColumn<QStringList>("lines");
    const QStringList apart{"ScrollBar1Change: Intervall 1000 → 499 ms", "ScrollBar1Change: Intervall 499 → 498 ms",
                            "ScrollBar1Change: Intervall 498 → 497 ms"};
    // Run between two readings, they share a line, which says what they did together.
    const QStringList together{"ScrollBar1Change ×3: Intervall 1000 → 497 ms"};
    QTest::newRow("live") << QString() << together;
    QTest::newRow("Einzelschritt") << "Einzelschritt" << apart;
    QTest::newRow("Weiter") << "Weiter" << together;
}

void EventViewTest::heldBarMovesRunAsTheyWereMade()
{
    QFETCH(QString, goOn);
    QFETCH(QStringList, lines);
    EventSession session(*game);
    EventRecorder &recorder = session.recorder();
    session.refresh();
    if (!goOn.isEmpty())
        session.hold();
    game->ScrollBar1->setFocus();
    for (int move = 0; move < 3; ++move)
        QTest::keyClick(game->ScrollBar1, Qt::Key_Up);
    QCOMPARE(game->ScrollBar1->position(), 497);
    for (int move = 0; move < 3 && goOn == u"Einzelschritt"; ++move)
        press(session, goOn);
    if (goOn == u"Weiter")
        press(session, goOn);
    QStringList logged;
    const EventRecorder::Batch batch = session.refresh();
    for (quint64 index = batch.first; index < batch.end; ++index) {
        const EventRecorder::Entry &entry = recorder.entry(index);
        logged.append(session.words().logLine(entry).section(QStringLiteral("  "), 4));
    }
    QCOMPARE(logged.join(u'|').replace(QStringLiteral("  "), QStringLiteral(": ")), lines.join(u'|'));
    QCOMPARE(game->ScrollBar1->position(), 497);
    QCOMPARE(game->Timer1->interval(), 497);
}

void EventViewTest::press(EventSession &session, const QString &action)
{
    if (action == u"Anhalten")
        session.hold();
    else if (action == u"Weiter")
        session.resume();
    else if (action == u"Einzelschritt")
        session.step();
    else if (action == u"Schließen")
        session.close();
    else
        act(action);
}

void EventViewTest::screenReaderIsToldWhatThePlayerDid_data()
{
    // What is done, and "Vorlesen N": the view refreshed and the screen reader's
    // announcement taken N milliseconds after the first; each announcement's lines
    // joined by " | ".
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("told");
    const QString start = "Button1 – OnClick – Button1Click: Button1 gesperrt, Button2 freigegeben, Timer1 an";
    const QString stop = "Button2 – OnClick – Button2Click: BitBtn1 freigegeben, Timer1 aus";
    QTest::newRow("a click") << QStringList{"Start", "Vorlesen 0"} << QStringList{start};
    QTest::newRow("never a tick") << QStringList{"Speed 1", "Start", "Tick", "Tick", "Vorlesen 0"}
                                  << QStringList{"ScrollBar1 – OnChange – ScrollBar1Change: Intervall 1000 → 1 ms | " + start};
    QTest::newRow("a click, then held at once") << QStringList{"Start", "Vorlesen 0", "Stop", "Anhalten", "Vorlesen 1000"}
                                                << QStringList{start, stop + " | Angehalten."};
    QTest::newRow("a held click stepped") << QStringList{"Anhalten", "Huhn 7", "Einzelschritt", "Weiter", "Vorlesen 0"}
                                          << QStringList{"Angehalten. | Einzelschritt: Image7 – OnClick – Image7Click: keine Änderung | Weiter."};
    QTest::newRow("a second's pause") << QStringList{"Start", "Vorlesen 0", "Stop", "Vorlesen 999", "Vorlesen 1000"}
                                      << QStringList{start, QString(), stop};
    QTest::newRow("the latest five") << QStringList{"Anhalten", "Weiter", "Anhalten", "Weiter", "Anhalten", "Weiter", "Vorlesen 0"}
                                     << QStringList{"Weiter. | Angehalten. | Weiter. | Angehalten. | Weiter."};
    QTest::newRow("nothing after closing") << QStringList{"Start", "Anhalten", "Schließen", "Vorlesen 0"} << QStringList{QString()};
}

void EventViewTest::screenReaderIsToldWhatThePlayerDid()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, told);
    EventSession session(*game);
    const qint64 first = EventRecorder::sinceStart();
    QStringList heard;
    for (const QString &action : actions) {
        if (action.startsWith(u"Vorlesen ")) {
            session.refresh();
            heard.append(session.takeAnnouncements(first + action.section(u' ', 1).toLongLong() * 1000000).join(" | "));
        } else {
            press(session, action);
        }
    }
    QCOMPARE(heard, told);
}

void EventViewTest::lightIsHeldThenFades_data()
{
    // Milliseconds after the look that saw a chicken's click, the light's level then and
    // when it changes next without another event.
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("next");
    QTest::newRow("seen") << 0 << OutlineDrawing::levels << OutlineDrawing::holdMilliseconds;
    QTest::newRow("still held") << OutlineDrawing::holdMilliseconds - 1 << OutlineDrawing::levels << 1;
    QTest::newRow("a step down") << OutlineDrawing::holdMilliseconds + 75 << OutlineDrawing::levels - 1 << 0;
    QTest::newRow("nearly out") << OutlineDrawing::holdMilliseconds + OutlineDrawing::fadeMilliseconds - 1 << 1 << 0;
    QTest::newRow("out") << OutlineDrawing::holdMilliseconds + OutlineDrawing::fadeMilliseconds << 0 << -1;
}

void EventViewTest::lightIsHeldThenFades()
{
    QFETCH(int, after);
    QFETCH(int, level);
    QFETCH(int, next);
    game->Image9->click();
    EventSession session(*game);
    OutlineLights &lights = session.lights();
    const qint64 seen = EventRecorder::sinceStart();
    // What was raised before the view opened lights nothing.
    QVERIFY(lights.advance(seen).isEmpty());
    QCOMPARE(lights.latest(), QStringLiteral("–"));
    game->Image9->click();
    int item = 0;
    while (session.drawing().items.at(item).name != QLatin1String("Image9"))
        ++item;
    QCOMPARE(lights.advance(seen), QList<int>{item});
    QCOMPARE(lights.level(item), OutlineDrawing::levels);
    QCOMPARE(lights.latest(), QStringLiteral("Image9 – Huhn 9"));
    QCOMPARE(lights.advance(seen + after * qint64(1000000)).contains(item), level != OutlineDrawing::levels);
    QCOMPARE(lights.level(item), level);
    QCOMPARE(lights.nextChange(), next);
}

void EventViewTest::nextLookIsDueWhenTheFirstLightFades()
{
    EventSession session(*game);
    OutlineLights &lights = session.lights();
    const qint64 seen = EventRecorder::sinceStart();
    constexpr qint64 later = 100;
    game->Image9->click();
    lights.advance(seen);
    game->Image10->click();
    QCOMPARE(lights.advance(seen + later * 1000000).size(), 1);
    // The light seen later fades later; the first one is due first.
    QCOMPARE(lights.nextChange(), int(OutlineDrawing::holdMilliseconds - later));
}

void EventViewTest::lightStaysWhileTheGameIsHeld()
{
    EventSession session(*game);
    OutlineLights &lights = session.lights();
    const qint64 seen = EventRecorder::sinceStart();
    constexpr qint64 long_ = 10'000'000'000;
    game->Image9->click();
    const QList<int> lit = lights.advance(seen);
    QCOMPARE(lit.size(), 1);
    session.hold();
    lights.advance(seen + long_);
    QCOMPARE(lights.level(lit.first()), OutlineDrawing::levels);
    QCOMPARE(lights.nextChange(), -1);
    // Once the game goes on, the light is held for its moment and fades.
    session.resume();
    lights.advance(seen + long_ + (OutlineDrawing::holdMilliseconds + 75) * qint64(1000000));
    QCOMPARE(lights.level(lit.first()), OutlineDrawing::levels - 1);
}

void EventViewTest::chickenLightsWhereItWasHit_data()
{
    // Milliseconds after the light was seen.
    QTest::addColumn<int>("after");
    QTest::newRow("lit") << 0;
    QTest::newRow("fading") << OutlineDrawing::holdMilliseconds + OutlineDrawing::fadeMilliseconds - 1;
    QTest::newRow("out") << OutlineDrawing::holdMilliseconds + OutlineDrawing::fadeMilliseconds;
}

void EventViewTest::chickenLightsWhereItWasHit()
{
    QFETCH(int, after);
    EventSession session(*game);
    OutlineLights &lights = session.lights();
    const auto shown = [this] {
        return QRectF(game->Image7->geometry().translated(game->Image7->container()->mapTo(game.get(), QPoint())));
    };
    int item = 0;
    while (session.drawing().items.at(item).name != QLatin1String("Image7"))
        ++item;
    const QRectF stored = session.drawing().items.at(item).place;
    QCOMPARE(lights.place(item), shown());
    startAtFullSpeed();
    act("Tick");
    const QRectF hit = shown();
    QVERIFY(hit != stored);
    // Until it raises an event, a chicken is drawn where the layout put it.
    lights.advance(EventRecorder::sinceStart());
    QCOMPARE(lights.place(item), stored);
    game->Image7->click();
    QCOMPARE(int(HitCount), 1);
    act("Tick");
    QVERIFY(shown() != hit);
    const qint64 seen = EventRecorder::sinceStart();
    QVERIFY(lights.advance(seen).contains(item));
    lights.advance(seen + after * qint64(1000000));
    QCOMPARE(lights.place(item), hit);
    // A control that does not move stays where the layout put it.
    int button = 0;
    while (session.drawing().items.at(button).name != QLatin1String("Button1"))
        ++button;
    QCOMPARE(lights.place(button), session.drawing().items.at(button).place);
}

void EventViewTest::outlineLightsTheControlWholeOnTheScreen_data()
{
    QTest::addColumn<QString>("control");
    // A control that raised nothing, whose box stays unlit.
    QTest::addColumn<QString>("unlit");
    // A chicken's name is wider than its box in the drawing.
    QTest::newRow("a chicken") << "Image9" << "Button2";
    QTest::newRow("a button") << "Button1" << "Image9";
}

void EventViewTest::outlineLightsTheControlWholeOnTheScreen()
{
    QFETCH(QString, control);
    QFETCH(QString, unlit);
    EventWindow view(*game);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *outline = view.findChild<OutlineWidget *>();
    QVERIFY(outline);
    LitLook look(view, *outline, control);
    connect(outline, &OutlineWidget::latestLitChanged, &look, &LitLook::lit, Qt::QueuedConnection);
    auto *raising = game->findChild<QObject *>(control);
    if (auto *target = qobject_cast<TImage *>(raising))
        target->click();
    else
        clickOn(*game, qobject_cast<QWidget *>(raising));
    QTRY_VERIFY_WITH_TIMEOUT(!look.shown.isNull(), eventWait);
    QCOMPARE(outline->latestLit().section(QStringLiteral(" – "), 0, 0), control);
    QCOMPARE(look.shown, look.drawn);
    // In the light's colour inside the box of the control that raised the event, and
    // not inside another's: a pixel far bluer than it is red, its line or its filling.
    const auto lit = [&look](const QRectF &box) {
        const qreal ratio = look.drawn.devicePixelRatio();
        const QRect inside = QRectF(box.topLeft() * ratio, box.size() * ratio).toRect().adjusted(1, 1, -1, -1);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel = look.drawn.pixelColor(x, y);
                if (pixel.blue() > pixel.red() + 40)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(lit(outline->boxOf(control)));
    QVERIFY(!outline->boxOf(unlit).isEmpty());
    QVERIFY(!lit(outline->boxOf(unlit)));
}

QWidget *EventViewTest::findTopLevel()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<EventWindow *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

QList<QPoint> EventViewTest::places() const
{
    QList<QPoint> all;
    for (const TImage *target : targetsOf(*game))
        all.append(target->geometry().topLeft());
    return all;
}

void EventViewTest::steppedGameEndsWhereTheLiveGameEnds()
{
    // The speed, Start, then ticks: the same events in the same order, with the same
    // seed, live without the view and one at a time with it.
    constexpr int ticks = 40;
    int ticked = 0;
    const auto countTicks = [this, &ticked](bool stopping) {
        connect(game->Timer1, &TTimer::OnTimer, this, [this, &ticked, stopping] {
            if (++ticked == ticks && stopping)
                game->Timer1->setEnabled(false);
        });
    };
    RandSeed(4711);
    countTicks(true);
    startAtFullSpeed();
    QTRY_COMPARE_WITH_TIMEOUT(ticked, ticks, eventWait);
    const QList<QPoint> live = places();

    game = openGame();
    RandSeed(4711);
    ticked = 0;
    countTicks(false);
    EventSession session(*game);
    session.recorder().hold();
    startAtFullSpeed();
    QCOMPARE(game->Timer1->isEnabled(), false);
    session.recorder().step();
    QCOMPARE(game->Timer1->interval(), 1);
    session.recorder().step();
    QCOMPARE(game->Timer1->isEnabled(), true);
    for (int step = 1; step <= ticks; ++step) {
        session.recorder().step();
        QTRY_COMPARE_WITH_TIMEOUT(ticked, step, eventWait);
    }
    QCOMPARE(places(), live);
}

void EventViewTest::windowLeavesTheGameAsItWas()
{
    const QImage before = game->grab().toImage();
    EventView::offer(game.get(), true);
    EventWindow *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(view = qobject_cast<EventWindow *>(findTopLevel()), eventWait);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(game->grab().toImage(), before);
    QVERIFY(view->testAttribute(Qt::WA_ShowWithoutActivating));

    // F12 in the game's window closes the view and opens it again. (Qt's offscreen
    // platform makes every window it shows the active one.)
    for (const bool shown : {false, true}) {
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.get()));
        QTest::keyClick(game.get(), Qt::Key_F12);
        QTRY_COMPARE_WITH_TIMEOUT(findTopLevel() != nullptr, shown, eventWait);
        QCOMPARE(game->grab().toImage(), before);
    }
}

ZIELFELD_TEST_MAIN(EventViewTest)
#include "tst_eventview.moc"
