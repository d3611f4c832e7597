// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// The speed bar sets the movement interval, in every phase, and starts nothing.
class SpeedTest : public GameTest
{
    Q_OBJECT

private slots:
    void barSetsTheInterval_data();
    void barSetsTheInterval();
    void draggingTheThumbChangesTheIntervalAllTheWay();
    void onlyAChangeSetsTheInterval();
    void contextMenuSpeaksGerman();
    void contextMenuActsAsQtsOwn_data();
    void contextMenuActsAsQtsOwn();

private:
    QPoint onBar(int y) const { return game->ScrollBar1->mapTo(game.get(), QPoint(8, y)); }
};

void SpeedTest::barSetsTheInterval_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("interval");

    const QList<QPair<QString, int>> inputs{
        {"Up", 499},         {"Down", 501},          {"PageUp", 499},       {"PageDown", 501},
        {"Home", 1},         {"End", 1000},          {"up arrow", 499},     {"down arrow", 501},
        {"track above the thumb", 499},              {"track below the thumb", 501},
    };
    for (const char *phase : {"ready", "running", "stopped"}) {
        for (const auto &input : inputs)
            QTest::addRow("%s, %s", phase, qPrintable(input.first)) << phase << input.first << input.second;
    }
}

void SpeedTest::barSetsTheInterval()
{
    QFETCH(QString, phase);
    QFETCH(QString, input);
    enterPhase(phase);

    const QHash<QString, Qt::Key> keys{{"Up", Qt::Key_Up},         {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp},
                                       {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    const QHash<QString, int> clicks{{"up arrow", 4}, {"down arrow", 172}, {"track above the thumb", 30},
                                     {"track below the thumb", 150}};
    if (keys.contains(input)) {
        game->ScrollBar1->setFocus();
        QTest::keyClick(game->windowHandle(), keys.value(input));
    } else {
        clickAt(*game, onBar(clicks.value(input)));
    }

    QTEST(game->ScrollBar1->position(), "interval");
    QTEST(game->Timer1->interval(), "interval");
    QCOMPARE(game->Timer1->isEnabled(), phase == u"running");
}

void SpeedTest::draggingTheThumbChangesTheIntervalAllTheWay()
{
    QList<int> intervals;
    connect(game->ScrollBar1, &TScrollBar::OnChange, this, [this, &intervals] { intervals.append(game->Timer1->interval()); });
    const int thumb = 88;
    QTest::mousePress(game->windowHandle(), Qt::LeftButton, Qt::NoModifier, onBar(thumb));
    for (int y = thumb - 10; y >= 0; y -= 10)
        QTest::mouseMove(game->windowHandle(), onBar(y));
    QTest::mouseRelease(game->windowHandle(), Qt::LeftButton, Qt::NoModifier, onBar(0));

    QVERIFY2(intervals.size() >= 5, "the interval follows the thumb while it moves");
    QVERIFY(std::is_sorted(intervals.crbegin(), intervals.crend()));
    QCOMPARE(intervals.last(), 1);
    QCOMPARE(game->ScrollBar1->position(), 1);
    QVERIFY(!game->Timer1->isEnabled());
}

void SpeedTest::onlyAChangeSetsTheInterval()
{
    game->ScrollBar1->setFocus();
    QTest::keyClick(game->windowHandle(), Qt::Key_Home);
    QCOMPARE(game->Timer1->interval(), 1);
    game->Timer1->setInterval(777);

    // At the top already: Home and Up change nothing, so nothing is set.
    QTest::keyClick(game->windowHandle(), Qt::Key_Home);
    QTest::keyClick(game->windowHandle(), Qt::Key_Up);
    clickAt(*game, onBar(4));
    QCOMPARE(game->ScrollBar1->position(), 1);
    QCOMPARE(game->Timer1->interval(), 777);
}

// Opens the context menu of bar at point, as a right click does, and returns the menu
// that opened, if one did.
static QMenu *openMenu(QScrollBar *bar, const QPoint &point)
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, bar->mapToGlobal(point));
    QApplication::sendEvent(bar, &request);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The same for a menu that must not wait for the choice in a loop of its own: one that
// did would hold the right click's handling until it closed, so a timer that runs in
// that loop closes it and fails the test, naming the wait.
static QMenu *openMenuWithoutWaiting(QScrollBar *bar, const QPoint &point)
{
    bool waited = false;
    QObject inLoop;
    QTimer::singleShot(0, &inLoop, [&waited] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            waited = true;
            popup->close();
        }
    });
    QMenu *menu = openMenu(bar, point);
    if (waited)
        QTest::qFail("the menu waited for the choice in an event loop of its own", __FILE__, __LINE__);
    return waited ? nullptr : menu;
}

