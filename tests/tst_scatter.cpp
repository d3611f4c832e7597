// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "imagecanvas.h"
#include "random.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTime>

#include <algorithm>

// Each tick of the movement timer puts every target at a new random place.
class ScatterTest : public GameTest
{
    Q_OBJECT

private slots:
    void tickDrawsLeftThenTopForEachTargetInTurn();
    void placesCoverTheFieldAndNoMore();
    void hiddenTargetsMoveToo();
    void seedIsTheTimeOfDayTakenOnce();
    void startDoesNotSeedAgain();
    void firstJumpComesAFullSecondAfterStart();
    void stopFreezesTheTargets();
    void jumpRepaintsTheOldAndTheNewPlace();
    void fastestSpeedPaintsAtMostOncePerFrame();

private:
    QList<TImage *> targets() const { return game->GroupBox1->findChildren<TImage *>(); }
};

// Records what a widget paints, one region a paint.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *watched) { watched->installEventFilter(this); }
    QList<QRegion> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints.append(static_cast<QPaintEvent *>(event)->region());
        return QObject::eventFilter(watched, event);
    }
};

// The places the game must choose after seeding with seed, one tick after another.
static QList<QPoint> expectedPlaces(quint32 seed, int ticks)
{
    RandSeed(seed);
    QList<QPoint> places;
    for (int draw = 0; draw < 18 * ticks; ++draw) {
        const int left = Random(680) + 10;
        places.append(QPoint(left, Random(490) + 10));
    }
    return places;
}

void ScatterTest::tickDrawsLeftThenTopForEachTargetInTurn()
{
    const QList<QPoint> expected = expectedPlaces(4711, 3);
    RandSeed(4711);
    for (int tick = 0; tick < 3; ++tick) {
        game->Timer1Timer(game->Timer1);
        for (int number = 1; number <= 18; ++number) {
            auto *target = game->findChild<TImage *>(QStringLiteral("Image%1").arg(number));
            QCOMPARE(target->geometry().topLeft(), expected.at(tick * 18 + number - 1));
        }
    }
}

void ScatterTest::placesCoverTheFieldAndNoMore()
{
    RandSeed(1);
    int lowestLeft = 1000, highestLeft = 0, lowestTop = 1000, highestTop = 0;
    for (int tick = 0; tick < 3000; ++tick) {
        game->Timer1Timer(game->Timer1);
        for (const TImage *target : targets()) {
            lowestLeft = qMin(lowestLeft, target->left());
            highestLeft = qMax(highestLeft, target->left());
            lowestTop = qMin(lowestTop, target->top());
            highestTop = qMax(highestTop, target->top());
        }
    }
    // Over 54,000 places every value is all but sure to come up, the extremes included.
    QCOMPARE(lowestLeft, 10);
    QCOMPARE(highestLeft, 689);
    QCOMPARE(lowestTop, 10);
    QCOMPARE(highestTop, 499);
}

void ScatterTest::hiddenTargetsMoveToo()
{
    game->Image5->setVisible(false);
    const QList<QPoint> expected = expectedPlaces(99, 1);
    RandSeed(99);
    game->Timer1Timer(game->Timer1);
    QCOMPARE(game->Image5->geometry().topLeft(), expected.at(4));
    QVERIFY(!game->Image5->isVisible());
}

void ScatterTest::seedIsTheTimeOfDayTakenOnce()
{
    game.reset();
    const int before = QTime::currentTime().msecsSinceStartOfDay();
    game = openGame();
    game->Timer1Timer(game->Timer1);
    const int after = QTime::currentTime().msecsSinceStartOfDay();
    const QPoint first = game->Image1->geometry().topLeft();

    bool found = false;
    for (int seed = before; seed <= after && !found; ++seed)
        found = expectedPlaces(quint32(seed), 1).constFirst() == first;
    QVERIFY2(found, "no millisecond of the window's creation gives its first place");
}

