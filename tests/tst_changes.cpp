// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "changes/experiments.h"
#include "changes/layoutvariant.h"
#include "changes/programchanger.h"
#include "core/eventsession.h"
#include "desktop/changepanel.h"
#include "core/viewfacts.h"
#include "desktop/codeview.h"
#include "desktop/eventwindow.h"
#include "createform.h"
#include "fixtureform.h"
#include "gamefixture.h"
#include "layouterror.h"
#include "layoutxml.h"
#include "testmain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

// Changing the running game by hand: values within the layout's bounds, bindings, a
// handler called by hand, a breakpoint, each written as an event of its own and taken
// back latest first.
class ChangesTest : public GameTest
{
    Q_OBJECT

private slots:
    // Run in place of GameTest's slots of the same names, so game is opened and dropped here too,
    // with the session and the changer built around it.
    void init();
    void cleanup();

    void valueOutsideItsBoundsIsRefused_data();
    void valueOutsideItsBoundsIsRefused();
    void valueIsSetAsAHandlerSetsIt_data();
    void valueIsSetAsAHandlerSetsIt();
    void changeWhileHeldIsOneStepAndReleasesNothing();
    void undoRestoresTheValueBeforeTheChange();
    void undoGoesLatestFirstAndAllAtOnce();
    void bindingServesFromTheNextEvent_data();
    void bindingServesFromTheNextEvent();
    void bindingToAHandlerTheFormLacksIsRefused();
    void breakpointHoldsJustBeforeTheHandler();
    void callByHandRunsTheHandlerAsItsEvent();
    void eventAfterACallByHandIsAnEntryOfItsOwn();
    void changeAskedInsideAHandlerWaitsUntilItEnds();
    void experimentShowsWhatItsQuestionPromises_data();
    void experimentShowsWhatItsQuestionPromises();
    void variantSavedAndOpenedPlaysAsTheChangedGame();
    void openedVariantReplacesTheChangesInForce_data();
    void openedVariantReplacesTheChangesInForce();
    void fileThatIsNoVariantIsRefusedWhole_data();
    void fileThatIsNoVariantIsRefusedWhole();
    void desktopViewChangesByKeyboard_data();
    void desktopViewChangesByKeyboard();
    void desktopExperimentIsChosenFromItsMenu();
    void desktopUndoNamesWhatItTakesBack_data();
    void desktopUndoNamesWhatItTakesBack();
    void desktopSaveSaysWhatTheVariantLacks_data();
    void desktopSaveSaysWhatTheVariantLacks();
    void desktopOpenedVariantIsSaidWhole_data();
    void desktopOpenedVariantIsSaidWhole();
    void desktopClosingRowChangesNothing_data();
    void desktopClosingRowChangesNothing();
    void closingTheViewTakesBackEveryChange();

private:
    // Presses keys on whatever has the keyboard focus: "F2 Ctrl+A 50 Return", each token a
    // key it names, or else the text typed.
    static void press(const QString &keys);
    // The latest entry, which must be one made by hand, in words.
    QString latestByHand() const;
    int bindingOf(const QString &name) const;
    // Makes a change by hand, "Name=value" of a value or "Name→handler" of a binding;
    // whether it was made.
    bool makeByHand(const QString &change);
    // The table of window that screen readers call view.
    static QTableView *tableOf(const QWidget &window, const QString &view);
    // Whether window tells a screen reader words within its next announcements, which
    // come at most once a second.
    static bool toldSoon(EventWindow &window, const QString &words);

    // Watches game by reference, so it has to go before game does. Tests of the desktop view drop
    // it early, because the window brings a session of its own.
    std::unique_ptr<EventSession> session;
    // Works on session and is declared after it, so that it is also destroyed first.
    std::unique_ptr<ProgramChanger> changer;
};

// Each object refers to the one made before it, which fixes this order; cleanup undoes it
// backwards.
void ChangesTest::init()
{
    game = openGame();
    session = std::make_unique<EventSession>(*game);
    changer = std::make_unique<ProgramChanger>(*session);
}

void ChangesTest::cleanup()
{
    // The view goes before the game it watches.
    changer.reset();
    // A test may have dropped the session and the changer already; resetting an empty pointer does
    // nothing.
    session.reset();
    game.reset();
}

// Entries count from 0, so the latest is written() - 1, and the test for 0 keeps that unsigned
// subtraction from wrapping round. An entry the game itself caused has no byHand; a phrase in its
// place makes the caller's comparison fail readably instead of following an empty value.
QString ChangesTest::latestByHand() const
{
    const EventRecorder &recorder = session->recorder();
    if (recorder.written() == 0 || !recorder.entry(recorder.written() - 1).byHand)
        return QStringLiteral("(kein Eintrag von Hand)");
    return *recorder.entry(recorder.written() - 1).byHand;
}

// The changer answers an unknown name with a negative number. The test program ends here then,
// before that number can be used as an index.
int ChangesTest::bindingOf(const QString &name) const
{
    const int binding = changer->bindingOf(name);
    if (binding < 0)
        qFatal("no binding \"%s\"", qPrintable(name));
    return binding;
}

// The arrow decides which kind of change is meant: "Image7.OnClick→Button2Click" binds, and
// "Image5.Visible=false" sets. The second part runs to the end of the string, so a value may
// itself contain the separator.
bool ChangesTest::makeByHand(const QString &change)
{
    const ProgramChanger::Outcome outcome = change.contains(u'→')
        ? changer->bind(bindingOf(change.section(u'→', 0, 0)), change.section(u'→', 1))
        : changer->set(change.section(u'=', 0, 0), change.section(u'=', 1));
    // The caller learns only that the change was not made, so the reason goes to the test's log.
    if (!outcome.made)
        qWarning("%s: %s", qPrintable(change), qPrintable(outcome.words));
    return outcome.made;
}

// Looks the table up by its accessible name, as a screen reader would know it. A name no table
// bears ends the program, as there is nothing to hand back.
QTableView *ChangesTest::tableOf(const QWidget &window, const QString &view)
{
    const QList<QTableView *> tables = window.findChildren<QTableView *>();
    const auto table = std::find_if(tables.cbegin(), tables.cend(), [&view](QTableView *each) {
        return each->accessibleName() == view;
    });
    if (table == tables.cend())
        qFatal("no table \"%s\"", qPrintable(view));
    return *table;
}

// Finds the label by the accessible description of the announcements region, then polls its
// accessible name until the words turn up or eventWait has passed.
bool ChangesTest::toldSoon(EventWindow &window, const QString &words)
{
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    const auto told = std::find_if(labels.cbegin(), labels.cend(), [](QLabel *each) {
        return each->accessibleDescription() == ViewFacts::regionDescription(ViewFacts::Region::Announcements);
    });
    if (told == labels.cend())
        qFatal("no line of what a screen reader is told");
    return QTest::qWaitFor([&window, told, &words] {
        // Refreshed at each poll, so the wait does not hang on when the window would next refresh
        // by itself. The words need only be contained, since one announcement can tell of more
        // than one thing.
        window.refresh();
        return QAccessible::queryAccessibleInterface(*told)->text(QAccessible::Name).contains(words);
    }, eventWait);
}

// Bounded values are tried at a bound and one step past it, 255 and 256 for HitCount. A refusal is
// compared word for word: the setting, what is wrong with the value, then what is allowed.
void ChangesTest::valueOutsideItsBoundsIsRefused_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    // The refusal's words, none where the value is taken.
    QTest::addColumn<QString>("refusal");
    // Left and Top share this ending, as they share their bounds.
    const QString place = QStringLiteral("; erlaubt ist eine ganze Zahl von -32767 bis 32767.");
    QTest::newRow("Left, highest") << "Image7.Left" << "32767" << "";
    QTest::newRow("Left, above") << "Image7.Left" << "32768" << "Image7.Left: 32768 ist zu groß" + place;
    QTest::newRow("Top, lowest") << "Image7.Top" << "-32767" << "";
    QTest::newRow("Top, below") << "Image7.Top" << "-32768" << "Image7.Top: -32768 ist zu klein" + place;
    QTest::newRow("Left, no number") << "Image7.Left" << "links" << "Image7.Left: „links“ ist keine ganze Zahl" + place;
    const QString hits = QStringLiteral("; erlaubt ist eine ganze Zahl von 0 bis 255.");
    QTest::newRow("HitCount, highest") << "HitCount" << "255" << "";
    QTest::newRow("HitCount, above") << "HitCount" << "256" << "HitCount: 256 ist zu groß" + hits;
    QTest::newRow("HitCount, below") << "HitCount" << "-1" << "HitCount: -1 ist zu klein" + hits;
    // The bar holds its Min to Max, which a handler's assignment would move a value to.
    const QString bar = QStringLiteral("; erlaubt ist eine ganze Zahl von 1 bis 1000.");
    QTest::newRow("Position, lowest") << "ScrollBar1.Position" << "1" << "";
    QTest::newRow("Position, below") << "ScrollBar1.Position" << "0" << "ScrollBar1.Position: 0 ist zu klein" + bar;
    QTest::newRow("Position, highest") << "ScrollBar1.Position" << "1000" << "";
    QTest::newRow("Position, above") << "ScrollBar1.Position" << "1001" << "ScrollBar1.Position: 1001 ist zu groß" + bar;
    const QString interval = QStringLiteral("; erlaubt ist eine ganze Zahl von 0 bis 2147483647.");
    QTest::newRow("Interval, lowest") << "Timer1.Interval" << "0" << "";
    QTest::newRow("Interval, below") << "Timer1.Interval" << "-1" << "Timer1.Interval: -1 ist zu klein" + interval;
    QTest::newRow("Interval, highest") << "Timer1.Interval" << "2147483647" << "";
    // One more than an int can hold: it must be refused as too large, not wrapped to a negative
    // number or taken for no number at all.
    QTest::newRow("Interval, above") << "Timer1.Interval" << "2147483648" << "Timer1.Interval: 2147483648 ist zu groß" + interval;
    QTest::newRow("flag") << "Timer1.Enabled" << "true" << "";
    QTest::newRow("flag, no truth") << "Timer1.Enabled" << "ja"
                                    << "Timer1.Enabled: „ja“ ist kein Wahrheitswert; erlaubt ist true oder false.";
    const QString text = QStringLiteral("; erlaubt ist ein Text von höchstens 1024 Zeichen.");
    // 1024 characters are the longest text taken; the next row has one more.
    QTest::newRow("text, longest") << "Edit1.Text" << QString(1024, u'7') << "";
    QTest::newRow("text, too long") << "Edit1.Text" << QString(1025, u'7') << "Edit1.Text: der Text ist länger als 1024 Zeichen" + text;
    // The value already held is refused as well, so a change that changes nothing leaves no entry
    // and no step to undo.
    QTest::newRow("as it is") << "Timer19.Interval" << "200" << "Timer19.Interval ist schon 200.";
    QTest::newRow("no such value") << "Image7.Caption" << "Huhn" << "Image7.Caption lässt sich nicht von Hand ändern.";
}

