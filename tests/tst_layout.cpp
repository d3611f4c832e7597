// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "captions.h"
#include "gamefixture.h"
#include "testmain.h"

#include <QFontInfo>
#include <QTest>

// The window as its stored layout describes it.
class LayoutTest : public GameTest
{
    Q_OBJECT

private slots:
    void windowTakesItsStoredPlaceAndSize();
    void controlStandsAtItsStoredPlace_data();
    void controlStandsAtItsStoredPlace();
    void textIsSetInTheFaceTheLayoutNames_data();
    void textIsSetInTheFaceTheLayoutNames();
    void onlyTheStatusBarFollowsTheWindowsSize();

private:
    // Searches all descendants by object name and gives null when none matches. The form itself is
    // not among its own children, so "Form1" cannot be found this way.
    QWidget *control(const QString &name) const { return game->findChild<QWidget *>(name); }
};

void LayoutTest::windowTakesItsStoredPlaceAndSize()
{
    QCOMPARE(game->windowTitle(), QStringLiteral("... allerhand mit Ereignissen programmiertes"));
    // The status bar's row in the table below agrees with this height: 588 + 19 = 607.
    QCOMPARE(game->size(), QSize(972, 607));
    // The offscreen platform has no window frame, so the frame's place is the window's.
    QCOMPARE(game->pos(), QPoint(256, 189));
}

// Every control and picture of the window, as the player first sees it: the one table
// of the layout's places, texts, pictures and states among the tests.
void LayoutTest::controlStandsAtItsStoredPlace_data()
{
    // Each row is named after the object it describes, because the test finds the object by its
    // data tag. Places are relative to the parent: Button1 at 8, 24 in GroupBox2 at 768, 16 in
    // Panel1 at 0, 0 stands at 776, 40 in the window.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Panel1") << "Form1" << QRect(0, 0, 969, 585) << "" << true << true << "";
    QTest::newRow("GroupBox1") << "Panel1" << QRect(0, 16, 745, 569) << "Zielfeld" << true << true << "";
    QTest::newRow("GroupBox2") << "Panel1" << QRect(768, 16, 193, 561) << "Steuerung" << true << true << "";
    QTest::newRow("BitBtn1") << "GroupBox2" << QRect(8, 88, 177, 25) << "&Wiederholen" << false << true << "";
    QTest::newRow("BitBtn2") << "GroupBox2" << QRect(8, 120, 177, 25) << "S&chließen" << true << true << "";
    QTest::newRow("Button1") << "GroupBox2" << QRect(8, 24, 177, 25) << "... und Los geht's!!!" << true << true << "";
    QTest::newRow("Button2") << "GroupBox2" << QRect(8, 56, 177, 25) << "OK - fertsch!!!" << false << true << "";
    QTest::newRow("ScrollBar1") << "GroupBox2" << QRect(24, 200, 17, 177) << "" << true << true << "";
    QTest::newRow("Edit1") << "GroupBox2" << QRect(24, 408, 33, 30) << "0" << false << true << "";
    QTest::newRow("StatusBar1") << "Form1" << QRect(0, 588, 972, 19) << "" << true << true << "";
    // The labels size themselves to their text, so only their corner is fixed here.
    QTest::newRow("StaticText1") << "GroupBox2" << QRect(56, 168, -1, -1) << "Hühner-Geschwindigkeit" << true << true << "";
    QTest::newRow("StaticText2") << "GroupBox2" << QRect(56, 360, -1, -1) << "1000 ms" << true << true << "";
    QTest::newRow("StaticText3") << "GroupBox2" << QRect(56, 200, -1, -1) << "1 ms" << true << true << "";
    QTest::newRow("StaticText4") << "GroupBox2" << QRect(24, 392, -1, -1) << "Trefferzahl" << true << true << "";

    // The targets at their design places, flying left or, mirrored, right.
    struct Target
    {
        // The top left corner within GroupBox1; the size is the same for all targets and is added
        // in the loop below.
        QPoint place;
        bool flyingRight;
    };
    // The order is the numbering: the first entry is Image1, the fourth, at 576, 376, is Image4.
    // An entry moved or inserted renames those after it.
    const Target targets[] = {
        {{32, 24}, false},   {{248, 160}, true}, {{344, 16}, false},  {{576, 376}, true},  {{304, 304}, false},
        {{80, 392}, true},   {{456, 480}, false}, {{552, 232}, false}, {{56, 120}, true},   {{32, 320}, false},
        {{440, 128}, true},  {{608, 48}, true},   {{304, 400}, false}, {{40, 488}, false},  {{448, 336}, false},
        {{192, 56}, true},   {{136, 248}, true},  {{216, 480}, true},
    };
    // The bound has to equal the number of entries above, as number - 1 indexes the array.
    for (int number = 1; number <= 18; ++number) {
        const Target &target = targets[number - 1];
        QTest::addRow("Image%d", number) << "GroupBox1" << QRect(target.place, QSize(89, 73)) << "" << true << true
                                         << (target.flyingRight ? "mirrored :/assets/chicken.svg" : ":/assets/chicken.svg");
    }
    // Enabled but hidden when the window opens, the one row that expects shown to be false.
    QTest::newRow("Image19") << "GroupBox2" << QRect(24, 448, 161, 105) << "" << true << false << ":/assets/flags.svg";
}

