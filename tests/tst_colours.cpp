// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "testmain.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTest>

// The window keeps the classic colours its layout names, whatever the desktop's theme:
// the pictures blend into the face around them and every text keeps its colour.
class ColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void windowLooksTheSameUnderEveryTheme_data();
    void windowLooksTheSameUnderEveryTheme();
    void darkDesktopDrawsTheWindowPixelForPixelAsALightOne();
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

static QPalette darkPalette()
{
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, QColor(40, 42, 46));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return dark;
}

static QColor pixelAt(QWidget *widget, const QPoint &point)
{
    return widget->grab().toImage().pixelColor(point);
}

void ColoursTest::windowLooksTheSameUnderEveryTheme_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("light desktop") << QApplication::style()->standardPalette();
    QTest::newRow("dark desktop") << darkPalette();
}

void ColoursTest::windowLooksTheSameUnderEveryTheme()
{
    QFETCH(QPalette, desktop);
    QApplication::setPalette(desktop);
    const std::unique_ptr<TForm1> game = openGame();
    game->Image19->setVisible(true);
    const QColor face(240, 240, 240);

    // Image1's frame is 73 high, its picture 68: the band below shows the field.
    QCOMPARE(pixelAt(game->GroupBox1, QPoint(34, 26)), face);
    QCOMPARE(pixelAt(game->GroupBox1, QPoint(60, 24 + 70)), face);
    QCOMPARE(pixelAt(game->GroupBox1, QPoint(10, 300)), face);
    // The win picture is 150 wide in a frame of 161: the band at its right shows the box.
    QCOMPARE(pixelAt(game->GroupBox2, QPoint(26, 450)), face);
    QCOMPARE(pixelAt(game->GroupBox2, QPoint(24 + 155, 460)), face);
    QCOMPARE(pixelAt(game.get(), QPoint(965, 5)), face);

    const QColor black(0, 0, 0);
    QCOMPARE(game->StaticText1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    for (QWidget *label : {game->StaticText2, game->StaticText3, game->StaticText4})
        QCOMPARE(label->palette().color(QPalette::WindowText), black);
    QCOMPARE(game->GroupBox1->palette().color(QPalette::WindowText), black);
    QCOMPARE(game->Button1->palette().color(QPalette::ButtonText), black);
    QCOMPARE(game->Edit1->palette().color(QPalette::Disabled, QPalette::Text), QColor(109, 109, 109));
    QCOMPARE(game->Edit1->palette().color(QPalette::Disabled, QPalette::Base), face);
}

void ColoursTest::darkDesktopDrawsTheWindowPixelForPixelAsALightOne()
{
    // The greyed glyph of the disabled Retry button included, which Qt would derive
    // from the desktop's palette.
    const auto drawnUnder = [](const QPalette &desktop) {
        QApplication::setPalette(desktop);
        const std::unique_ptr<TForm1> game = openGame();
        return game->grab().toImage();
    };
    const QImage light = drawnUnder(QApplication::style()->standardPalette());
    const QImage dark = drawnUnder(darkPalette());
    QCOMPARE(dark, light);
}

ZIELFELD_TEST_MAIN(ColoursTest)
#include "tst_colours.moc"