// An accepted value must be readable back and leave an entry; a refused one must leave the value,
// the log and the undo steps as they were.
void ChangesTest::valueOutsideItsBoundsIsRefused()
{
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    // Negative for a name that is no setting, in which case there is no value to compare before
    // and after.
    const int index = changer->settingOf(setting);
    const QString before = index >= 0 ? changer->valueOf(index) : QString();
    // As entries count from 0, the number written so far is also the index the change's own entry
    // will get.
    const quint64 entries = session->recorder().written();

    const ProgramChanger::Outcome outcome = changer->set(setting, value);
    QCOMPARE(outcome.made, refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(outcome.words, refusal);
        QCOMPARE(session->recorder().written(), entries);
        QCOMPARE(changer->canUndo(), false);
        if (index >= 0)
            QCOMPARE(changer->valueOf(index), before);
        return;
    }
    QCOMPARE(changer->valueOf(index), value);
    // The change, and the bar's handler its position raises.
    QVERIFY(session->recorder().written() > entries);
    QVERIFY(session->recorder().entry(entries).byHand);
}

// The words join two parts: the change as asked for, and after the colon its effect on the game as
// the state tells it.
void ChangesTest::valueIsSetAsAHandlerSetsIt_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("words");
    // The game's own event the setter raises, in its log line's words, or none.
    QTest::addColumn<QString>("raised");
    QTest::newRow("a timer") << "Timer1.Enabled" << "true" << "Timer1.Enabled = true: Timer1 an" << "";
    QTest::newRow("a button") << "Button2.Enabled" << "true" << "Button2.Enabled = true: Button2 freigegeben" << "";
    QTest::newRow("a chicken") << "Image5.Visible" << "false" << "Image5.Visible = false: Huhn 5 versteckt" << "";
    QTest::newRow("a place") << "Image5.Top" << "100" << "Image5.Top = 100: Huhn 5 versetzt" << "";
    // The count and the box that shows it are separate settings, each with an entry of its own.
    QTest::newRow("the count") << "HitCount" << "17" << "HitCount = 17: HitCount 0 → 17" << "";
    QTest::newRow("the box") << "Edit1.Text" << "17" << "Edit1.Text = 17: Trefferzahl 0 → 17" << "";
    // Its Position raises the bar's OnChange, as a player's move of the bar does.
    QTest::newRow("the speed bar") << "ScrollBar1.Position" << "1"
                                   << "ScrollBar1.Position = 1: Hühner-Geschwindigkeit 500 → 1"
                                   << "ScrollBar1  OnChange  ScrollBar1Change  Intervall 1000 → 1 ms";
}

// Follows one change through everything that reports it: the value read back, the entry, its log
// line and CSV row, the title of the code and the marks in the state.
void ChangesTest::valueIsSetAsAHandlerSetsIt()
{
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, words);
    QFETCH(QString, raised);
    const EventRecorder &recorder = session->recorder();
    const quint64 entries = recorder.written();
    QVERIFY(changer->set(setting, value).made);
    QCOMPARE(changer->valueOf(changer->settingOf(setting)), value);
    QVERIFY(recorder.written() > entries);
    const EventRecorder::Entry &change = recorder.entry(entries);
    QVERIFY(change.byHand);
    QCOMPARE(*change.byHand, words);
    QVERIFY(session->words().logLine(change).endsWith(QStringLiteral("  von Hand  ") + words));
    // A CSV row starts with the entry's number, and semicolons part its fields.
    QVERIFY(session->words().csvRow(change).startsWith(QStringLiteral("%1;").arg(change.number)));
    QVERIFY(session->words().csvRow(change).contains(QStringLiteral(";von Hand;")));
    // One entry for a plain change, two where the setter raised an event: the change first, the
    // event behind it.
    QCOMPARE(recorder.written(), entries + (raised.isEmpty() ? 1 : 2));
    if (!raised.isEmpty()) {
        QVERIFY(session->words().logLine(recorder.entry(entries + 1)).endsWith(raised));
        // ScrollBar1Change really ran: it has passed the bar's position on as the timer's
        // interval, 1 ms in this row.
        QCOMPARE(game->Timer1->interval(), game->ScrollBar1->position());
    }
    // Marked in the state as any event's effect is, the code saying that no handler ran.
    session->refresh();
    // The title goes by the latest entry, so a change that raised an event shows that event's
    // handler as the last one run.
    QVERIFY(session->codeTitle().startsWith(raised.isEmpty() ? QStringLiteral("Von Hand: ") : QStringLiteral("Zuletzt ausgeführt: ")));
    if (raised.isEmpty()) {
        // Without a handler there is no code to show, and a single line says so.
        QCOMPARE(session->code().lines.size(), 1);
        QVERIFY(session->code().lines.first().text.contains(QStringLiteral("kein Ereignisbehandler")));
        bool marked = false;
        // Which row is marked depends on the setting, so one marked row of the table is enough.
        for (int row = 0; row < session->stateTable().rowCount(); ++row)
            marked = marked || session->stateTable().isChanged(row);
        QVERIFY(marked);
    }
}

// While the game is held, events queue up. A change by hand is made at once all the same and must
// not let the queue run; an event it raises joins the queue at the end.
void ChangesTest::changeWhileHeldIsOneStepAndReleasesNothing()
{
    enterPhase("running");
    EventRecorder &recorder = session->recorder();
    session->hold();
    // The next tick waits.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.nextWaiting() == bindingOf("Timer1.OnTimer"), eventWait);
    // A change by hand takes a call number as a handler's run does, so a rise of exactly one below
    // shows that the waiting tick was not run along with it.
    const quint64 calls = recorder.latestCall();
    // A tick moves the targets, so an unchanged place is the sign that the tick is still waiting.
    const QPoint place = QPoint(game->Image3->left(), game->Image3->top());

    QVERIFY(changer->set("Button1.Enabled", "true").made);
    QVERIFY(game->Button1->isEnabled());
    QCOMPARE(recorder.latestCall(), calls + 1);
    QVERIFY(recorder.isHeld());
    QCOMPARE(recorder.nextWaiting(), bindingOf("Timer1.OnTimer"));
    QCOMPARE(QPoint(game->Image3->left(), game->Image3->top()), place);

    // A setter that raises an event while held has it wait behind those waiting.
    QVERIFY(changer->set("ScrollBar1.Position", "2").made);
    QCOMPARE(recorder.latestCall(), calls + 2);
    // The bar has moved, but its handler waits, so the interval is still the old one.
    QCOMPARE(game->Timer1->interval(), 1000);
    // The first step runs the tick, which came first, and the target jumps; the bar's event is
    // next in line.
    session->step();
    QVERIFY(QPoint(game->Image3->left(), game->Image3->top()) != place);
    QCOMPARE(recorder.nextWaiting(), bindingOf("ScrollBar1.OnChange"));
    session->step();
    // The second step has run ScrollBar1Change, which set the interval to the bar's position.
    QCOMPARE(game->Timer1->interval(), 2);
}

