// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "testmain.h"
#include "ttimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The timer ticks an interval after it was enabled or given a new interval, and not
// otherwise restarted. A busy machine delivers a tick late, never early: the tests bound
// the times they measure from below only, or, where a tick must not be late, by a whole
// second more than the event loop is ever held up.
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

    QVERIFY(ticks.wait(eventWait));
    QVERIFY2(clock.elapsed() >= 148, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ticks.first().first().value<QObject *>(), &timer);
}

void TimerTest::givingTheSameValueChangesNothing_data()
{
    QTest::addColumn<bool>("sameInterval");
    QTest::newRow("Interval := its value") << true;
    QTest::newRow("Enabled := true again") << false;
}

// Enables timer with an interval of 2 s and lets about half of it pass; returns when,
// measured from enabling it, that was.
static qint64 runPartOfAnInterval(TTimer &timer, QElapsedTimer &clock)
{
    timer.setEnabled(false);
    timer.setInterval(2000);
    timer.setEnabled(true);
    clock.start();
    QTest::qWait(1000);
    return clock.elapsed();
}

void TimerTest::givingTheSameValueChangesNothing()
{
    QFETCH(bool, sameInterval);
    TTimer timer;
    QSignalSpy ticks(&timer, &TTimer::OnTimer);
    QElapsedTimer clock;
    const qint64 given = runPartOfAnInterval(timer, clock);
    QCOMPARE(ticks.count(), 0);

    if (sameInterval)
        timer.setInterval(2000);
    else
        timer.setEnabled(true);

    QVERIFY(ticks.wait(2000 + eventWait));
    // Due at 2000 ms; restarted, it would be due 2000 ms after the value was given.
    QVERIFY2(clock.elapsed() < given + 2000, qPrintable(QStringLiteral("%1 ms, given at %2").arg(clock.elapsed()).arg(given)));
}

void TimerTest::newIntervalRestartsTheCount()
{
    TTimer timer;
    QSignalSpy ticks(&timer, &TTimer::OnTimer);
    QElapsedTimer clock;
    const qint64 changed = runPartOfAnInterval(timer, clock);

    timer.setInterval(1500);

    QVERIFY(ticks.wait(1500 + eventWait));
    // Not at 2000 ms, when the old count would have run out, but 1500 ms after the change.
    QVERIFY2(clock.elapsed() >= changed + 1498, qPrintable(QStringLiteral("%1 ms, changed at %2").arg(clock.elapsed()).arg(changed)));
    QCOMPARE(timer.interval(), 1500);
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
    QVERIFY(ticks.wait(eventWait));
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