void ScatterTest::startDoesNotSeedAgain()
{
    RandSeed(2024);
    clickOn(*game, game->Button1);
    game->Timer1Timer(game->Timer1);
    QCOMPARE(game->Image18->geometry().topLeft(), expectedPlaces(2024, 1).constLast());
}

void ScatterTest::firstJumpComesAFullSecondAfterStart()
{
    // The bar shows 500, yet the first jump, and each after it, comes 1000 ms later.
    QList<qint64> jumps;
    QElapsedTimer clock;
    connect(game->Timer1, &TTimer::OnTimer, this, [&jumps, &clock] { jumps.append(clock.elapsed()); });
    clock.start();
    clickOn(*game, game->Button1);

    QVERIFY(QTest::qWaitFor([&jumps] { return jumps.size() >= 2; }, 2000 + 2 * eventWait));
    QVERIFY2(jumps.at(0) >= 998, qPrintable(QString::number(jumps.at(0))));
    QVERIFY2(jumps.at(1) >= 1998, qPrintable(QString::number(jumps.at(1))));
    // Nor later: a loaded machine may delay a tick, so the interval itself says so.
    QCOMPARE(game->Timer1->interval(), 1000);
}

void ScatterTest::stopFreezesTheTargets()
{
    game->ScrollBar1->setFocus();
    QTest::keyClick(game->windowHandle(), Qt::Key_Home);
    clickOn(*game, game->Button1);
    QSignalSpy ticks(game->Timer1, &TTimer::OnTimer);
    QVERIFY(ticks.wait(eventWait));
    clickOn(*game, game->Button2);

    // Were the timer still running, it would tick many times at 1 ms in this while.
    const QPoint frozen = game->Image9->geometry().topLeft();
    ticks.clear();
    QTest::qWait(100);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(game->Image9->geometry().topLeft(), frozen);
}

void ScatterTest::jumpRepaintsTheOldAndTheNewPlace()
{
    // The jump's paint covers both places and only what lies between them: far from
    // both, nothing is drawn again. Should the platform repaint the whole field just
    // then, for a reason of its own, that paint takes the jump's along; the target then
    // jumps again.
    const QPoint far(700, 30);
    for (const QPoint place : {QPoint(120, 470), QPoint(300, 200), QPoint(40, 400)}) {
        PaintRecorder canvas(ImageCanvas::of(game->GroupBox1));
        const QRect before = game->Image5->geometry();
        game->Image5->setLeft(place.x());
        game->Image5->setTop(place.y());
        const QRect after = game->Image5->geometry();

        const auto covers = [&](const QRegion &painted) { return painted.contains(before) && painted.contains(after); };
        QVERIFY(QTest::qWaitFor([&] { return std::any_of(canvas.paints.cbegin(), canvas.paints.cend(), covers); }, eventWait));
        if (std::none_of(canvas.paints.cbegin(), canvas.paints.cend(), [far](const QRegion &painted) { return painted.contains(far); }))
            return;
    }
    QFAIL("every jump repainted the whole field");
}

void ScatterTest::fastestSpeedPaintsAtMostOncePerFrame()
{
    PaintRecorder canvas(ImageCanvas::of(game->GroupBox1));
    game->ScrollBar1->setPosition(1);
    QSignalSpy ticks(game->Timer1, &TTimer::OnTimer);
    QElapsedTimer clock;
    clock.start();
    clickOn(*game, game->Button1);

    // A 1 ms timer ticks far more often than a screen shows frames; a busy machine
    // ticks and paints less, never more.
    QVERIFY(QTest::qWaitFor([&canvas] { return !canvas.paints.isEmpty(); }, eventWait));
    QTest::qWait(500);
    const qsizetype paints = canvas.paints.size();
    const qreal frames = qreal(clock.elapsed()) * game->screen()->refreshRate() / 1000.0;
    QVERIFY2(qreal(paints) <= frames + 2,
             qPrintable(QStringLiteral("%1 paints in %2 frames, %3 ticks").arg(paints).arg(frames).arg(ticks.count())));
}

ZIELFELD_TEST_MAIN(ScatterTest)
#include "tst_scatter.moc"
