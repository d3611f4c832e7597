// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "createform.h"
#include "fixtureform.h"
#include "gamefixture.h"
#include "testmain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QScreen>
#include <QTest>

// The window as assistive technology reads it: every control named as a player reads
// it, the targets and the win picture present, and each target pressed by an action
// that follows the rules of a click.
class AccessibilityTest : public GameTest
{
    Q_OBJECT

private slots:
    void controlIsNamedAsItReads_data();
    void controlIsNamedAsItReads();
    void speedBarTellsItsValueAndRange();
    void fieldHoldsTheTargetsByNumber_data();
    void fieldHoldsTheTargetsByNumber();
    void targetFollowsItsJumps();
    void targetActionFollowsTheRulesOfAClick_data();
    void targetActionFollowsTheRulesOfAClick();
    void winPictureShowsAsItBlinks();
    void changesAreAnnounced();
    void fastestSpeedAnnouncesAPlaceAtMostOncePerFrame();
    void imageOnAFormIsAChildOfItsWindow();
    void cleanup();

private:
    // The interface belongs to Qt's own cache and is not deleted by the caller; it is null where
    // Qt has none for the object.
    static QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
    // Targets count from 1 and children from 0, so Image7 is child 6 of the field.
    QAccessibleInterface *target(int number) const { return of(game->GroupBox1)->child(number - 1); }
    void listen();

    // Static because the update handler is a plain function without a captured object. The tests
    // share it, so listen empties it first; the object pointers are compared, not followed.
    static inline QList<QPair<QObject *, QAccessible::Event>> heard;
};

void AccessibilityTest::listen()
{
    heard.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) { heard.append({event->object(), event->type()}); });
    QAccessible::setActive(true);
    // Where activation does not take hold no event would be heard, so the test is skipped rather
    // than failed.
    if (!QAccessible::isActive())
        QSKIP("no accessibility bridge is listening: run under tests/linux/accessibility_bus.sh");
}

// Runs in place of GameTest's slot of the same name, so it must drop the game as well. The handler
// is taken away first, since it is global and would otherwise go on recording while the window is
// destroyed.
void AccessibilityTest::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    game.reset();
}

void AccessibilityTest::controlIsNamedAsItReads_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Kept as an int, as the role read back is cast to one: QTEST needs the same type on both
    // sides.
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("speed bar") << "ScrollBar1" << "Hühner-Geschwindigkeit" << int(QAccessible::ScrollBar) << "";
    QTest::newRow("hit display") << "Edit1" << "Trefferzahl" << int(QAccessible::EditableText) << "";
    QTest::newRow("Start") << "Button1" << "... und Los geht's!!!" << int(QAccessible::Button) << "";
    QTest::newRow("Stop") << "Button2" << "OK - fertsch!!!" << int(QAccessible::Button) << "";
    // The name carries no mark of the shortcut, which has a column of its own.
    QTest::newRow("Retry") << "BitBtn1" << "Wiederholen" << int(QAccessible::Button) << "Alt+W";
    QTest::newRow("Close") << "BitBtn2" << "Schließen" << int(QAccessible::Button) << "Alt+c";
    QTest::newRow("target field") << "GroupBox1" << "Zielfeld" << int(QAccessible::Grouping) << "";
    QTest::newRow("control group") << "GroupBox2" << "Steuerung" << int(QAccessible::Grouping) << "";
    QTest::newRow("win picture") << "Image19" << "Zielflaggen" << int(QAccessible::Graphic) << "";
}

void AccessibilityTest::controlIsNamedAsItReads()
{
    QFETCH(QString, control);
    QAccessibleInterface *described = of(game->findChild<QObject *>(control));
    QVERIFY(described);
    QTEST(described->text(QAccessible::Name), "name");
    QTEST(int(described->role()), "role");
    QTEST(described->text(QAccessible::Accelerator), "shortcut");
}

