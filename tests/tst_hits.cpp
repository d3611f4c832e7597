// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "imagecanvas.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// Clicks on targets, the hit count and the blinking win picture.
class HitsTest : public GameTest
{
    Q_OBJECT

private slots:
    void clickCountsWhileAGameIsOn_data();
    void clickCountsWhileAGameIsOn();
    void clickGoesToTheTargetUnderIt_data();
    void clickGoesToTheTargetUnderIt();
    void overlapGivesTheHigherTargetFirst();
    void clickIsAPressAndAReleaseOnTheSameShownTarget_data();
    void clickIsAPressAndAReleaseOnTheSameShownTarget();
    void eighteenthHitShowsTheBlinkingFlags();
    void countStopsAtEighteen();
    void blinkingTogglesEvery200Milliseconds();
    void blinkingOutlastsStopUntilRetry();
    void secondWinBlinksAgain();
    void screenShowsEveryChange_data();
    void screenShowsEveryChange();

private:
    // Hits the first count targets in number order.
    void hitAll(int count = 18);
    QPoint uncovered(const TImage *target) const;
    void play(const QString &step);
    // Rows and tests give points within GroupBox1, while clicks go to the whole window, so every
    // such point must pass through here before clickAt.
    QPoint fieldPoint(const QPoint &point) const { return game->GroupBox1->mapTo(game.get(), point); }
};

// Each target's place and free point are worked out just before its own click, since a running
// Timer1 may have moved it. Targets already hidden are clicked all the same, which lets a second
// call test that they no longer count. The count must not exceed the number of targets.
void HitsTest::hitAll(int count)
{
    const QList<TImage *> targets = targetsOf(*game);
    for (const TImage *target : targets.first(count))
        clickAt(*game, pointOf(*game, target, uncovered(target)));
}

// A point of target that no shown picture above it covers, from its top left: where a
// busy machine's ticks have moved the targets, two may overlap, and a click lands on the
// upper one.
QPoint HitsTest::uncovered(const TImage *target) const
{
    // The list runs from the lowest picture to the highest, so what follows target in it lies
    // above it.
    const QList<TImage *> &stack = ImageCanvas::of(game->GroupBox1)->images();
    const QList<TImage *> above = stack.mid(stack.indexOf(target) + 1);
    // Tries points four pixels apart, from (2, 2) on to (6, 2) and so on, row by row; a free strip
    // narrower than that may be passed over.
    for (int y = 2; y < target->height(); y += 4) {
        for (int x = 2; x < target->width(); x += 4) {
            const QPoint point = target->geometry().topLeft() + QPoint(x, y);
            const bool covered = std::any_of(above.cbegin(), above.cend(), [&point](const TImage *image) {
                // A hidden picture takes no click, so it covers nothing. Both geometries are in
                // the field's coordinates and can be compared as they stand.
                return image->isVisible() && image->geometry().contains(point);
            });
            if (!covered)
                return QPoint(x, y);
        }
    }
    // Reached when no point of the grid was free; this one has not been tested for cover.
    return QPoint(40, 30);
}

void HitsTest::clickCountsWhileAGameIsOn_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("counts");
    QTest::newRow("ready") << QStringList{} << false;
    QTest::newRow("running") << QStringList{"Button1"} << true;
    // Stopping does not end the counting: targets still shown can be hit until BitBtn1 sets the
    // game back to ready.
    QTest::newRow("stopped") << QStringList{"Button1", "Button2"} << true;
    QTest::newRow("ready again after retry") << QStringList{"Button1", "Button2", "BitBtn1"} << false;
}

