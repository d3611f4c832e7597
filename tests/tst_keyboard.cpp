// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "testmain.h"

#include <QApplication>
#include <QTest>

// Focus, Tab order, Enter and Space, and the accelerators of the buttons.
class KeyboardTest : public GameTest
{
    Q_OBJECT

private slots:
    void focusStartsOnClose();
    void enterRightAfterStartCloses();
    void tabCyclesThroughTheEnabledStops_data();
    void tabCyclesThroughTheEnabledStops();
    void keyActsOnTheFocusedControl_data();
    void keyActsOnTheFocusedControl();
    void acceleratorPressesItsButton_data();
    void acceleratorPressesItsButton();
    void acceleratorIsTheLetterAfterASingleAmpersand_data();
    void acceleratorIsTheLetterAfterASingleAmpersand();

private:
    // Sends the key to the native window rather than to a widget, so Qt passes it to whichever
    // widget has the focus, as it does with a real key press. The window needs its handle by then,
    // since windowHandle() is null before one exists.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(game->windowHandle(), Qt::Key(key), modifiers);
    }
};

void KeyboardTest::focusStartsOnClose()
{
    // Nothing here sets the focus or presses a key, so this checks where the start itself leaves
    // it.
    QCOMPARE(QApplication::focusWidget(), game->BitBtn2);
}

void KeyboardTest::enterRightAfterStartCloses()
{
    type(Qt::Key_Return);
    QVERIFY(!game->isVisible());
}

void KeyboardTest::tabCyclesThroughTheEnabledStops_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QStringList>("cycle");
    // A cycle lists the object names in Tab order, beginning with the stop that gets the focus
    // first. A disabled button is no stop, so the list differs by phase.
    QTest::newRow("ready") << "ready" << QStringList{"BitBtn2", "Button1", "ScrollBar1"};
    QTest::newRow("running") << "running" << QStringList{"BitBtn2", "Button2", "ScrollBar1"};
    QTest::newRow("stopped") << "stopped" << QStringList{"BitBtn1", "BitBtn2", "Button2", "ScrollBar1"};
}

void KeyboardTest::tabCyclesThroughTheEnabledStops()
{
    QFETCH(QString, phase);
    QFETCH(QStringList, cycle);
    enterPhase(phase);
    // Setting the focus explicitly makes the walk independent of where enterPhase() left it.
    game->findChild<QWidget *>(cycle.first())->setFocus();

    // The modulo makes the last press wrap: with three stops, steps 1, 2 and 3 expect the entries
    // 1, 2 and 0.
    for (int step = 1; step <= cycle.size(); ++step) {
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), cycle.at(step % cycle.size()));
    }
    // The forward walk ended on entry 0, so the first step back must wrap to the last entry: three
    // stops expect 2, 1, 0. Qt reports Shift+Tab as Key_Backtab, hence that key together with the
    // modifier.
    for (qsizetype step = cycle.size() - 1; step >= 0; --step) {
        type(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), cycle.at(step));
    }
}

void KeyboardTest::keyActsOnTheFocusedControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presses");
    // The casts to int match the column's type, which QTest checks when a row is filled.
    QTest::newRow("Enter on a button") << "Button1" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on a button") << "Button1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on a button") << "Button1" << int(Qt::Key_Space) << true;
    QTest::newRow("Escape on a button") << "Button1" << int(Qt::Key_Escape) << false;
    // No button is the window's default: without a focused button, Enter presses none.
    QTest::newRow("Enter on the speed bar") << "ScrollBar1" << int(Qt::Key_Return) << false;
    QTest::newRow("Space on the speed bar") << "ScrollBar1" << int(Qt::Key_Space) << false;
    QTest::newRow("Escape on the speed bar") << "ScrollBar1" << int(Qt::Key_Escape) << false;
}

void KeyboardTest::keyActsOnTheFocusedControl()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, presses);
    game->findChild<QWidget *>(focus)->setFocus();

    type(key);

    QVERIFY(game->isVisible());
    // A press of Button1 shows in two effects, the button disabled and Timer1 running. A key that
    // does not press must leave both as they were.
    QCOMPARE(game->Button1->isEnabled(), !presses);
    QCOMPARE(game->Timer1->isEnabled(), presses);
    // The same position is expected in all rows, so a key that moves the speed bar fails even
    // where it presses nothing.
    QCOMPARE(game->ScrollBar1->position(), 500);
}