void AccessibilityTest::speedBarTellsItsValueAndRange()
{
    QAccessibleValueInterface *bar = of(game->ScrollBar1)->valueInterface();
    QVERIFY(bar);
    QCOMPARE(bar->currentValue().toInt(), 500);
    QCOMPARE(bar->minimumValue().toInt(), 1);
    QCOMPARE(bar->maximumValue().toInt(), 1000);
    // The same interface is asked again after the move, so it must read the bar as it is now and
    // not as it was when fetched.
    game->ScrollBar1->setPosition(499);
    QCOMPARE(bar->currentValue().toInt(), 499);
}

void AccessibilityTest::fieldHoldsTheTargetsByNumber_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 18; ++number)
        QTest::addRow("Huhn %d", number) << number;
}

void AccessibilityTest::fieldHoldsTheTargetsByNumber()
{
    QFETCH(int, number);
    QCOMPARE(of(game->GroupBox1)->childCount(), 18);
    QAccessibleInterface *huhn = target(number);
    const TImage *image = targetsOf(*game).at(number - 1);
    QCOMPARE(huhn->object(), image);
    QCOMPARE(huhn->text(QAccessible::Name), QStringLiteral("Huhn %1").arg(number));
    QCOMPARE(huhn->role(), QAccessible::Graphic);
    QCOMPARE(huhn->parent()->object(), game->GroupBox1);
    // child and indexOfChild must undo each other: child 6 is Huhn 7, and its index is 6 again.
    QCOMPARE(of(game->GroupBox1)->indexOfChild(huhn), number - 1);
    // Assistive technology works in screen coordinates, so the target's place in its box is mapped
    // to the screen before the two are compared.
    QCOMPARE(huhn->rect(), QRect(game->GroupBox1->mapToGlobal(image->geometry().topLeft()), QSize(89, 73)));
    QVERIFY(!huhn->state().invisible);
    QVERIFY(!huhn->state().focusable);
    // At its middle, where no later target covers it at the design places, it is found.
    QCOMPARE(of(game->GroupBox1)->childAt(huhn->rect().center().x(), huhn->rect().center().y())->object(), image);
}

void AccessibilityTest::targetFollowsItsJumps()
{
    game->Image7->setLeft(689);
    game->Image7->setTop(10);
    // The place is worked out when asked for: no event has to be processed between the jump and
    // this reading.
    QCOMPARE(target(7)->rect(), QRect(game->GroupBox1->mapToGlobal(QPoint(689, 10)), QSize(89, 73)));
}

void AccessibilityTest::targetActionFollowsTheRulesOfAClick_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<bool>("shown");
    // Counts says whether the press adds a hit and hides the target, as a click would in that
    // phase.
    QTest::addColumn<bool>("counts");
    QTest::newRow("ready: ignored") << "ready" << true << false;
    QTest::newRow("running: counted") << "running" << true << true;
    QTest::newRow("stopped: counted") << "stopped" << true << true;
    QTest::newRow("hidden: nothing to press") << "running" << false << false;
}

void AccessibilityTest::targetActionFollowsTheRulesOfAClick()
{
    QFETCH(QString, phase);
    QFETCH(bool, shown);
    QFETCH(bool, counts);
    enterPhase(phase);
    // With the timer stopped no tick can come between the setting up and the checks.
    game->Timer1->setEnabled(false);
    game->Image11->setVisible(shown);
    const int before = HitCount;
    QAccessibleActionInterface *press = target(11)->actionInterface();
    QVERIFY(press);

    // A hidden target offers no action, yet the press is still carried out below, to show that it
    // counts nothing even when asked for regardless.
    QCOMPARE(press->actionNames(), shown ? QStringList{QAccessibleActionInterface::pressAction()} : QStringList());
    press->doAction(QAccessibleActionInterface::pressAction());

    // HitCount is a single byte and the sum an int, hence the cast for QCOMPARE.
    QCOMPARE(int(HitCount), before + (counts ? 1 : 0));
    QCOMPARE(game->Edit1->text(), QString::number(HitCount));
    // Invisible afterwards if it was hidden before or has now been hit; in the ready phase neither
    // holds and the target stays.
    QCOMPARE(target(11)->state().invisible, !shown || counts);
}