// An undo puts back what stood before the change by hand, not what the game made of it since. Here
// the box goes from 0 to 5 by hand, to 1 by the hit, and by the undo to 0.
void ChangesTest::undoRestoresTheValueBeforeTheChange()
{
    QVERIFY(changer->set("Edit1.Text", "5").made);
    enterPhase("running");
    // The game changes the same property after the change by hand.
    game->Image7->click();
    QCOMPARE(game->Edit1->text(), QStringLiteral("1"));
    QVERIFY(!game->Image7->isVisible());

    const ProgramChanger::Outcome undone = changer->undo();
    QVERIFY(undone.made);
    QCOMPARE(game->Edit1->text(), QStringLiteral("0"));
    QCOMPARE(latestByHand(), QStringLiteral("Rückgängig: Edit1.Text = 0: Trefferzahl 1 → 0"));
    // The game's own events stay as they were.
    QVERIFY(!game->Image7->isVisible());
    // Undo touches the one value it was made for: the box shows 0 while the hit is still counted.
    QCOMPARE(HitCount, quint8(1));
    QVERIFY(!changer->canUndo());
    // With no change left, undo answers that nothing was made.
    QVERIFY(!changer->undo().made);
}

// Four changes to one timer: interval 200 to 50, handler to none, interval 50 to 100, and a
// breakpoint. Two single undos must peel off the last two, and undoAll the rest.
void ChangesTest::undoGoesLatestFirstAndAllAtOnce()
{
    const int flags = bindingOf("Timer19.OnTimer");
    QVERIFY(changer->set("Timer19.Interval", "50").made);
    QVERIFY(changer->bind(flags, ProgramChanger::noHandler()).made);
    QVERIFY(changer->set("Timer19.Interval", "100").made);
    QVERIFY(changer->setBreakpoint(flags, true).made);

    QVERIFY(changer->undo().made);
    QVERIFY(!session->recorder().hasBreakpoint(flags));
    QVERIFY(changer->undo().made);
    // Back to 50, the value the second interval change found, not the 200 of the layout.
    QCOMPARE(game->Timer19->interval(), 50);
    // The handler is still unbound, for that change is older than the one just taken back.
    QVERIFY(!game->Timer19->isBound(QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex()));

    const quint64 entries = session->recorder().written();
    QVERIFY(changer->undoAll().made);
    QCOMPARE(game->Timer19->interval(), 200);
    QVERIFY(game->Timer19->isBound(QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex()));
    // Two changes were left, and taking each back is an entry of its own, also when done in one
    // go.
    QCOMPARE(session->recorder().written(), entries + 2);
    QVERIFY(!changer->canUndo());
}

// The cell is the text of the view's handler column, which names the handler of the layout beside
// a changed one.
void ChangesTest::bindingServesFromTheNextEvent_data()
{
    QTest::addColumn<QString>("handler");
    // False in each row, as the handler that hides Image7 is the one being replaced.
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("cell");
    QTest::newRow("(keiner)") << "(keiner)" << false << false << "(keiner) (im Layout: Image7Click)";
    QTest::newRow("Stop's handler") << "Button2Click" << false << true << "Button2Click (im Layout: Image7Click)";
    QTest::newRow("another chicken's") << "Image5Click" << false << false << "Image5Click (im Layout: Image7Click)";
}

// A new binding must take effect at the next click, be named in the log under the handler that
// really ran, and give way to the layout's handler once it is undone.
void ChangesTest::bindingServesFromTheNextEvent()
{
    QFETCH(QString, handler);
    QFETCH(bool, hidden);
    QFETCH(bool, stopped);
    QFETCH(QString, cell);
    const int binding = bindingOf("Image7.OnClick");
    // The choice of no handler is listed among the handlers too.
    QVERIFY(changer->handlersFor(binding).contains(handler));
    enterPhase("running");
    QVERIFY(changer->bind(binding, handler).made);
    QCOMPARE(latestByHand(), QStringLiteral("Image7.OnClick an %1 gebunden (vorher Image7Click)").arg(handler));
    session->refresh();
    QCOMPARE(session->cell(binding, EventSession::Handler), cell);

    const quint64 entries = session->recorder().written();
    game->Image7->click();
    QCOMPARE(!game->Image7->isVisible(), hidden);
    // BitBtn1 is enabled by Button2Click, so it tells whether Stop's handler ran in answer to the
    // chicken.
    QCOMPARE(game->BitBtn1->isEnabled(), stopped);
    // Image5Click hides Image5 even when the click came from Image7, so it goes by its own target
    // and not by the sender.
    QCOMPARE(!game->Image5->isVisible(), handler == u"Image5Click");
    // An event without a handler is no event of the log.
    QCOMPARE(session->recorder().written(), entries + (handler == ProgramChanger::noHandler() ? 0 : 1));
    if (handler != ProgramChanger::noHandler())
        QVERIFY(session->words().logLine(session->recorder().entry(entries)).contains(QStringLiteral("Image7  OnClick  ") + handler));

    QVERIFY(changer->undo().made);
    session->refresh();
    QCOMPARE(session->cell(binding, EventSession::Handler), QStringLiteral("Image7Click"));
    game->Image7->click();
    // With Image7Click back in place the click hides the target again. The row that ran Stop's
    // handler is not held to that, since its game has ended.
    QVERIFY(!game->Image7->isVisible() || stopped);
}

void ChangesTest::bindingToAHandlerTheFormLacksIsRefused()
{
    const int binding = bindingOf("Image7.OnClick");
    const QStringList handlers = changer->handlersFor(binding);
    // The form's handlers, each taking the sender, and none else: no helper, no slot of Qt's.
    QCOMPARE(handlers.size(), 26);
    // The choice of none is counted among the 26 and stands last, which the desktop view's End key
    // relies on in another test.
    QCOMPARE(handlers.last(), QStringLiteral("(keiner)"));
    // FormCreate belongs to the form and not to a target, but it takes the sender alone and so can
    // serve a click.
    QVERIFY(handlers.contains(QStringLiteral("FormCreate")));
    QVERIFY(!handlers.contains(QStringLiteral("deleteLater")));
    const quint64 entries = session->recorder().written();
    // Refused by its name alone: the form has no slot called so, and the binding in place is left
    // untouched.
    const ProgramChanger::Outcome refused = changer->bind(binding, QStringLiteral("Image77Click"));
    QVERIFY(!refused.made);
    QCOMPARE(refused.words, QStringLiteral("Image7.OnClick: TForm1 hat keinen Behandler Image77Click, der dieses Ereignis bedienen kann."));
    QCOMPARE(session->recorder().written(), entries);
    // The recorder keeps a handler as its method index in the form's meta-object, so the index is
    // looked up by the slot's full signature.
    QCOMPARE(session->recorder().handlerOf(binding), game->metaObject()->indexOfSlot("Image7Click(QObject*)"));
}

// The event is raised and then waits in front of its handler, so none of the handler's effects may
// show until a step or a resume lets it run.
void ChangesTest::breakpointHoldsJustBeforeTheHandler()
{
    const int binding = bindingOf("Image7.OnClick");
    QVERIFY(changer->setBreakpoint(binding, true).made);
    QCOMPARE(latestByHand(), QStringLiteral("Haltepunkt an Image7.OnClick gesetzt"));
    // One breakpoint taken away leaves the others as they are.
    QVERIFY(changer->setBreakpoint(bindingOf("Image9.OnClick"), true).made);
    QVERIFY(changer->setBreakpoint(bindingOf("Image8.OnClick"), true).made);
    QVERIFY(changer->setBreakpoint(bindingOf("Image8.OnClick"), false).made);
    enterPhase("running");
    // Start runs through, as no breakpoint was set on its binding.
    QVERIFY(!session->recorder().isHeld());

    game->Image7->click();
    QVERIFY(session->recorder().isHeld());
    // Held before the handler, not after it: the target clicked is still there.
    QVERIFY(game->Image7->isVisible());
    QCOMPARE(session->status(), QStringLiteral("Angehalten. Nächstes Ereignis: Image7 – OnClick – Image7Click"));
    session->refresh();
    // The code view looks ahead while held, naming the handler that is to run and not the one that
    // ran last.
    QCOMPARE(session->codeTitle(), QStringLiteral("Als Nächstes: Image7 – Huhn 7 – OnClick – Image7Click"));
    session->step();
    QVERIFY(!game->Image7->isVisible());
    // One step runs the waiting handler whole: the target is hidden and the hit counted.
    QCOMPARE(HitCount, quint8(1));
    // A step taken while nothing waits runs the next event, at a breakpoint too.
    session->step();
    game->Image9->click();
    QVERIFY(!game->Image9->isVisible());
    QCOMPARE(HitCount, quint8(2));
    // Going on, the breakpoint holds again at the next call.
    session->resume();
    game->Image7->click();
    QVERIFY(session->recorder().isHeld());
}

// The player's click right after the same handler was called by hand, before the view
// has read either, is the game's own event, not a repeat of the call by hand.
void ChangesTest::eventAfterACallByHandIsAnEntryOfItsOwn()
{
    // Brings the session up to date, so that the two entries written below are the only ones it
    // has not read yet.
    session->refresh();
    const quint64 before = session->recorder().written();
    QVERIFY(changer->call(bindingOf("Image7.OnClick")).made);
    game->Image7->click();
    const EventRecorder &recorder = session->recorder();
    // Two entries, although both calls ran the same handler for the same control directly after
    // one another.
    QCOMPARE(recorder.written(), before + 2);
    QVERIFY(recorder.entry(before).byHand);
    QVERIFY(!recorder.entry(before + 1).byHand);
    // The click stands for itself and was not added to another entry's count of repeats.
    QCOMPARE(recorder.entry(before + 1).repeat, quint32(1));
}

