// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "ttimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The timer ticks an interval after it was enabled or given a new interval, and not
// otherwise restarted. The margins allow for a busy machine; a restart that should not
// have happened shows as a tick far later than its margin.
class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void firstTickComesOneIntervalAfterEnabling();
    void givingTheSameValueChangesNothing_data();
    void givingTheSameValueChangesNothing();
    void newIntervalRestartsTheCount();
    void disabledTimerOnlyStoresTheInterval();
    void zeroIntervalNeverTicks();
};

void TimerTest::firstTickComesOneIntervalAfterEnabling()
{
    TTimer timer;
    timer.setEnabled(false);
    timer.setInterval(150);
    QSignalSpy ticks(&timer, &TTimer::OnTimer);
    QElapsedTimer clock;
    clock.start();

    timer.setEnabled(true);

    QVERIFY(ticks.wait(2000));
    QVERIFY2(clock.elapsed() >= 148, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ticks.first().first().value<QObject *>(), &timer);
}

void TimerTest::givingTheSameValueChangesNothing_data()
{
    QTest::addColumn<bool>("sameInterval");
    QTest::newRow("Interval := its value") << true;
    QTest::newRow("Enabled := true again") << false;
}

// Enables timer with a 500 ms interval and lets 300 ms of it pass.
static void runPartOfAnInterval(TTimer &timer, QElapsedTimer &clock)
{
    timer.setEnabled(false);
    timer.setInterval(500);
    timer.setEnabled(true);
    clock.start();
    QTest::qWait(300);
}

void TimerTest::givingTheSameValueChangesNothing()
{
    QFETCH(bool, sameInterval);
    TTimer timer;
    QSignalSpy ticks(&timer, &TTimer::OnTimer);
    QElapsedTimer clock;
    runPartOfAnInterval(timer, clock);

    if (sameInterval)
        timer.setInterval(500);
    else
        timer.setEnabled(true);

    QVERIFY(ticks.wait(2000));
    // Restarted, it would tick at 800 ms.
    QVERIFY2(clock.elapsed() < 700, qPrintable(QString::number(clock.elapsed())));
}

void TimerTest::newIntervalRestartsTheCount()
{
    TTimer timer;
    QSignalSpy ticks(&timer, &TTimer::OnTimer);
    QElapsedTimer clock;
    runPartOfAnInterval(timer, clock);

    timer.setInterval(400);

    QVERIFY(ticks.wait(2000));
    // Not at 500 ms, when the old count would have run out, but 400 ms after the change.
    QVERIFY2(clock.elapsed() >= 698, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(timer.interval(), 400);
}

void TimerTest::disabledTimerOnlyStoresTheInterval()
{
    TTimer timer;
    timer.setEnabled(false);
    QSignalSpy ticks(&timer, &TTimer::OnTimer);

    timer.setInterval(50);
    QTest::qWait(250);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(timer.interval(), 50);

    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    QVERIFY(ticks.wait(2000));
    QVERIFY(clock.elapsed() >= 48);
}

void TimerTest::zeroIntervalNeverTicks()
{
    TTimer timer;
    QSignalSpy ticks(&timer, &TTimer::OnTimer);
    timer.setInterval(0);
    QVERIFY(timer.isEnabled());
    QTest::qWait(100);
    QCOMPARE(ticks.count(), 0);
}

ZIELFELD_TEST_MAIN(TimerTest)
#include "tst_timer.moc"
