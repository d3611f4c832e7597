// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "imagecanvas.h"
#include "random.h"
#include "testmain.h"

#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTime>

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

// Records what a widget paints.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *watched) { watched->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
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
    QSignalSpy ticks(game->Timer1, &TTimer::OnTimer);
    const QPoint designPlace = game->Image1->geometry().topLeft();
    QElapsedTimer clock;
    clock.start();
    clickOn(*game, game->Button1);

    QTest::qWait(900);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(game->Image1->geometry().topLeft(), designPlace);
    QVERIFY(ticks.wait(1000));
    QVERIFY(clock.elapsed() >= 998);
}

void ScatterTest::stopFreezesTheTargets()
{
    game->ScrollBar1->setFocus();
    QTest::keyClick(game->windowHandle(), Qt::Key_Home);
    clickOn(*game, game->Button1);
    QSignalSpy ticks(game->Timer1, &TTimer::OnTimer);
    QVERIFY(ticks.wait(1000));
    clickOn(*game, game->Button2);

    const QPoint frozen = game->Image9->geometry().topLeft();
    QTest::qWait(100);
    QCOMPARE(game->Image9->geometry().topLeft(), frozen);
}

void ScatterTest::jumpRepaintsTheOldAndTheNewPlace()
{
    PaintRecorder canvas(ImageCanvas::of(game->GroupBox1));
    QTest::qWait(100);
    canvas.painted = QRegion();
    const QRect before = game->Image5->geometry();

    game->Image5->setLeft(120);
    game->Image5->setTop(470);

    QTRY_VERIFY(!canvas.painted.isEmpty());
    QTest::qWait(50);
    QVERIFY(canvas.painted.contains(before));
    QVERIFY(canvas.painted.contains(game->Image5->geometry()));
    // Only what changed: far from both places nothing is drawn again.
    QVERIFY(!canvas.painted.contains(QPoint(700, 30)));
}

void ScatterTest::fastestSpeedPaintsAtMostOncePerFrame()
{
    PaintRecorder canvas(ImageCanvas::of(game->GroupBox1));
    game->ScrollBar1->setPosition(1);
    QSignalSpy ticks(game->Timer1, &TTimer::OnTimer);
    QElapsedTimer clock;
    clock.start();
    clickOn(*game, game->Button1);
    canvas.paints = 0;

    QTest::qWait(500);
    const qreal frames = qreal(clock.elapsed()) * game->screen()->refreshRate() / 1000.0;
    QVERIFY2(canvas.paints <= frames + 2, qPrintable(QStringLiteral("%1 paints in %2 frames").arg(canvas.paints).arg(frames)));
    QVERIFY2(ticks.count() > canvas.paints, qPrintable(QStringLiteral("%1 ticks, %2 paints").arg(ticks.count()).arg(canvas.paints)));
}

ZIELFELD_TEST_MAIN(ScatterTest)
#include "tst_scatter.moc"
