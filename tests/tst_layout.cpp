// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "testmain.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The window as its stored layout describes it.
class LayoutTest : public GameTest
{
    Q_OBJECT

private slots:
    void windowTakesItsStoredPlaceAndSize();
    void controlStandsAtItsStoredPlace_data();
    void controlStandsAtItsStoredPlace();
    void targetStartsAtItsDesignPlace_data();
    void targetStartsAtItsDesignPlace();
    void textIsSetInTheFaceTheLayoutNames_data();
    void textIsSetInTheFaceTheLayoutNames();
    void gameStartsReady();
    void onlyTheStatusBarFollowsTheWindowsSize();

private:
    QWidget *control(const QString &name) const { return game->findChild<QWidget *>(name); }
};

void LayoutTest::windowTakesItsStoredPlaceAndSize()
{
    QCOMPARE(game->windowTitle(), QStringLiteral("... allerhand mit Ereignissen programmiertes"));
    QCOMPARE(game->size(), QSize(972, 607));
    // The offscreen platform has no window frame, so the frame's place is the window's.
    QCOMPARE(game->pos(), QPoint(256, 189));
}

static QString textOf(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

void LayoutTest::controlStandsAtItsStoredPlace_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Panel1") << "Form1" << QRect(0, 0, 969, 585) << "" << true;
    QTest::newRow("GroupBox1") << "Panel1" << QRect(0, 16, 745, 569) << "Zielfeld" << true;
    QTest::newRow("GroupBox2") << "Panel1" << QRect(768, 16, 193, 561) << "Steuerung" << true;
    QTest::newRow("BitBtn1") << "GroupBox2" << QRect(8, 88, 177, 25) << "&Wiederholen" << false;
    QTest::newRow("BitBtn2") << "GroupBox2" << QRect(8, 120, 177, 25) << "S&chließen" << true;
    QTest::newRow("Button1") << "GroupBox2" << QRect(8, 24, 177, 25) << "... und Los geht's!!!" << true;
    QTest::newRow("Button2") << "GroupBox2" << QRect(8, 56, 177, 25) << "OK - fertsch!!!" << false;
    QTest::newRow("ScrollBar1") << "GroupBox2" << QRect(24, 200, 17, 177) << "" << true;
    QTest::newRow("Edit1") << "GroupBox2" << QRect(24, 408, 33, 30) << "0" << false;
    QTest::newRow("StatusBar1") << "Form1" << QRect(0, 588, 972, 19) << "" << true;
    // The labels size themselves to their text, so only their corner is fixed here.
    QTest::newRow("StaticText1") << "GroupBox2" << QRect(56, 168, -1, -1) << "Hühner-Geschwindigkeit" << true;
    QTest::newRow("StaticText2") << "GroupBox2" << QRect(56, 360, -1, -1) << "1000 ms" << true;
    QTest::newRow("StaticText3") << "GroupBox2" << QRect(56, 200, -1, -1) << "1 ms" << true;
    QTest::newRow("StaticText4") << "GroupBox2" << QRect(24, 392, -1, -1) << "Trefferzahl" << true;
}

void LayoutTest::controlStandsAtItsStoredPlace()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    QWidget *widget = control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), geometry.topLeft());
    if (geometry.width() > 0)
        QCOMPARE(widget->size(), geometry.size());
    QCOMPARE(textOf(widget), text);
    QCOMPARE(widget->isEnabled(), enabled);
    QVERIFY(widget->isVisible());
}

void LayoutTest::targetStartsAtItsDesignPlace_data()
{
    QTest::addColumn<QPoint>("place");
    const QPoint places[] = {{32, 24},   {248, 160}, {344, 16},  {576, 376}, {304, 304}, {80, 392},
                             {456, 480}, {552, 232}, {56, 120},  {32, 320},  {440, 128}, {608, 48},
                             {304, 400}, {40, 488},  {448, 336}, {192, 56},  {136, 248}, {216, 480}};
    for (int number = 1; number <= 18; ++number)
        QTest::addRow("Image%d", number) << places[number - 1];
}