void KeyboardTest::acceleratorPressesItsButton_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("retries");

    // Held as int so that alt | shift stays an int like the column; combining the Qt enumerators
    // themselves would give a flags type.
    const int alt = Qt::AltModifier, shift = Qt::ShiftModifier, none = Qt::NoModifier;
    QTest::newRow("C on the Close button") << "ready" << "BitBtn2" << int(Qt::Key_C) << none << true << false;
    QTest::newRow("C on the Start button") << "ready" << "Button1" << int(Qt::Key_C) << none << true << false;
    QTest::newRow("Shift+C on a button") << "ready" << "Button1" << int(Qt::Key_C) << shift << true << false;
    QTest::newRow("Alt+C on a button") << "ready" << "Button1" << int(Qt::Key_C) << alt << true << false;
    QTest::newRow("Alt+Shift+C on a button") << "ready" << "Button1" << int(Qt::Key_C) << (alt | shift) << true << false;
    // This row and the next differ only in Alt: a plain letter works while a button has the focus,
    // Alt with the letter works from the speed bar too.
    QTest::newRow("Alt+C on the speed bar") << "ready" << "ScrollBar1" << int(Qt::Key_C) << alt << true << false;
    QTest::newRow("C on the speed bar") << "ready" << "ScrollBar1" << int(Qt::Key_C) << none << false << false;
    QTest::newRow("Ctrl+C on a button") << "ready" << "Button1" << int(Qt::Key_C) << int(Qt::ControlModifier) << false << false;
    // Button1 is disabled while running, so Button2 takes the focus here.
    QTest::newRow("W while Retry is disabled") << "running" << "Button2" << int(Qt::Key_W) << none << false << false;
    QTest::newRow("Alt+W while Retry is disabled") << "running" << "Button2" << int(Qt::Key_W) << alt << false << false;
    QTest::newRow("W on a button when stopped") << "stopped" << "Button2" << int(Qt::Key_W) << none << false << true;
    QTest::newRow("Alt+W on the speed bar when stopped") << "stopped" << "ScrollBar1" << int(Qt::Key_W) << alt << false << true;
    QTest::newRow("W on the speed bar when stopped") << "stopped" << "ScrollBar1" << int(Qt::Key_W) << none << false << false;
    // S begins the caption "S&chließen", but the marked letter is c.
    QTest::newRow("S has no button") << "ready" << "Button1" << int(Qt::Key_S) << none << false << false;
}

void KeyboardTest::acceleratorPressesItsButton()
{
    QFETCH(QString, phase);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    enterPhase(phase);
    game->findChild<QWidget *>(focus)->setFocus();

    type(key, Qt::KeyboardModifiers(modifiers));

    QTEST(!game->isVisible(), "closes");
    // Button1 is enabled in the ready phase from the start, so there it says nothing about a
    // retry. From "stopped", W enables it again and gives true; while running it stays disabled
    // and gives false.
    QTEST(game->Button1->isEnabled() && phase != u"ready", "retries");
}

void KeyboardTest::acceleratorIsTheLetterAfterASingleAmpersand_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::newRow("first letter") << "&Wiederholen" << int(Qt::Key_W);
    // Qt::Key_C has the code of the capital letter, so the small c of the caption has to be
    // matched without regard to case.
    QTest::newRow("inner letter, lower case") << "S&chließen" << int(Qt::Key_C);
    // The expected 0 stands for no accelerator.
    QTest::newRow("a doubled ampersand is no marker") << "Hin && her" << 0;
    // The first two ampersands count as one pair; the third stands alone and marks the h.
    QTest::newRow("after a doubled ampersand") << "Hin && &her" << int(Qt::Key_H);
    QTest::newRow("ampersand at the end") << "Ende&" << 0;
    QTest::newRow("none") << "OK - fertsch!!!" << 0;
}

void KeyboardTest::acceleratorIsTheLetterAfterASingleAmpersand()
{
    QFETCH(QString, caption);
    // Needs no game window: the button stands alone and goes when the function returns.
    TButton button(nullptr);
    button.setCaption(caption);
    QTEST(button.accelerator(), "key");
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
ZIELFELD_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