// A call by hand raises the control's own event, so everything that follows an event, its count
// and its sender included, must look as if the control had raised it.
void ChangesTest::callByHandRunsTheHandlerAsItsEvent()
{
    const int binding = bindingOf("Button1.OnClick");
    // Call counts are kept for each signal, under its method index.
    const int event = QMetaMethod::fromSignal(&TButton::OnClick).methodIndex();
    const quint64 calls = game->Button1->callCount(event);
    QSignalSpy raised(game->Button1, &TButton::OnClick);
    QVERIFY(changer->call(binding).made);
    QVERIFY(!game->Button1->isEnabled());
    QVERIFY(game->Timer1->isEnabled());
    QCOMPARE(game->Button1->callCount(event), calls + 1);
    QCOMPARE(raised.size(), 1);
    // The handler is given the control as sender, just as it would be from a real click.
    QCOMPARE(raised.first().first().value<QObject *>(), game->Button1);
    QCOMPARE(latestByHand(), QStringLiteral("Button1Click aufgerufen wie von Button1.OnClick: Button1 gesperrt, Button2 freigegeben, Timer1 an"));
    session->refresh();
    QCOMPARE(session->codeTitle(), QStringLiteral("Von Hand: Button1 – „... und Los geht's!!!“ – OnClick – Button1Click"));
    // Button1Click has three effects, each from a line of its own, and those lines are the ones
    // marked.
    QCOMPARE(session->changedLines().size(), 3);

    // As the event of a control that raises none now: the disabled Start.
    QVERIFY(changer->call(binding).made);
    // A disabled button would ignore a click, but a call by hand goes round the button and counts
    // once more.
    QCOMPARE(game->Button1->callCount(event), calls + 2);
    // Nothing to call where no handler is bound.
    QVERIFY(changer->bind(binding, ProgramChanger::noHandler()).made);
    QCOMPARE(changer->call(binding).words, QStringLiteral("An Button1.OnClick ist kein Behandler gebunden."));
}

void ChangesTest::changeAskedInsideAHandlerWaitsUntilItEnds()
{
    // The fixture's Button1Click fails, and waits in the error box's loop of its own.
    FixtureForm::failingHandler = QStringLiteral("Button1Click");
    // Both settings are static and outlive the form. The handler's name is cleared after the
    // click, so that handlers of later tests do not fail.
    FixtureForm::failure = QStringLiteral("Absicht");
    std::unique_ptr<FixtureForm> form = createForm<FixtureForm>();
    changer.reset();
    // The changer had to go first, as it refers to the session replaced here. From now on the
    // fixture's form is watched and no longer the game.
    session = std::make_unique<EventSession>(*form);
    changer = std::make_unique<ProgramChanger>(*session);
    const int interval = form->Timer1->interval();
    bool askedInside = false;
    int intervalInside = 0;
    // The click below does not return before the error box is closed, so the change has to be
    // asked for from a timer that fires inside the box's loop.
    QTimer boxWatch;
    boxWatch.callOnTimeout([&] {
        // No box is up yet at the first ticks of this timer, and once the change has been asked
        // for later ticks must not repeat it.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || askedInside)
            return;
        // Made is already true here although the value still stands: the change is accepted now
        // and carried out when the handler has ended.
        askedInside = changer->set("Timer1.Interval", "50").made;
        intervalInside = form->Timer1->interval();
        // Closes the box, which ends its loop and lets the handler and the click return.
        box->accept();
    });
    boxWatch.start(5);
    form->Button1->click();
    FixtureForm::failingHandler.clear();
    QVERIFY(askedInside);
    QCOMPARE(intervalInside, interval);
    QCOMPARE(form->Timer1->interval(), 50);
    // The handler's entry first, then the change.
    const EventRecorder &recorder = session->recorder();
    QVERIFY(recorder.written() >= 2);
    // The entry before the last is the failed handler's event, so the change kept its turn behind
    // it.
    QVERIFY(!recorder.entry(recorder.written() - 2).byHand);
    QCOMPARE(latestByHand(), QStringLiteral("Timer1.Interval = 50: Intervall %1 → 50 ms").arg(interval));
}

// Each row names an experiment by its question, the phase to try it in, what is done afterwards
// and what the state must then show. The actions are parted by a comma and a space.
void ChangesTest::experimentShowsWhatItsQuestionPromises_data()
{
    QTest::addColumn<QString>("question");
    // The game's phase when the experiment is tried, then what the class does.
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("action");
    // Values as "Name=value", and "gehalten" where the game is held.
    QTest::addColumn<QStringList>("shown");
    // A click goes uncounted while Start is enabled, as it does before the game begins, so the
    // freed button leaves the target standing and the count at 0.
    QTest::newRow("Start freed") << "Was passiert, wenn Start während des Spiels wieder freigegeben wird?" << "running"
                                 << "Huhn 7" << QStringList{"Image7.Visible=true", "HitCount=0", "Edit1.Text=0"};
    QTest::newRow("chicken 7 holds") << "Huhn 7 hält das Spiel an" << "running" << "Huhn 7"
                                     << QStringList{"gehalten", "Image7.Visible=true", "HitCount=0"};
    // The single hit ends at 18, the number of targets, which is the win: the flags show and their
    // timer runs.
    QTest::newRow("one hit to go") << "Noch ein Treffer bis zum Sieg" << "ready" << "Start, Huhn 7"
                                   << QStringList{"Image7.Visible=false", "HitCount=18", "Edit1.Text=18",
                                                  "Image19.Visible=true", "Timer19.Enabled=true"};
    QTest::newRow("flags blink faster") << "Die Zielflaggen blinken schneller" << "ready" << "Blinken"
                                        << QStringList{"Timer19.Interval=50", "Timer19.Enabled=true"};
    // Nobody clicks chicken 5 here; one tick is enough to hide it and count the hit.
    QTest::newRow("the tick hides chicken 5") << "Der Takt versteckt Huhn 5" << "ready" << "Start, Takt"
                                              << QStringList{"Image5.Visible=false", "HitCount=1", "Image1.Left=32"};
    QTest::newRow("chicken 3 unbound") << "Was passiert, wenn Huhn 3 keinen Behandler mehr hat?" << "running"
                                       << "Huhn 3" << QStringList{"Image3.Visible=true", "HitCount=0"};
    // One row for each experiment: adding a seventh fails here until it has a row of its own.
    QCOMPARE(Experiment::all().size(), 6);
}

// Tries the experiment on the game in its phase, plays the actions, checks the promised state and
// then takes everything back, which must leave the layout's bindings and values in force.
void ChangesTest::experimentShowsWhatItsQuestionPromises()
{
    QFETCH(QString, question);
    QFETCH(QString, phase);
    QFETCH(QString, action);
    QFETCH(QStringList, shown);
    const QList<Experiment> &all = Experiment::all();
    const auto experiment = std::find_if(all.cbegin(), all.cend(), [&question](const Experiment &tried) {
        return tried.question == question;
    });
    // The question is the key, so one reworded in the program has to be reworded in its row too.
    QVERIFY(experiment != all.cend());
    enterPhase(phase);
    const ProgramChanger::Outcome outcome = experiment->tryOn(*changer);
    QVERIFY2(outcome.made, qPrintable(outcome.words));

    const int ticks = QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex();
    const QStringList actions = action.split(QStringLiteral(", "));
    for (const QString &step : actions) {
        if (step == u"Start") {
            clickOn(*game, game->Button1);
        } else if (step == u"Huhn 7" || step == u"Huhn 3") {
            // Raised as a click raises it, wherever the chicken has jumped to.
            (step == u"Huhn 7" ? game->Image7 : game->Image3)->click();
        } else if (step == u"Blinken") {
            // Two blinks, each a tick of the flags' timer.
            const quint64 blinks = game->Timer19->callCount(ticks);
            // Read before the wait, to tell whether the blink turned the picture over.
            const bool visible = game->Image19->isVisible();
            QTRY_VERIFY_WITH_TIMEOUT(game->Timer19->callCount(ticks) >= blinks + 1, eventWait);
            // One blink turns the picture over. On a busy machine two may pass within the wait and
            // bring it back as it was, and then the count of two is accepted instead.
            QVERIFY(game->Image19->isVisible() != visible || game->Timer19->callCount(ticks) >= blinks + 2);
        } else if (step == u"Takt") {
            const quint64 before = game->Timer1->callCount(ticks);
            QTRY_VERIFY_WITH_TIMEOUT(game->Timer1->callCount(ticks) > before, eventWait);
        } else {
            QFAIL(qPrintable(QStringLiteral("no action \"%1\"").arg(step)));
        }
    }
    for (const QString &value : shown) {
        // Not a value but a state of the recorder, so it has no name to look up.
        if (value == u"gehalten") {
            QVERIFY(session->recorder().isHeld());
            continue;
        }
        const QString name = value.section(u'=', 0, 0);
        // The name is checked before it serves as an index. The next line compares name and value
        // together, so a failure also tells which setting it was.
        QVERIFY2(changer->settingOf(name) >= 0, qPrintable(name));
        QCOMPARE(name + u'=' + changer->valueOf(changer->settingOf(name)), value);
    }

    // Taken back, the game is built as its layout says again.
    session->resume();
    QVERIFY(changer->undoAll().made);
    for (const Experiment::Step &step : experiment->steps) {
        // A control's property has a dot in its name. HitCount has none and is passed over, as it
        // is no part of the layout.
        if (step.kind == Experiment::Step::Set && step.target.contains(u'.'))
            QVERIFY(changer->valueOf(changer->settingOf(step.target)) != step.value);
        else if (step.kind != Experiment::Step::Set)
            QCOMPARE(session->cell(changer->bindingOf(step.target), EventSession::Handler),
                     session->outline().bindings().at(changer->bindingOf(step.target)).handler);
    }
    QVERIFY(!session->recorder().hasBreakpoint(changer->bindingOf(QStringLiteral("Image7.OnClick"))));
}