void AccessibilityTest::winPictureShowsAsItBlinks()
{
    QAccessibleInterface *flags = of(game->Image19);
    QCOMPARE(flags->parent()->object(), game->GroupBox2);
    QCOMPARE(of(game->GroupBox2)->child(0), flags);
    QVERIFY(flags->state().invisible);
    QVERIFY2(!flags->actionInterface(), "no handler takes a click on the flags, so nothing offers to press them");
    // The timer's handler is called directly, so the test need not wait for a blink. Each call
    // turns the picture over: hidden, shown, hidden.
    game->Timer19Timer(game->Timer19);
    QVERIFY(!flags->state().invisible);
    game->Timer19Timer(game->Timer19);
    QVERIFY(flags->state().invisible);
}

void AccessibilityTest::changesAreAnnounced()
{
    listen();
    clickOn(*game, game->Button1);
    // No further tick may move Image3 now, as the move below is the one to be announced.
    game->Timer1->setEnabled(false);
    // A hit rewrites the count in Edit1 and hides Image3, which gives the two announcements
    // checked next.
    target(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QVERIFY(heard.contains({game->Edit1, QAccessible::TextUpdated}));
    QVERIFY(heard.contains({game->Image3, QAccessible::StateChanged}));
    game->Image3->setLeft(100);
    // A place is announced some time after the move, unlike the two changes above, so it is waited
    // for.
    QVERIFY(QTest::qWaitFor([this] { return heard.contains({game->Image3, QAccessible::LocationChanged}); }, eventWait));
}

void AccessibilityTest::fastestSpeedAnnouncesAPlaceAtMostOncePerFrame()
{
    listen();
    game->ScrollBar1->setPosition(1);
    QElapsedTimer clock;
    // Started before the click, so no announcement can fall outside the time it is measured
    // against.
    clock.start();
    clickOn(*game, game->Button1);
    const auto placesOf = [](QObject *image) {
        return std::count(heard.cbegin(), heard.cend(), QPair<QObject *, QAccessible::Event>{image, QAccessible::LocationChanged});
    };

    // A busy machine announces less, never more.
    QVERIFY(QTest::qWaitFor([&] { return placesOf(game->Image1) > 0; }, eventWait));
    // Lets announcements pile up at a tick of 1 ms, far faster than a screen draws.
    QTest::qWait(400);
    // The limit grows with the time really passed: 420 ms at 60 Hz are 25.2 frames, and with the
    // two allowed on top up to 27 announcements pass.
    const qreal frames = qreal(clock.elapsed()) * game->screen()->refreshRate() / 1000.0;
    QVERIFY2(qreal(placesOf(game->Image1)) <= frames + 2,
             qPrintable(QStringLiteral("%1 in %2 frames").arg(placesOf(game->Image1)).arg(frames)));
}

void AccessibilityTest::imageOnAFormIsAChildOfItsWindow()
{
    // The fixture's image stands on the form itself, outside any box: the window holds
    // it as a box holds its own, first, and its controls after it; the canvas the image
    // is drawn on, a drawing surface only, is not among them.
    std::unique_ptr<FixtureForm> form = createForm<FixtureForm>();
    QAccessibleInterface *window = of(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QList<QObject *> children;
    for (int index = 0; index < window->childCount(); ++index)
        children.append(window->child(index)->object());
    // The order counts as well as the members: the image comes first, then the three controls.
    QCOMPARE(children, (QList<QObject *>{form->Image1, form->Button1, form->ScrollBar1, form->Button2}));
    QAccessibleInterface *image = of(form->Image1);
    QCOMPARE(image->parent()->object(), form.get());
    QCOMPARE(window->indexOfChild(image), 0);
    // Looking up by a point on the screen must lead to the same interface as asking for the image
    // itself.
    QCOMPARE(window->childAt(image->rect().center().x(), image->rect().center().y()), image);
}

ZIELFELD_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
