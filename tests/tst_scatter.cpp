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
    void drawsAreTheSameFromAnyLibrary_data();
    void drawsAreTheSameFromAnyLibrary();
    void tickDrawsLeftThenTopForEachTargetInTurn();
    void placesCoverTheFieldAndNoMore();
    void hiddenTargetsMoveToo();
    void seedIsTheTimeOfDayTakenOnce();
    void startDoesNotSeedAgain();
    void firstJumpComesAFullSecondAfterStart();
    void stopFreezesTheTargets();
    void jumpRepaintsTheOldAndTheNewPlace();
    void fastestSpeedPaintsAtMostOncePerFrame();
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

void ScatterTest::drawsAreTheSameFromAnyLibrary_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QList<int>>("draws");
    // The engine's first numbers from its default seed, 5489, are 3499211612 and
    // 581869302, whatever library implements it; each draw is the remainder by the
    // range, unless the number is at or above the last whole multiple of the range.
    QTest::newRow("left of a target") << 680 << QList<int>{3499211612 % 680, 581869302 % 680};
    QTest::newRow("top of a target") << 490 << QList<int>{3499211612 % 490, 581869302 % 490};
    // 2^30 + 1 fits three times into 2^32, up to 3221225475: the first number is drawn
    // again.
    QTest::newRow("first number drawn again") << (1 << 30) + 1 << QList<int>{581869302};
    QTest::newRow("one value") << 1 << QList<int>{0, 0};
}

void ScatterTest::drawsAreTheSameFromAnyLibrary()
{
    QFETCH(int, range);
    QFETCH(QList<int>, draws);
    RandSeed(5489);
    QList<int> drawn;
    for (qsizetype draw = 0; draw < draws.size(); ++draw)
        drawn.append(Random(range));
    QCOMPARE(drawn, draws);
}

// Where one tick puts Image1 to Image18 after seeding with 4711: each target draws its
// left, then its top, in number order. Drawn in another order the same draws give other
// places. Worked out apart from the game, with a Mersenne twister written anew.
static QList<QPoint> placesOfSeed4711()
{
    return {
        {118, 261}, {656, 117}, {371, 161}, {654, 361}, {568, 469}, {456, 374},
        {241, 26},  {142, 473}, {619, 394}, {402, 81},  {666, 156}, {438, 145},
        {320, 45},  {36, 201},  {660, 457}, {354, 160}, {565, 100}, {159, 457},
    };
}

static QList<QPoint> placesOf(const TForm1 &game)
{
    QList<QPoint> places;
    for (const TImage *target : targetsOf(game))
        places.append(target->geometry().topLeft());
    return places;
}

void ScatterTest::tickDrawsLeftThenTopForEachTargetInTurn()
{
    RandSeed(4711);
    game->Timer1Timer(game->Timer1);
    QCOMPARE(placesOf(*game), placesOfSeed4711());
}

void ScatterTest::placesCoverTheFieldAndNoMore()
{
    RandSeed(1);
    int lowestLeft = 1000, highestLeft = 0, lowestTop = 1000, highestTop = 0;
    for (int tick = 0; tick < 3000; ++tick) {
        game->Timer1Timer(game->Timer1);
        for (const QPoint place : placesOf(*game)) {
            lowestLeft = qMin(lowestLeft, place.x());
            highestLeft = qMax(highestLeft, place.x());
            lowestTop = qMin(lowestTop, place.y());
            highestTop = qMax(highestTop, place.y());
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
    RandSeed(4711);
    game->Timer1Timer(game->Timer1);
    QCOMPARE(game->Image5->geometry().topLeft(), placesOfSeed4711().at(4));
    QCOMPARE(game->Image6->geometry().topLeft(), placesOfSeed4711().at(5));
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

    // Seeded with one of the milliseconds the window took to open, a tick puts Image1
    // where the window's first tick did; the clock may have passed midnight meanwhile.
    constexpr int day = 24 * 60 * 60 * 1000;
    const int took = (after - before + day) % day;
    bool found = false;
    for (int millisecond = 0; millisecond <= took && !found; ++millisecond) {
        RandSeed(quint32((before + millisecond) % day));
        game->Timer1Timer(game->Timer1);
        found = game->Image1->geometry().topLeft() == first;
    }
    QVERIFY2(found, "no millisecond of the window's creation gives its first place");
}

void ScatterTest::startDoesNotSeedAgain()
{
    RandSeed(4711);
    clickOn(*game, game->Button1);
    game->Timer1Timer(game->Timer1);
    QCOMPARE(placesOf(*game), placesOfSeed4711());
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