namespace {

// Every value of the state a changer can set, as "Name=value".
QStringList valuesOf(const ProgramChanger &changer)
{
    // Listed in the changer's own order of settings, so lists taken from two changers can be
    // compared entry by entry.
    QStringList values;
    for (int setting = 0; setting < changer.settings().size(); ++setting)
        values.append(changer.settings().at(setting).name + u'=' + changer.valueOf(setting));
    return values;
}

// Writes bytes into a file of dir named name; its path.
QString fileWith(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    // A short write counts as a failure too: a test must not go on with half a file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    // The file is closed as the function returns, so its bytes are written out before the caller
    // opens it. It lasts as long as dir does.
    return file.fileName();
}

} // namespace

// A saved variant is used in both ways there are: a game started from the file, and the file
// opened in a running game. Both must have the values of the changed game, and the started one
// must also play like it.
void ChangesTest::variantSavedAndOpenedPlaysAsTheChangedGame()
{
    QVERIFY(changer->set("Timer19.Interval", "50").made);
    QVERIFY(changer->set("Image5.Visible", "false").made);
    QVERIFY(changer->set("Image5.Top", "7").made);
    // The ampersand, the angle brackets and the umlaut have to survive being written as XML and
    // read again.
    QVERIFY(changer->set("Edit1.Text", "Hallo & <Tschüs>").made);
    QVERIFY(changer->bind(bindingOf("Image7.OnClick"), "Button2Click").made);
    QVERIFY(changer->bind(bindingOf("Image3.OnClick"), ProgramChanger::noHandler()).made);
    QVERIFY(changer->set("Button2.Enabled", "true").made);
    // Taken back, no part of the variant.
    QVERIFY(changer->set("Timer1.Interval", "5").made);
    QVERIFY(changer->undo().made);
    // HitCount can be changed by hand but is not saved, which the sentence checked further down
    // has to say.
    QVERIFY(changer->set("HitCount", "9").made);
    // Taken before the click below, so that it holds the changes by hand alone.
    const QStringList changed = valuesOf(*changer);
    // What the game's own events change afterwards is not kept.
    game->Image7->click();
    // Image7 now runs Stop's handler, and the enabled BitBtn1 proves it. This effect is the game's
    // own and may not reach the file.
    QVERIFY(game->BitBtn1->isEnabled());

    // Written from the changes in force, not from the state at this moment, which the click has
    // just altered.
    const QByteArray variant = LayoutVariant::write(*changer);
    QCOMPARE(LayoutVariant::notKept(*changer), QStringLiteral("HitCount gehört nicht zum Layout und bleibt, wie es beim Start des Spiels ist."));
    QTemporaryDir dir;
    const QString path = fileWith(dir, "variante.xml", variant);

    // Started from the file, the game is the changed one, HitCount aside.
    const std::unique_ptr<TForm1> built = createForm<TForm1>(path);
    EventSession builtSession(*built);
    ProgramChanger builtChanger(builtSession);
    QStringList expected = changed;
    // The one difference allowed: a game started from the file begins its count at 0.
    expected.replaceInStrings(QStringLiteral("HitCount=9"), QStringLiteral("HitCount=0"));
    // HitCount is a global that both windows share, so it is put back each time before the other
    // game is read or played.
    HitCount = 0;
    QCOMPARE(valuesOf(builtChanger), expected);
    QCOMPARE(builtSession.cell(builtChanger.bindingOf("Image7.OnClick"), EventSession::Handler), QStringLiteral("Button2Click"));

    // And plays as it: the same clicks, the same state.
    const auto play = [](TForm1 &form) {
        // By the variant's bindings chicken 7 stops the game and chicken 3 does nothing; Retry
        // follows, whose work must come out the same in both games.
        form.Image7->click();
        form.Image3->click();
        form.BitBtn1->click();
    };
    HitCount = 0;
    play(*game);
    const QStringList played = valuesOf(*changer);
    HitCount = 0;
    play(*built);
    QCOMPARE(valuesOf(builtChanger), played);

    // Opened in the running view of the game as its layout built it, the same changes,
    // made by hand and taken back as any.
    changer.reset();
    // Dropped in the order cleanup keeps, then built anew as in init. The new game has its count
    // at 0 and no change in force.
    session.reset();
    game.reset();
    game = openGame();
    session = std::make_unique<EventSession>(*game);
    changer = std::make_unique<ProgramChanger>(*session);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ProgramChanger::Outcome opened = LayoutVariant::open(*changer, file, QStringLiteral("variante.xml"));
    QVERIFY2(opened.made, qPrintable(opened.words));
    // Seven changes: the flags' interval, Image5's Visible and Top, the text, two bindings and
    // Button2's Enabled. Neither HitCount nor the interval that was taken back is among them.
    QCOMPARE(opened.words, QStringLiteral("variante.xml geöffnet: 7 Änderungen von Hand."));
    QCOMPARE(valuesOf(*changer), expected);
    // Saved again, the file comes out the same byte for byte, so opening loses and adds nothing.
    QCOMPARE(LayoutVariant::write(*changer), variant);
    QVERIFY(changer->undoAll().made);
    QCOMPARE(game->Timer19->interval(), 200);
}

// The rows pair what a file was saved with and what stands when it is opened, including the cases
// where the game already has the wanted value.
void ChangesTest::openedVariantReplacesTheChangesInForce_data()
{
    // The changes by hand a variant is saved with, each "Name=value" or "Name→handler".
    QTest::addColumn<QStringList>("variant");
    // Those in force when it is opened, and what the player did after them.
    QTest::addColumn<QStringList>("inForce");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<QString>("opened");
    const QStringList interval{"Timer19.Interval=50"};
    const QStringList intervalAndBinding{"Timer19.Interval=50", "Image7.OnClick→Button2Click"};
    const QString two = QStringLiteral("variante.xml geöffnet: 2 Änderungen von Hand.");
    const QString one = QStringLiteral("variante.xml geöffnet: 1 Änderung von Hand.");
    QTest::newRow("none in force") << intervalAndBinding << QStringList() << QStringList() << two;
    QTest::newRow("others in force") << interval << QStringList{"Image5.Visible=false", "Image3.OnClick→(keiner)", "HitCount=9"}
                                     << QStringList() << one;
    // The same two changes in the opposite order: they are still taken back and made again, not
    // skipped.
    QTest::newRow("the same in force") << intervalAndBinding << QStringList{"Image7.OnClick→Button2Click", "Timer19.Interval=50"}
                                       << QStringList() << two;
    // A file without a change still has something to do, which is to take back the one in force;
    // the words count what was made, hence 0.
    QTest::newRow("a variant as built") << QStringList() << interval << QStringList()
                                        << QStringLiteral("variante.xml geöffnet: 0 Änderungen von Hand.");
    // The player's Start has enabled Button2 as the variant does.
    QTest::newRow("the same by the game") << QStringList{"Button2.Enabled=true"} << QStringList() << QStringList{"Start"} << one;
    // Button2 was enabled by hand and then by Start as well. The change must still end up in force
    // as the variant's own, or it would be lacking when the variant is saved again.
    QTest::newRow("the same in force and by the game") << QStringList{"Button2.Enabled=true", "Timer19.Interval=50"}
                                                       << QStringList{"Button2.Enabled=true"} << QStringList{"Start"} << two;
}