void HitsTest::clickCountsWhileAGameIsOn()
{
    QFETCH(QStringList, presses);
    QFETCH(bool, counts);
    for (const QString &button : std::as_const(presses))
        clickOn(*game, game->findChild<QWidget *>(button));

    // The place is read after the presses, because a started game moves its targets.
    clickAt(*game, pointOf(*game, game->Image4));

    // A click that counts must do three things together: hide the target, show 1 and raise
    // HitCount. One that does not count must do none of them.
    QCOMPARE(game->Image4->isVisible(), !counts);
    QCOMPARE(game->Edit1->text(), counts ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(int(HitCount), counts ? 1 : 0);
}

void HitsTest::clickGoesToTheTargetUnderIt_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<bool>("hits");
    QTest::newRow("on the picture") << QPoint(300, 200) << QPoint(340, 230) << true;
    // The click less the place is the point within the target: 271 - 200 = 71 rows down still
    // hits, while 273 - 200 = 73 rows down, or 389 - 300 = 89 columns across, misses.
    QTest::newRow("on the empty band below it") << QPoint(300, 200) << QPoint(340, 271) << true;
    QTest::newRow("just below its frame") << QPoint(300, 200) << QPoint(340, 273) << false;
    QTest::newRow("just right of its frame") << QPoint(300, 200) << QPoint(389, 230) << false;
    QTest::newRow("its part inside the field") << QPoint(689, 300) << QPoint(740, 320) << true;
    // The click is 750 - 689 = 61 columns into the target, fewer than the 89 that miss in the row
    // above, so it is the field's edge that cuts it off.
    QTest::newRow("its part beyond the field's edge") << QPoint(689, 300) << QPoint(750, 320) << false;
}

void HitsTest::clickGoesToTheTargetUnderIt()
{
    QFETCH(QPoint, place);
    QFETCH(QPoint, click);
    // Before a start no click counts at all, and the rows that expect a miss would pass without
    // testing the frame.
    clickOn(*game, game->Button1);
    // With Image8 alone on show, no other target can take the click in its stead.
    for (TImage *target : targetsOf(*game))
        target->setVisible(target == game->Image8);
    game->Image8->setLeft(place.x());
    game->Image8->setTop(place.y());

    clickAt(*game, fieldPoint(click));

    QTEST(!game->Image8->isVisible(), "hits");
}

void HitsTest::overlapGivesTheHigherTargetFirst()
{
    clickOn(*game, game->Button1);
    game->Image3->setLeft(100);
    game->Image3->setTop(100);
    game->Image12->setLeft(120);
    game->Image12->setTop(110);
    // This is (50, 40) within Image3 and (30, 30) within Image12, so both frames hold it and only
    // their order in the stack decides.
    const QPoint overlap = fieldPoint(QPoint(150, 140));

    clickAt(*game, overlap);
    QVERIFY(!game->Image12->isVisible());
    QVERIFY(game->Image3->isVisible());

    // The hidden one takes no more clicks; the lower one now does.
    clickAt(*game, overlap);
    QVERIFY(!game->Image3->isVisible());
    QCOMPARE(game->Edit1->text(), QStringLiteral("2"));
}

void HitsTest::clickIsAPressAndAReleaseOnTheSameShownTarget_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("hits");
    // A row's value must have exactly its column's type, so the button goes in as an int and is
    // turned back into a Qt::MouseButton when pressed.
    const int left = Qt::LeftButton;
    QTest::newRow("released on the target") << "" << left << true;
    QTest::newRow("released off the target") << "pointer to the empty field" << left << false;
    QTest::newRow("released on another target") << "pointer to Image12" << left << false;
    QTest::newRow("target hidden before the release") << "Image3 hidden" << left << false;
    QTest::newRow("target moved away before the release") << "Image3 moved" << left << false;
    QTest::newRow("right button") << "" << int(Qt::RightButton) << false;
}

void HitsTest::clickIsAPressAndAReleaseOnTheSameShownTarget()
{
    QFETCH(QString, between);
    QFETCH(int, button);
    enterPhase(QStringLiteral("running"));
    // A tick between press and release would move the targets, and the release could miss for a
    // reason the row does not name.
    game->Timer1->setEnabled(false);
    QPoint release = pointOf(*game, game->Image3);

    QTest::mousePress(game->windowHandle(), Qt::MouseButton(button), Qt::NoModifier, release);
    // An empty step matches no branch, so the release falls where the press did. The last two
    // steps leave the pointer there too and change the target under it.
    if (between == u"pointer to the empty field")
        release = fieldPoint(QPoint(700, 20));
    else if (between == u"pointer to Image12")
        release = pointOf(*game, game->Image12);
    else if (between == u"Image3 hidden")
        game->Image3->setVisible(false);
    else if (between == u"Image3 moved")
        game->Image3->setTop(450);
    QTest::mouseRelease(game->windowHandle(), Qt::MouseButton(button), Qt::NoModifier, release);

    QFETCH(bool, hits);
    QCOMPARE(int(HitCount), hits ? 1 : 0);
    // In the row that hides Image3 the test itself did so, hence the exception; HitCount above
    // shows that no hit was behind it.
    QCOMPARE(game->Image3->isVisible(), !hits && between != u"Image3 hidden");
    // A release alone must not hit the target it lands on.
    QVERIFY(game->Image12->isVisible());
}

