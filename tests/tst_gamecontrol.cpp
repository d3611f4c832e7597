// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "testmain.h"

#include <QTest>

// Start, Stop and Retry move the game through its phases.
class GameControlTest : public GameTest
{
    Q_OBJECT

private slots:
    void buttonsMoveThroughThePhases_data();
    void buttonsMoveThroughThePhases();
    void retryResetsEverythingForTheNextGame();
    void retryWithoutAWinShowsTheWinPicture();

private:
    void press(const QString &button, const QString &how);
};

// The press is sent without a check that the button is enabled, so a row can also press a button
// that must ignore it.
void GameControlTest::press(const QString &button, const QString &how)
{
    // An unknown name fails the test, but QVERIFY returns from this helper alone, and the caller's
    // loop goes on to its next press.
    auto *target = game->findChild<TButton *>(button);
    QVERIFY(target);
    if (how == u"mouse") {
        clickOn(*game, target);
        return;
    }
    // Only an enabled button takes the focus; a key then goes to whatever has it.
    target->setFocus();
    // Whatever is neither "mouse" nor "space" sends Return; the rows call it "enter".
    QTest::keyClick(game->windowHandle(), how == u"space" ? Qt::Key_Space : Qt::Key_Return);
}

void GameControlTest::buttonsMoveThroughThePhases_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<bool>("moving");

    // These are object names, as press() looks each button up by name.
    const QString start = QStringLiteral("Button1"), stop = QStringLiteral("Button2"), retry = QStringLiteral("BitBtn1");
    // Six rows for each of the three ways of pressing, so the same presses must lead to the same
    // phase by mouse, Space and Return.
    for (const char *by : {"mouse", "space", "enter"}) {
        const QString how = QString::fromLatin1(by);
        // The four values after the presses are the state expected at the end: Start, Stop and
        // Retry enabled or not, then Timer1 running or not.
        QTest::addRow("%s: ready", by) << how << QStringList{} << true << false << false << false;
        QTest::addRow("%s: start", by) << how << QStringList{start} << false << true << false << true;
        QTest::addRow("%s: start, stop", by) << how << QStringList{start, stop} << false << true << true << false;
        // Stop stays enabled after it was pressed, so a second press has to leave the state as the
        // first one made it.
        QTest::addRow("%s: start, stop, stop", by)
            << how << QStringList{start, stop, stop} << false << true << true << false;
        QTest::addRow("%s: start, stop, retry", by)
            << how << QStringList{start, stop, retry} << true << false << false << false;
        QTest::addRow("%s: a second game", by)
            << how << QStringList{start, stop, retry, start} << false << true << false << true;
    }
    // Disabled buttons take no clicks.
    QTest::newRow("stop in ready") << "mouse" << QStringList{stop} << true << false << false << false;
    QTest::newRow("retry in ready") << "mouse" << QStringList{retry} << true << false << false << false;
    QTest::newRow("start while running") << "mouse" << QStringList{start, start} << false << true << false << true;
    QTest::newRow("retry while running") << "mouse" << QStringList{start, retry} << false << true << false << true;
}

void GameControlTest::buttonsMoveThroughThePhases()
{
    QFETCH(QString, how);
    QFETCH(QStringList, presses);

    for (const QString &button : std::as_const(presses))
        press(button, how);

    // QTEST compares with the named column of the current row. Only the end state is checked, not
    // the states on the way.
    QTEST(game->Button1->isEnabled(), "start");
    QTEST(game->Button2->isEnabled(), "stop");
    QTEST(game->BitBtn1->isEnabled(), "retry");
    QTEST(game->Timer1->isEnabled(), "moving");
}

void GameControlTest::retryResetsEverythingForTheNextGame()
{
    clickOn(*game, game->Button1);
    // Timer1 is running by now and its ticks move the targets, so each point is worked out right
    // before its click.
    clickAt(*game, pointOf(*game, game->Image1));
    clickAt(*game, pointOf(*game, game->Image7));
    QCOMPARE(game->Edit1->text(), QStringLiteral("2"));
    clickOn(*game, game->Button2);
    // Taken once Stop has halted Timer1, so a difference found later could only come from Retry.
    const QRect lastPlace = game->Image7->geometry();

    clickOn(*game, game->BitBtn1);

    // The shown text and the counter behind it are separate, so both have to be back at zero.
    QCOMPARE(game->Edit1->text(), QStringLiteral("0"));
    QCOMPARE(HitCount, quint8(0));
    // This takes in Image1 and Image7, which the two hits had hidden.
    for (TImage *target : targetsOf(*game))
        QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    // Retry shows a hidden target again where it last was; it does not put it elsewhere.
    QCOMPARE(game->Image7->geometry(), lastPlace);
    // The picture stands still: it is shown while Timer19, which makes it blink, is off.
    QVERIFY(game->Image19->isVisible());
    QVERIFY(!game->Timer19->isEnabled());
    QVERIFY(!game->Timer1->isEnabled());
}

void GameControlTest::retryWithoutAWinShowsTheWinPicture()
{
    // No target is hit in this game, so the picture at the end cannot come from an eighteenth hit.
    clickOn(*game, game->Button1);
    QCOMPARE(game->Edit1->text(), QStringLiteral("0"));
    clickOn(*game, game->Button2);
    QCOMPARE(game->Edit1->text(), QStringLiteral("0"));
    clickOn(*game, game->BitBtn1);
    QCOMPARE(game->Edit1->text(), QStringLiteral("0"));
    QVERIFY(game->Image19->isVisible());
    QVERIFY(!game->Timer19->isEnabled());
}

ZIELFELD_TEST_MAIN(GameControlTest)
#include "tst_gamecontrol.moc"