// A variant opened takes the place of every change by hand in force: each taken back and
// each of the variant's made, an entry of its own, and those in force afterwards are the
// variant's, as it is saved again, whatever the game and the changes before had made of
// the same values.
void ChangesTest::openedVariantReplacesTheChangesInForce()
{
    QFETCH(QStringList, variant);
    QFETCH(QStringList, inForce);
    QFETCH(QStringList, played);
    QFETCH(QString, opened);
    for (const QString &change : std::as_const(variant))
        QVERIFY(makeByHand(change));
    const QByteArray saved = LayoutVariant::write(*changer);
    // Leaves the file as the only place where the variant's changes exist, so what is in force
    // later has to come from it.
    changer->undoAll();
    QVERIFY(!changer->canUndo());
    for (const QString &change : std::as_const(inForce))
        QVERIFY(makeByHand(change));
    // Played after the changes by hand, so the game may have set the same values since.
    for (const QString &action : std::as_const(played))
        act(action);
    QTemporaryDir dir;
    QFile file(fileWith(dir, "variante.xml", saved));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const EventRecorder &recorder = session->recorder();
    const quint64 entries = recorder.written();

    const ProgramChanger::Outcome outcome = LayoutVariant::open(*changer, file, QStringLiteral("variante.xml"));
    QVERIFY2(outcome.made, qPrintable(outcome.words));
    // What is saved depends on the changes in force, so equal bytes mean that just the variant's
    // are left.
    QCOMPARE(LayoutVariant::write(*changer), saved);
    QCOMPARE(outcome.words, opened);
    // No change is left that a layout cannot hold; in the row with HitCount=9 that one has been
    // taken back as well.
    QCOMPARE(changer->unkept(), QStringList());
    for (const QString &change : std::as_const(variant)) {
        const QString name = change.section(change.contains(u'→') ? u'→' : u'=', 0, 0);
        // Rebuilds the entry from the present state in the row's own notation, so that both kinds
        // of change compare as plain text.
        const QString now = change.contains(u'→') ? name + u'→' + changer->handlerOf(bindingOf(name))
                                                  : name + u'=' + changer->valueOf(changer->settingOf(name));
        QCOMPARE(now, change);
    }
    // Only entries by hand are counted, since the game's own events may be written in between.
    quint64 byHand = 0;
    for (quint64 index = entries; index < recorder.written(); ++index)
        byHand += recorder.entry(index).byHand ? 1 : 0;
    // One for each change taken back and one for each made: the row with three others in force and
    // a variant of one comes to 4.
    QCOMPARE(byHand, quint64(inForce.size() + variant.size()));
}

// Each row spoils the stored layout in one way or is no layout at all. Two refusals are given, as
// the running view and the start of the game may judge the same file differently.
void ChangesTest::fileThatIsNoVariantIsRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The words of the refusal in the running view, each after the file's name.
    QTest::addColumn<QString>("refusal");
    // Those of the layout reader when the game starts from the file, none where it does.
    QTest::addColumn<QString>("startRefusal");
    QFile stored(QStringLiteral(":/layouts/TForm1.xml"));
    if (!stored.open(QIODevice::ReadOnly))
        qFatal("no stored layout");
    const QByteArray layout = stored.readAll();
    const QString ended = QStringLiteral("Vorzeitiges Ende des Dokuments.");
    // Cut off just before the first mention of Image9, in the middle of the document.
    QTest::newRow("truncated") << layout.left(layout.indexOf("Image9")) << ended << ended;
    QByteArray large = layout;
    // The padding alone is as long as the largest layout allowed, so together with the layout it
    // is too long, although blanks at the end would do no harm to the XML.
    large.append(QByteArray(LayoutXml::largestLayout, ' '));
    QTest::newRow("too large") << large << "das Layout ist größer als 1 MiB" << "das Layout ist größer als 1 MiB";
    // The start of a PNG file, its NUL bytes included.
    static const char picture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    // The length is given because the bytes contain NULs, at which a plain string would end; the
    // one less leaves out the literal's own closing NUL.
    QTest::newRow("a picture") << QByteArray(picture, sizeof picture - 1)
                               << "in dieser Zeile steht kein gültiges UTF-8" << "in dieser Zeile steht kein gültiges UTF-8";
    const QString noElement = QStringLiteral("Zeile 1: Öffnendes Element erwartet.");
    QTest::newRow("a text") << QByteArray("Hühner: 18\n") << noElement << noElement;
    QByteArray handler = layout;
    handler.replace("<OnClick>Image7Click</OnClick>", "<OnClick>Image77Click</OnClick>");
    // The line of the first place where text stands.
    const auto line = [](const QByteArray &bytes, const char *text) {
        return QStringLiteral("Zeile %1: ").arg(bytes.left(bytes.indexOf(text)).count('\n') + 1);
    };
    const QString unknown = line(handler, "Image77Click") + QStringLiteral("Image7.OnClick: TForm1 hat keinen Handler Image77Click");
    QTest::newRow("no such handler") << handler << unknown << unknown;
    QByteArray caption = layout;
    // A sound layout, which the game can start from; the running view refuses it, as a caption
    // cannot be changed by hand.
    caption.replace("Los geht's!!!", "Los!");
    QTest::newRow("more than by hand") << caption
                                       << line(caption, "Los!") + QStringLiteral("Button1.Caption lässt sich im laufenden Spiel "
                                                                                 "nicht ändern; mit diesem Layout startet das Spiel so: zielfeld --layout DATEI")
                                       << "";
    QByteArray far = layout;
    // Both readers refuse this place at the same line, each in its own words.
    far.replace("<Left>456</Left>", "<Left>40000</Left>");
    QTest::newRow("out of bounds") << far
                                   << line(far, "40000") + QStringLiteral("Image7.Left: 40000 ist zu groß; erlaubt ist eine ganze Zahl von -32767 bis 32767.")
                                   << line(far, "40000") + QStringLiteral("Image7.Left: 40000 liegt nicht zwischen -32767 und 32767");
}

// The file is refused before its first change is made. Changes of several kinds are in force
// beforehand, so that one lost, repeated or reordered along the way would show.
void ChangesTest::fileThatIsNoVariantIsRefusedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QFETCH(QString, startRefusal);
    QTemporaryDir dir;
    const QString path = fileWith(dir, "falsch.xml", bytes);
    // Changes by hand of each kind in force, none of them a layout's alone.
    const QStringList changes{"Timer19.Interval=50", "Image7.OnClick→Button2Click", "HitCount=9"};
    for (const QString &change : changes)
        QVERIFY(makeByHand(change));
    QVERIFY(changer->setBreakpoint(bindingOf("Image3.OnClick"), true).made);
    const QStringList before = valuesOf(*changer);
    const QByteArray inForce = LayoutVariant::write(*changer);
    const quint64 entries = session->recorder().written();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ProgramChanger::Outcome opened = LayoutVariant::open(*changer, file, QStringLiteral("falsch.xml"));
    QVERIFY(!opened.made);
    // The words open with the file's name and then give a line or the bare reason; the row holds
    // only how they end.
    QVERIFY2(opened.words.startsWith(QStringLiteral("falsch.xml, Zeile ")) || opened.words.startsWith(QStringLiteral("falsch.xml: ")),
             qPrintable(opened.words));
    QVERIFY2(opened.words.endsWith(refusal), qPrintable(opened.words));
    // Nothing lost, nothing half made.
    QCOMPARE(valuesOf(*changer), before);
    QCOMPARE(LayoutVariant::write(*changer), inForce);
    // The count set by hand is still in force and still listed as something a layout does not
    // keep.
    QCOMPARE(changer->unkept(), QStringList{"HitCount"});
    QVERIFY(session->recorder().hasBreakpoint(bindingOf("Image3.OnClick")));
    QCOMPARE(session->recorder().written(), entries);
    // The breakpoint was the last change made before the file was opened, so it is still the next
    // to be taken back.
    QCOMPARE(changer->latestChange(), QStringLiteral("Haltepunkt an Image3.OnClick gesetzt"));

    QString started;
    // A start from a bad layout throws. The form is dropped at once, as only the words matter, and
    // they stay empty where the layout is accepted.
    try {
        createForm<TForm1>(path);
    } catch (const LayoutError &error) {
        started = QString::fromUtf8(error.what());
    }
    QVERIFY2(startRefusal.isEmpty() ? started.isEmpty() : started.endsWith(startRefusal), qPrintable(started));
    // At the start the whole path is named, where the running view gives the short name it was
    // told.
    if (!startRefusal.isEmpty())
        QVERIFY2(started.startsWith(path + QStringLiteral(", Zeile ")), qPrintable(started));
}

void ChangesTest::press(const QString &keys)
{
    static const QHash<QString, QKeyCombination> named{
        {"F2", Qt::Key_F2}, {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"Up", Qt::Key_Up},
        {"End", Qt::Key_End}, {"Right", Qt::Key_Right}, {"Ctrl+A", Qt::ControlModifier | Qt::Key_A}};
    const QStringList tokens = keys.split(u' ', Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        // Asked anew for each token, because a key can move the focus: F2 opens an editor that
        // takes it, and Return gives it back to the table.
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            QFAIL("nothing has the keyboard focus");
        if (named.contains(token)) {
            const QKeyCombination key = named.value(token);
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        } else if (token.startsWith(u"Alt+") && token.size() == 5) {
            // A letter's key is its capital's code, umlauts' too.
            QTest::keyClick(focus, Qt::Key(token.at(4).toUpper().unicode()), Qt::AltModifier);
        } else {
            // In an editor this is typed as text; in a table the same keys are the view's search,
            // which moves to the row that begins with them.
            QTest::keyClicks(focus, token);
        }
    }
}