void HitsTest::eighteenthHitShowsTheBlinkingFlags()
{
    clickOn(*game, game->Button1);
    const QList<TImage *> targets = targetsOf(*game);
    for (int number = 1; number <= 17; ++number) {
        clickAt(*game, pointOf(*game, targets.at(number - 1)));
        QCOMPARE(game->Edit1->text(), QString::number(number));
        // The flags stay hidden throughout a game until the last hit, so the seventeenth must not
        // show them yet.
        QVERIFY(!game->Image19->isVisible());
    }
    clickAt(*game, pointOf(*game, game->Image18));

    QCOMPARE(game->Edit1->text(), QStringLiteral("18"));
    QVERIFY(game->Image19->isVisible());
    QVERIFY(game->Timer19->isEnabled());
    // Winning stops nothing else: the hidden targets go on moving until Stop.
    QVERIFY(game->Timer1->isEnabled());
    QVERIFY(!game->Button1->isEnabled());
    QVERIFY(game->Button2->isEnabled());
}

void HitsTest::countStopsAtEighteen()
{
    clickOn(*game, game->Button1);
    hitAll();
    // All targets are hidden by now; these clicks go to the places where they were.
    hitAll();
    clickAt(*game, fieldPoint(QPoint(5, 300)));
    QCOMPARE(game->Edit1->text(), QStringLiteral("18"));
    QCOMPARE(int(HitCount), 18);
}

void HitsTest::blinkingTogglesEvery200Milliseconds()
{
    clickOn(*game, game->Button1);
    hitAll(17);
    // Watching starts before the winning hit, so that no tick can come unseen.
    QSignalSpy blinks(game->Timer19, &TTimer::OnTimer);
    // Started before the hit that starts the blinking, so that a busy machine's delay
    // after it is counted too.
    QElapsedTimer clock;
    clock.start();
    const TImage *last = targetsOf(*game).at(17);
    clickAt(*game, pointOf(*game, last, uncovered(last)));

    QVERIFY(blinks.wait(eventWait));
    // Only a lower bound is checked, as a busy machine may deliver the tick late; the exact
    // interval is compared on its own below.
    QVERIFY(clock.elapsed() >= 198);
    QCOMPARE(game->Timer19->interval(), 200);
    // The hit shows the flags, so the first tick hides them, the second shows them and the third
    // hides them again.
    QVERIFY(!game->Image19->isVisible());
    QVERIFY(blinks.wait(eventWait));
    QVERIFY(game->Image19->isVisible());
    QVERIFY(blinks.wait(eventWait));
    QVERIFY(!game->Image19->isVisible());
}

void HitsTest::blinkingOutlastsStopUntilRetry()
{
    clickOn(*game, game->Button1);
    hitAll();
    clickOn(*game, game->Button2);
    QVERIFY(game->Timer19->isEnabled());

    // One blink by a direct call leaves the flags hidden, so that the check after retry proves
    // they are shown again and not merely left on.
    game->Timer19Timer(game->Timer19);
    QVERIFY(!game->Image19->isVisible());
    clickOn(*game, game->BitBtn1);

    QVERIFY(!game->Timer19->isEnabled());
    QVERIFY(game->Image19->isVisible());
}