void LayoutTest::targetStartsAtItsDesignPlace()
{
    QFETCH(QPoint, place);
    auto *target = game->findChild<TImage *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(target);
    QCOMPARE(target->parent(), game->GroupBox1);
    QCOMPARE(target->geometry(), QRect(place, QSize(89, 73)));
    QVERIFY(target->isVisible());
}

void LayoutTest::textIsSetInTheFaceTheLayoutNames_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("sizedToText");

    // MS Sans Serif and Courier New, as the machine has them.
    for (const char *name : {"Form1", "GroupBox1", "GroupBox2", "BitBtn1", "BitBtn2", "Button1", "Button2"})
        QTest::newRow(name) << "Liberation Sans" << 11 << false << false;
    for (const char *name : {"StaticText1", "StaticText2", "StaticText3", "StaticText4"})
        QTest::newRow(name) << "Liberation Sans" << 11 << false << true;
    QTest::newRow("Edit1") << "Liberation Mono" << 19 << true << true;
}

void LayoutTest::textIsSetInTheFaceTheLayoutNames()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, sizedToText);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget *widget = name == u"Form1" ? game.get() : control(name);
    QVERIFY(widget);

    // The text measured in the face the layout names, not in whatever the control has.
    QFont named(face);
    named.setPixelSize(pixels);
    named.setBold(bold);
    const QFontMetrics metrics(named);
    const QString text = textOf(widget);
    const QRect ink = metrics.boundingRect(text);
    const QSize needed(qMax(ink.right() + 1, metrics.horizontalAdvance(text)), metrics.height());
    const QRect inside = widget->contentsRect();
    const QFontInfo used(widget->font());
    const QString seen = QStringLiteral("%1: set in %2 %3 px%4; the text needs %5 x %6, the control holds %7 x %8 at %9, %10")
                             .arg(name, used.family()).arg(used.pixelSize()).arg(used.bold() ? " bold" : "")
                             .arg(needed.width()).arg(needed.height()).arg(inside.width()).arg(inside.height())
                             .arg(widget->x() + inside.x()).arg(widget->y() + inside.y());

    QVERIFY2(used.family() == face && used.pixelSize() == pixels && used.bold() == bold, qPrintable(seen));
    QVERIFY2(needed.width() <= inside.width() && needed.height() <= inside.height(), qPrintable(seen));
    // A control sized to its text stays inside its parent's frame.
    if (sizedToText) {
        const QRect room = widget->parentWidget()->contentsRect();
        QVERIFY2(room.contains(widget->geometry()),
                 qPrintable(QStringLiteral("%1; its parent holds %2 x %3 at %4, %5")
                                .arg(seen).arg(room.width()).arg(room.height()).arg(room.x()).arg(room.y())));
    }
}

void LayoutTest::gameStartsReady()
{
    QVERIFY(game->Button1->isEnabled());
    QVERIFY(!game->Button2->isEnabled());
    QVERIFY(!game->BitBtn1->isEnabled());
    QVERIFY(!game->Timer1->isEnabled());
    QCOMPARE(game->Timer1->interval(), 1000);
    QVERIFY(!game->Timer19->isEnabled());
    QCOMPARE(game->Timer19->interval(), 200);
    QCOMPARE(game->ScrollBar1->position(), 500);
    QCOMPARE(game->ScrollBar1->minimum(), 1);
    QCOMPARE(game->ScrollBar1->maximum(), 1000);
    QCOMPARE(game->ScrollBar1->orientation(), Qt::Vertical);
    QVERIFY(!game->Image19->isVisible());
    QCOMPARE(game->Image19->geometry(), QRect(24, 448, 161, 105));
    QCOMPARE(game->StatusBar1->currentMessage(), QString());
}

void LayoutTest::onlyTheStatusBarFollowsTheWindowsSize()
{
    QHash<QWidget *, QRect> before;
    for (QWidget *widget : game->findChildren<QWidget *>())
        before.insert(widget, widget->geometry());

    game->resize(1200, 800);
    QTRY_COMPARE(game->StatusBar1->geometry(), QRect(0, 781, 1200, 19));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() != game->StatusBar1 && !game->StatusBar1->isAncestorOf(it.key()))
            QCOMPARE(it.key()->geometry(), it.value());
    }
}

ZIELFELD_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