// Each row is a whole session at the keyboard: the view to begin in, the keys, the state they must
// lead to and the line the panel must then show.
void ChangesTest::desktopViewChangesByKeyboard_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("keys");
    // "Name=value" of a value, a binding's handler, or "Name hält" of a breakpoint.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    // The typed name finds the row, Right goes to the value, F2 opens its editor, Ctrl+A marks the
    // old 200 so that 50 replaces it, and Return hands it over.
    QTest::newRow("a number typed") << "Zustand" << "Timer19.Interval Right F2 Ctrl+A 5 0 Return" << "Timer19.Interval=50"
                                    << "Von Hand: Timer19.Interval = 50: Intervall 200 → 50 ms";
    // Up in the editor counts on from the present value, 200 to 201.
    QTest::newRow("a number stepped") << "Zustand" << "Timer19.Interval Right F2 Up Return" << "Timer19.Interval=201"
                                      << "Von Hand: Timer19.Interval = 201: Intervall 200 → 201 ms";
    QTest::newRow("a text typed") << "Zustand" << "Edit1.Text Right F2 Ctrl+A 1 7 Return" << "Edit1.Text=17"
                                  << "Von Hand: Edit1.Text = 17: Trefferzahl 0 → 17";
    QTest::newRow("a flag toggled") << "Zustand" << "Timer1.Enabled Right Space" << "Timer1.Enabled=true"
                                    << "Von Hand: Timer1.Enabled = true: Timer1 an";
    // The editor lets 300 be typed; the refusal comes from the changer, and the count stays 0.
    QTest::newRow("the count too high") << "Zustand" << "HitCount Right F2 Ctrl+A 3 0 0 Return" << "HitCount=0"
                                        << "HitCount: 300 ist zu groß; erlaubt ist eine ganze Zahl von 0 bis 255.";
    QTest::newRow("a place set by name") << "Eigenschaft" << "Alt+I Image7.Left Alt+N Ctrl+A 1 0 0 Return" << "Image7.Left=100"
                                         << "Von Hand: Image7.Left = 100: Huhn 7 versetzt";
    QTest::newRow("a place too far") << "Eigenschaft" << "Alt+I Image7.Top Alt+N Ctrl+A 40000 Return" << "Image7.Top=480"
                                     << "Image7.Top: 40000 ist zu groß; erlaubt ist eine ganze Zahl von -32767 bis 32767.";
    // End jumps to the last choice of the list, which is the one for no handler.
    QTest::newRow("a binding to none") << "Bindungen" << "Image7 Right Right F2 End Return" << "Image7.OnClick=(keiner)"
                                       << "Von Hand: Image7.OnClick an (keiner) gebunden (vorher Image7Click)";
    QTest::newRow("a handler called") << "Bindungen" << "Button1 Alt+J" << "Button1.Enabled=false"
                                      << "Von Hand: Button1Click aufgerufen wie von Button1.OnClick: Button1 gesperrt, "
                                         "Button2 freigegeben, Timer1 an";
    QTest::newRow("a breakpoint") << "Bindungen" << "Image7 Alt+L" << "Image7.OnClick hält"
                                  << "Von Hand: Haltepunkt an Image7.OnClick gesetzt";
    QTest::newRow("taken back") << "Zustand" << "Timer1.Enabled Right Space Alt+Ü" << "Timer1.Enabled=false"
                                << "Von Hand: Rückgängig: Timer1.Enabled = false: Timer1 aus";
    // Two changes are made, the second by name, so that Alt+Z has more than one to take back and
    // its words give the number.
    QTest::newRow("all taken back") << "Zustand" << "Timer1.Enabled Right Space Alt+I Button2.Enabled Alt+N Ctrl+A true Return Alt+Z"
                                    << "Button2.Enabled=false" << "2 Änderungen von Hand zurückgenommen.";
}

// Sends a row's keys to the shown window and compares the outcome with the panel's message and the
// changer's state. The panel is opened by Alt+D first, as it starts hidden.
void ChangesTest::desktopViewChangesByKeyboard()
{
    QFETCH(QString, view);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    // The window's own session watches the game.
    changer.reset();
    session.reset();
    EventWindow window(*game);
    window.show();
    // Keys are sent to the widget with the focus, and there is none before a window of the program
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (view != u"Eigenschaft") {
        QTableView *table = tableOf(window, view);
        table->setFocus();
        // The search for a typed name and the Right key both start from the current cell, so it is
        // set to the first.
        table->setCurrentIndex(table->model()->index(0, 0));
    } else {
        window.activateWindow();
    }
    // The panel of changes by hand, hidden at first.
    QVERIFY(!window.handChanges().isVisible());
    press(QStringLiteral("Alt+D ") + keys);
    QVERIFY(window.handChanges().isVisible());
    // An editor hands its value on once its Return has been handled.
    QTRY_COMPARE_WITH_TIMEOUT(window.handChanges().message(), said, eventWait);

    // The window's own changer is the one to ask; the test's was dropped above.
    ProgramChanger &changes = window.handChanges().changer();
    if (shown.endsWith(QStringLiteral(" hält"))) {
        QVERIFY(window.session().recorder().hasBreakpoint(changes.bindingOf(shown.section(u' ', 0, 0))));
    } else if (shown.contains(QStringLiteral(".On"))) {
        // A dot followed by On marks an event's name, so the handler is compared here and not a
        // value.
        QCOMPARE(shown.section(u'=', 0, 0) + u'=' + changes.handlerOf(changes.bindingOf(shown.section(u'=', 0, 0))), shown);
    } else {
        const QString name = shown.section(u'=', 0, 0);
        QCOMPARE(name + u'=' + changes.valueOf(changes.settingOf(name)), shown);
    }
    // A value set by hand ran no handler, and the code says so.
    if (said.startsWith(QStringLiteral("Von Hand: ")) && said.contains(QStringLiteral(" = ")))
        QVERIFY(window.findChild<CodeView *>()->toPlainText().contains(QStringLiteral("dabei lief kein Ereignisbehandler")));
}

// Chooses an experiment by keys alone and then plays it, to show that the choice really was
// carried out and not merely announced.
void ChangesTest::desktopExperimentIsChosenFromItsMenu()
{
    changer.reset();
    session.reset();
    EventWindow window(*game);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The menu waits for its choice in a loop of its own: the second entry, chosen by keys.
    bool chosen = false;
    // The key that opens the menu does not return until the menu is closed, so the choice is made
    // by a timer that fires inside the menu's loop.
    QTimer menuWatch;
    menuWatch.callOnTimeout([&chosen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || chosen)
            return;
        // Noted before the keys are sent, so that another tick of the timer cannot send them
        // again.
        chosen = true;
        // The first Down marks the first entry and the second Down the one wanted.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Has to be running before the keys below, which block while the menu is open.
    menuWatch.start(5);
    press("Alt+D Alt+V");
    QTRY_VERIFY_WITH_TIMEOUT(chosen, eventWait);
    QTRY_VERIFY_WITH_TIMEOUT(window.handChanges().message().startsWith(QStringLiteral("Huhn 7 hält das Spiel an")), eventWait);
    // The question too is told, beside the entry of its change.
    QVERIFY(toldSoon(window, QStringLiteral("Huhn 7 hält das Spiel an")));
    const ProgramChanger &changes = window.handChanges().changer();
    // The experiment consists of this breakpoint, and the click on chicken 7 after Start then
    // holds the game.
    QVERIFY(window.session().recorder().hasBreakpoint(changes.bindingOf(QStringLiteral("Image7.OnClick"))));
    clickOn(*game, game->Button1);
    game->Image7->click();
    QVERIFY(window.session().recorder().isHeld());
}

void ChangesTest::desktopUndoNamesWhatItTakesBack_data()
{
    QTest::addColumn<QString>("keys");
    // What "Rückgängig" tells a screen reader and shows as its tip, before it is pressed.
    QTest::addColumn<QString>("described");
    // Start's binding is the chosen one.
    QTest::newRow("a value, then a call") << "Alt+I Timer19.Interval Alt+N Ctrl+A 5 0 Return Alt+J"
                                          << "Nimmt zurück: Timer19.Interval = 50";
    // A call is no change that can be undone, so the button says it has nothing to take back.
    QTest::newRow("a call alone") << "Alt+J" << ProgramChanger::nothingToUndo();
}

// A call by hand is an event of the game's: its effects stay, and "Rückgängig" names the
// change by hand it takes back instead, never the call that came after it.
void ChangesTest::desktopUndoNamesWhatItTakesBack()
{
    QFETCH(QString, keys);
    QFETCH(QString, described);
    changer.reset();
    session.reset();
    EventWindow window(*game);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableView *table = tableOf(window, QStringLiteral("Bindungen"));
    // The table lists the bindings in the changer's order, so a binding's number is its row.
    table->setCurrentIndex(table->model()->index(window.handChanges().changer().bindingOf("Button1.OnClick"), 0));
    window.activateWindow();
    press(QStringLiteral("Alt+D ") + keys);
    QTRY_VERIFY_WITH_TIMEOUT(window.handChanges().message().startsWith(QStringLiteral("Von Hand: Button1Click aufgerufen")), eventWait);
    // Start disabled is the call's effect, and it has to outlast the undo further down.
    QVERIFY(!game->Button1->isEnabled());

    const QList<QToolButton *> buttons = window.handChanges().findChildren<QToolButton *>();
    const auto undo = std::find_if(buttons.cbegin(), buttons.cend(), [](QToolButton *each) {
        // The button is known by its action's text, in which the ampersand marks the letter that
        // Alt+Ü presses.
        return each->defaultAction() && each->defaultAction()->text() == u"R&ückgängig";
    });
    QVERIFY(undo != buttons.cend());
    QCOMPARE(QAccessible::queryAccessibleInterface(*undo)->text(QAccessible::Description), described);
    QCOMPARE((*undo)->isEnabled(), window.handChanges().changer().canUndo());
    // The row with a call alone ends here, as there is nothing more to press.
    if (!(*undo)->isEnabled())
        return;
    press("Alt+Ü");
    QCOMPARE(window.handChanges().message(), QStringLiteral("Von Hand: Rückgängig: Timer19.Interval = 200: Intervall 50 → 200 ms"));
    // The interval is back at 200, but what the called handler did has stayed.
    QVERIFY(!game->Button1->isEnabled());
    QCOMPARE(QAccessible::queryAccessibleInterface(*undo)->text(QAccessible::Description), ProgramChanger::nothingToUndo());
}

// Saving keeps the layout's values alone, so the answer first names what the file will lack and
// only then says that it was saved.
void ChangesTest::desktopSaveSaysWhatTheVariantLacks_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    // Where in a folder of the test's it is saved.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("said");
    // The ending the successful rows share; where nothing is lacking it is the whole answer.
    const QString saved = QStringLiteral("Als Layout gespeichert: variante.xml. Das Spiel startet damit so: zielfeld --layout variante.xml");
    QTest::newRow("a value of the layout") << "Timer19.Interval" << "50" << "variante.xml" << saved;
    QTest::newRow("the count, no part of a layout")
        << "HitCount" << "9" << "variante.xml"
        << QStringLiteral("HitCount gehört nicht zum Layout und bleibt, wie es beim Start des Spiels ist. %1.").arg(saved);
    // Its OnChange ran by hand and set the timer's Interval, which the layout keeps as it was.
    QTest::newRow("the bar, whose handler a layout's start runs not")
        << "ScrollBar1.Position" << "100" << "variante.xml"
        << QStringLiteral("Mit diesem Layout gestartet steht ScrollBar1 auf 100, ohne dass ScrollBar1Change läuft: "
                          "Was ScrollBar1Change von Hand geändert hat, ist dann, wie das Layout es sagt. %1.").arg(saved);
    // Only the beginning is given, since what follows is the system's reason for the failure.
    QTest::newRow("a folder that is not there") << "HitCount" << "9" << "fehlt/variante.xml"
                                                << "Das Layout ließ sich nicht speichern: ";
}