void LayoutTest::controlStandsAtItsStoredPlace()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, shown);
    QFETCH(QString, picture);

    // Looked up as a QObject, since the table holds images as well as widgets and the two are told
    // apart below.
    QObject *object = game->findChild<QObject *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(object);
    // The search goes through all levels, so an object under the wrong parent would still be
    // found, and its relative place would mean something else.
    QCOMPARE(object->parent()->objectName(), parent);
    // Images are checked by place, visibility and picture and leave here; their text and enabled
    // columns just fill the row.
    if (auto *image = qobject_cast<TImage *>(object)) {
        QCOMPARE(image->geometry(), geometry);
        QCOMPARE(image->isVisible(), shown);
        // The last word is the path and the optional first word the mirroring: "mirrored
        // :/assets/chicken.svg" gives the path ":/assets/chicken.svg" and true, while a path alone
        // gives itself and false.
        const TPicture expected(picture.section(u' ', -1), picture.startsWith(u"mirrored "));
        // Compares the drawn pixels at scale 1, so a wrong file or a missing mirroring shows.
        QCOMPARE(image->picture().pixmap(1.0).toImage(), expected.pixmap(1.0).toImage());
        return;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    QCOMPARE(widget->pos(), geometry.topLeft());
    // The labels' rows carry a width of -1 and skip the size; their corner has been compared by
    // then.
    if (geometry.width() > 0)
        QCOMPARE(widget->size(), geometry.size());
    QCOMPARE(captionOf(widget), text);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(widget->isVisible(), shown);
}

void LayoutTest::textIsSetInTheFaceTheLayoutNames_data()
{
    // The row names are object names again. sizedToText asks for the further check that the
    // control stays inside its parent.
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
    // The form has to be taken from the fixture, as control() searches only below it.
    QWidget *widget = name == u"Form1" ? game.get() : control(name);
    QVERIFY(widget);

    // The text measured in the face the layout names, not in whatever the control has.
    QFont named(face);
    // Pixels rather than points keep the measure independent of the screen's resolution.
    named.setPixelSize(pixels);
    named.setBold(bold);
    const QSize needed = sizeNeeded(named, captionOf(widget));
    // The area inside the control's frame, in the control's own coordinates; the message adds x()
    // and y() to place it in the parent.
    const QRect inside = widget->contentsRect();
    // QFontInfo tells the font that was really matched, whereas QFont::family() would repeat the
    // name asked for even if another face stood in for it.
    const QFontInfo used(widget->font());
    const QString seen = QStringLiteral("%1: set in %2 %3 px%4; the text needs %5 x %6, the control holds %7 x %8 at %9, %10")
                             .arg(name, used.family()).arg(used.pixelSize()).arg(used.bold() ? " bold" : "")
                             .arg(needed.width()).arg(needed.height()).arg(inside.width()).arg(inside.height())
                             .arg(widget->x() + inside.x()).arg(widget->y() + inside.y());

    // Comes before the size check, so a wrong face is reported as such and not as text that does
    // not fit.
    QVERIFY2(used.family() == face && used.pixelSize() == pixels && used.bold() == bold, qPrintable(seen));
    QVERIFY2(needed.width() <= inside.width() && needed.height() <= inside.height(), qPrintable(seen));
    // A control sized to its text stays inside its parent's frame.
    if (sizedToText) {
        // The parent's contents and the control's geometry are both in the parent's coordinates,
        // so they compare directly.
        const QRect room = widget->parentWidget()->contentsRect();
        QVERIFY2(room.contains(widget->geometry()),
                 qPrintable(QStringLiteral("%1; its parent holds %2 x %3 at %4, %5")
                                .arg(seen).arg(room.width()).arg(room.height()).arg(room.x()).arg(room.y())));
    }
}

void LayoutTest::onlyTheStatusBarFollowsTheWindowsSize()
{
    // Holds the geometry of all widgets at any depth before the resize, to be compared afterwards.
    QHash<QWidget *, QRect> before;
    for (QWidget *widget : game->findChildren<QWidget *>())
        before.insert(widget, widget->geometry());

    game->resize(1200, 800);
    // The bar keeps its height of 19 and takes the new width: its top is 800 - 19 = 781.
    const QRect docked(0, 781, 1200, 19);
    // The bar may be moved only when events are handled, so this waits up to eventWait. Comparing
    // the other widgets before that could miss a late move.
    QVERIFY2(QTest::qWaitFor([this, docked] { return game->StatusBar1->geometry() == docked; }, eventWait),
             qPrintable(QDebug::toString(game->StatusBar1->geometry())));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // Widgets inside the status bar may move along with it, so they are left out like the bar
        // itself.
        if (it.key() != game->StatusBar1 && !game->StatusBar1->isAncestorOf(it.key()))
            QCOMPARE(it.key()->geometry(), it.value());
    }
}

ZIELFELD_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