static QAction *entry(const QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    const auto found = std::find_if(actions.cbegin(), actions.cend(), [&text](const QAction *action) { return action->text() == text; });
    return found == actions.cend() ? nullptr : *found;
}

void SpeedTest::contextMenuSpeaksGerman()
{
    // The menu opens and the right click's handling returns: the menu does not wait for
    // the choice in a loop of its own, which would freeze a page in the browser.
    QMenu *menu = openMenuWithoutWaiting(game->ScrollBar1, QPoint(8, 100));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(menu, "no menu opened");
    QStringList shown;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            shown.append(action->text());
    }
    // Dismissed, it goes.
    const QPointer<QMenu> dismissed = menu;
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(dismissed.isNull(), "the dismissed menu is still there", eventWait);
    const QStringList german{"Hierher scrollen",     "Anfang", "Ende", "Eine Seite nach oben", "Eine Seite nach unten",
                             "Nach oben scrollen", "Nach unten scrollen"};
    QCOMPARE(shown, german);
}

void SpeedTest::contextMenuActsAsQtsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("point");
    for (const char *text : {"Anfang", "Ende", "Eine Seite nach oben", "Eine Seite nach unten", "Nach oben scrollen",
                             "Nach unten scrollen"})
        QTest::newRow(text) << QString::fromUtf8(text) << QPoint(8, 100);
    // Where the thumb would start, from the groove's ends to beyond them.
    for (const int y : {0, 17, 30, 88, 150, 159, 176})
        QTest::addRow("Hierher scrollen at %d", y) << QStringLiteral("Hierher scrollen") << QPoint(8, y);
}

void SpeedTest::contextMenuActsAsQtsOwn()
{
    QFETCH(QString, text);
    QFETCH(QPoint, point);
    // Qt's own menu, on a plain scroll bar of the same place, range and steps, waits for
    // the choice: it is made once the menu is open.
    QScrollBar qts(Qt::Vertical, game->ScrollBar1->parentWidget());
    qts.setGeometry(game->ScrollBar1->geometry());
    qts.setRange(game->ScrollBar1->minimum(), game->ScrollBar1->maximum());
    qts.setSingleStep(1);
    qts.setPageStep(1);
    qts.setValue(500);
    qts.show();
    QObject watch;
    QTimer::singleShot(0, &watch, [&text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menu->setActiveAction(entry(menu, text));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    openMenu(&qts, point);

    QMenu *menu = openMenuWithoutWaiting(game->ScrollBar1, point);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(menu, "no menu opened");
    QAction *chosen = entry(menu, text);
    QVERIFY(chosen);
    const QPointer<QMenu> used = menu;
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(game->ScrollBar1->position(), qts.value());
    // Chosen from, it goes.
    QTRY_VERIFY2_WITH_TIMEOUT(used.isNull(), "the menu chosen from is still there", eventWait);
    QVERIFY(qts.value() != 500 || text.startsWith(QStringLiteral("Hierher")));
}

ZIELFELD_TEST_MAIN(SpeedTest)
#include "tst_speed.moc"