void HitsTest::secondWinBlinksAgain()
{
    clickOn(*game, game->Button1);
    hitAll();
    clickOn(*game, game->Button2);
    clickOn(*game, game->BitBtn1);
    QVERIFY(game->Image19->isVisible());
    QVERIFY(!game->Timer19->isEnabled());

    // The second round reaches 18 only if retry has set the count back and brought every target
    // back.
    clickOn(*game, game->Button1);
    hitAll();

    QCOMPARE(game->Edit1->text(), QStringLiteral("18"));
    QVERIFY(game->Timer19->isEnabled());
    game->Timer19Timer(game->Timer19);
    QVERIFY(!game->Image19->isVisible());
}

void HitsTest::screenShowsEveryChange_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("change");
    QTest::newRow("a hit hides its target") << QStringList{"start"} << "hit Image5";
    QTest::newRow("the eighteenth hit shows the flags") << QStringList{"start", "hit all but Image18"} << "hit Image18";
    QTest::newRow("a blink hides the flags") << QStringList{"start", "hit all but Image18", "hit Image18"} << "blink";
    QTest::newRow("retry shows the targets and the flags")
        << QStringList{"start", "hit Image5", "hit Image12", "stop"} << "retry";
    QTest::newRow("a jump moves the targets") << QStringList{"start"} << "jump";
    QTest::newRow("jumps faster than the screen leave no trace")
        << QStringList{"start"} << "jump 20 times";
    QTest::newRow("a jump drawn in part before its frame leaves no trace")
        << QStringList{"start"} << "jump, draw half the field, jump";
}

void HitsTest::screenShowsEveryChange()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    for (const QString &step : std::as_const(before))
        play(step);
    // The screen must have caught up with the steps before, or a late drawing of those could be
    // taken for the change under test.
    QVERIFY(settleScreen(*game));

    play(change);

    // Drawing follows the change by way of the event loop, so the comparison is repeated until it
    // holds or the time runs out.
    QVERIFY(QTest::qWaitFor([this] { return screenShowsTheWindow(*game); }, eventWait));
}

// One step of a game, with both timers held still so that only the step changes the
// picture. A step of another name stops the test program, so that a misspelt row
// cannot pass unplayed.
void HitsTest::play(const QString &step)
{
    // "hit Image5" looks up "Image5". "hit all but Image18" finds no such child and is handled by
    // its own branch, which must therefore stand before the final else. A hit on an unknown name
    // stays null and ends in qFatal.
    const auto *hit = step.startsWith(u"hit ") ? game->findChild<TImage *>(step.mid(4)) : nullptr;
    if (step == u"start")
        clickOn(*game, game->Button1);
    else if (step == u"stop")
        clickOn(*game, game->Button2);
    else if (step == u"retry")
        clickOn(*game, game->BitBtn1);
    else if (step == u"jump")
        game->Timer1Timer(game->Timer1);
    else if (step == u"jump 20 times") {
        // The loop never returns to the event loop, so all twenty moves happen before the next
        // frame can be drawn.
        for (int jump = 0; jump < 20; ++jump)
            game->Timer1Timer(game->Timer1);
    } else if (step == u"jump, draw half the field, jump") {
        // As an exposed part of the window is drawn at once, between two frames.
        game->Timer1Timer(game->Timer1);
        const QRect field = game->GroupBox1->rect();
        // Unlike update(), repaint() draws at once. It covers the left half only, so the second
        // jump starts from a field whose halves were drawn at different times.
        game->GroupBox1->repaint(field.adjusted(0, 0, -field.width() / 2, 0));
        game->Timer1Timer(game->Timer1);
    }
    else if (step == u"blink")
        game->Timer19Timer(game->Timer19);
    else if (step == u"hit all but Image18")
        hitAll(17);
    else if (hit)
        clickAt(*game, pointOf(*game, hit));
    else
        qFatal("no step \"%s\"", qPrintable(step));
    // Done after the step, since a start turns Timer1 on and the eighteenth hit turns Timer19 on.
    // Jumps and blinks call the handlers directly and need neither timer running.
    game->Timer1->setEnabled(false);
    game->Timer19->setEnabled(false);
}

ZIELFELD_TEST_MAIN(HitsTest)
#include "tst_hits.moc"