// What a saved variant lacks is said as it is saved, on the panel's line and to a screen
// reader, even where a change by hand has just been told.
void ChangesTest::desktopSaveSaysWhatTheVariantLacks()
{
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, file);
    QFETCH(QString, said);
    changer.reset();
    session.reset();
    EventWindow window(*game);
    QVERIFY(window.handChanges().changer().set(setting, value).made);
    // Lets the change by hand be told first, so that the answer to the saving has to come through
    // after it.
    window.refresh();
    QTemporaryDir dir;
    const QString answer = window.handChanges().saveVariant(dir.filePath(file));
    // Compared by its beginning, which suits the row whose ending is left open as well as the
    // others.
    QVERIFY2(answer.startsWith(said), qPrintable(answer));
    QCOMPARE(window.handChanges().message(), answer);
    // The full answer is awaited here, with the part the row leaves open.
    QVERIFY(toldSoon(window, answer));
}

void ChangesTest::desktopOpenedVariantIsSaidWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QFile stored(QStringLiteral(":/layouts/TForm1.xml"));
    if (!stored.open(QIODevice::ReadOnly))
        qFatal("no stored layout");
    QByteArray faster = stored.readAll();
    // The one difference from the stored layout, so opening it makes exactly one change: the
    // flags' interval from 200 to 50.
    faster.replace("<Interval>200</Interval>", "<Interval>50</Interval>");
    QTest::newRow("a variant of one change") << faster << "variante.xml geöffnet: 1 Änderung von Hand.";
    QTest::newRow("a file that is none") << QByteArray("Hühner: 18\n") << "variante.xml, Zeile 1: Öffnendes Element erwartet.";
}

// What opening a file did is said whole, to the eye and to a screen reader, also where
// it made one change, whose entry is told as well.
void ChangesTest::desktopOpenedVariantIsSaidWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    changer.reset();
    session.reset();
    EventWindow window(*game);
    QTemporaryDir dir;
    // The answer handed back and the panel's line must agree, for a file opened as for one
    // refused.
    QCOMPARE(window.handChanges().openVariant(fileWith(dir, "variante.xml", bytes)), said);
    QCOMPARE(window.handChanges().message(), said);
    QVERIFY(toldSoon(window, said));
}

// The choice is made in two ways, because the current cell, which the keys move, and the selected
// row can be different rows.
void ChangesTest::desktopClosingRowChangesNothing_data()
{
    QTest::addColumn<bool>("byScreenReader");
    QTest::newRow("chosen by the keys") << false;
    // Which chooses the row while the keys stay on another, a binding's.
    QTest::newRow("chosen by a screen reader") << true;
}

// The row of the button that closes the window is the platform's, no binding: nothing of
// it is changed, called or held by hand, nor does a choice of it act on a binding.
void ChangesTest::desktopClosingRowChangesNothing()
{
    QFETCH(bool, byScreenReader);
    changer.reset();
    session.reset();
    EventWindow window(*game);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    press("Alt+D");
    QTableView *table = tableOf(window, QStringLiteral("Bindungen"));
    // The closing row stands behind the bindings, as the last of the table; its handler's text is
    // checked below to be sure of it.
    const int closing = table->model()->rowCount() - 1;
    const QModelIndex handler = table->model()->index(closing, EventSession::Handler);
    QCOMPARE(handler.data().toString(), EventSession::closingHandler());
    table->setFocus();
    if (byScreenReader) {
        table->setCurrentIndex(table->model()->index(0, EventSession::Handler));
        // Selects the closing row without moving the current cell, which stays on binding 0. A
        // panel that went by the current cell would now act on that binding.
        table->selectionModel()->select(handler, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        table->setCurrentIndex(handler);
    }
    const QString said = window.handChanges().message();
    const quint64 entries = window.session().recorder().written();

    // The handler's cell offers no editing, so for the keyboard F2 must open no list of handlers
    // either.
    QVERIFY(!(handler.flags() & Qt::ItemIsEditable));
    if (!byScreenReader) {
        press("F2");
        QVERIFY(!table->findChild<QComboBox *>());
    }
    for (const QString &button : {QStringLiteral("&Jetzt aufrufen"), QStringLiteral("Ha&ltepunkt")}) {
        const QList<QAction *> actions = window.handChanges().findChildren<QAction *>();
        const auto action = std::find_if(actions.cbegin(), actions.cend(), [&button](QAction *each) { return each->text() == button; });
        // Both actions have to exist before their being disabled says anything.
        QVERIFY2(action != actions.cend(), qPrintable(button));
        QVERIFY2(!(*action)->isEnabled(), qPrintable(button));
    }
    // The shortcuts are tried as well as the actions' state: neither a call nor a breakpoint may
    // come of them.
    press("Alt+J Alt+L");
    QCOMPARE(window.session().recorder().written(), entries);
    QCOMPARE(window.handChanges().message(), said);
    // Looks at each binding, since a breakpoint set by mistake could sit on another row than the
    // chosen one.
    for (int binding = 0; binding < window.handChanges().changer().outline().bindings().size(); ++binding)
        QVERIFY(!window.session().recorder().hasBreakpoint(binding));
    QVERIFY(!window.handChanges().changer().canUndo());
}

// With the view closed the game is the game as built, whatever the class changed by hand
// while it was open; what the game's own events did stays.
void ChangesTest::closingTheViewTakesBackEveryChange()
{
    changer.reset();
    session.reset();
    const int click = QMetaMethod::fromSignal(&TImage::OnClick).methodIndex();
    {
        EventWindow window(*game);
        // The window stands on the stack, so Qt must not delete it when it closes. It also has to
        // live on for its changer to be asked afterwards.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        ProgramChanger &changes = window.handChanges().changer();
        QVERIFY(changes.set("Timer19.Interval", "50").made);
        QVERIFY(changes.bind(changes.bindingOf("Image7.OnClick"), ProgramChanger::noHandler()).made);
        QVERIFY(changes.set("HitCount", "17").made);
        // Played between the changes and the closing: this is the game's own event and has to
        // survive.
        game->Button1->click();
        window.close();
        // Closing has taken the changes back itself, before the window is destroyed.
        QVERIFY(!changes.canUndo());
    }
    QCOMPARE(game->Timer19->interval(), 200);
    QVERIFY(game->Image7->isBound(click));
    // The 17 set by hand is gone, and the count is the 0 the game had.
    QCOMPARE(HitCount, quint8(0));
    // Start is still disabled, so the game that was begun goes on.
    QVERIFY(!game->Button1->isEnabled());
    game->Image7->click();
    // One hit after the closing shows 1: the target's handler is bound again and counts on from 0.
    QCOMPARE(game->Edit1->text(), QStringLiteral("1"));
}

ZIELFELD_TEST_MAIN(ChangesTest)
#include "tst_changes.moc"

