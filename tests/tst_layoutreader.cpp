// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "fixtureform.h"
#include "layoutreader.h"
#include "testmain.h"

#include <QApplication>
#include <QBuffer>
#include <QTest>

// The reader builds a form from its layout and refuses a layout it cannot read, naming
// the line and what is wrong.
class LayoutReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheFormItDescribes();
    void loadingAPropertyCallsNoHandler_data();
    void loadingAPropertyCallsNoHandler();
    void tabOrderFollowsTheStoredNumbers();
    void refusesABrokenLayout_data();
    void refusesABrokenLayout();
};

static void readInto(FixtureForm &form, const QByteArray &layout)
{
    QBuffer source;
    source.setData(layout);
    source.open(QIODevice::ReadOnly);
    LayoutReader(&form).read(source, QStringLiteral("fixture.xml"));
}

void LayoutReaderTest::buildsTheFormItDescribes()
{
    FixtureForm form;
    readInto(form, fixtureLayout());

    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.size(), QSize(300, 200));
    QVERIFY(form.Button1);
    QCOMPARE(form.Button1->parentWidget(), &form);
    QCOMPARE(form.Button1->geometry(), QRect(10, 10, 120, 25));
    QCOMPARE(form.Button1->text(), QStringLiteral("&Los"));
    QCOMPARE(form.ScrollBar1->orientation(), Qt::Vertical);
    QCOMPARE(form.Image1->geometry(), QRect(10, 50, 89, 73));
    QCOMPARE(form.Timer1->interval(), 10);

    form.Button1->click();
    QCOMPARE(form.calls.value(QStringLiteral("Button1Click")), 1);
}

void LayoutReaderTest::loadingAPropertyCallsNoHandler_data()
{
    QTest::addColumn<QByteArray>("layout");
    const QByteArray layout = fixtureLayout();
    QTest::newRow("event stored after the position") << layout;
    QByteArray eventFirst = layout;
    eventFirst.replace("<Position>500</Position>", "").replace("</OnChange>", "</OnChange><Position>500</Position>");
    QTest::newRow("event stored before the position") << eventFirst;
}

void LayoutReaderTest::loadingAPropertyCallsNoHandler()
{
    QFETCH(QByteArray, layout);
    FixtureForm form;
    readInto(form, layout);
    QCOMPARE(form.ScrollBar1->position(), 500);
    QCOMPARE(form.calls.value(QStringLiteral("ScrollBar1Change")), 0);

    form.ScrollBar1->setPosition(499);
    QCOMPARE(form.calls.value(QStringLiteral("ScrollBar1Change")), 1);
}

void LayoutReaderTest::tabOrderFollowsTheStoredNumbers()
{
    // Stored as Button1, ScrollBar1, Button2; numbered 2, 0, 1.
    FixtureForm form;
    readInto(form, fixtureLayout());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.ScrollBar1->setFocus();

    for (QWidget *next : {static_cast<QWidget *>(form.Button2), static_cast<QWidget *>(form.Button1),
                          static_cast<QWidget *>(form.ScrollBar1)}) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void LayoutReaderTest::refusesABrokenLayout_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("line");

    QTest::newRow("unknown kind") << QByteArray("class=\"TButton\"") << QByteArray("class=\"TKnopf\"") << "TKnopf" << 10;
    QTest::newRow("unknown property") << QByteArray("<Left>10</Left><Top>10</Top>")
                                      << QByteArray("<Links>10</Links><Top>10</Top>") << "Links" << 11;
    QTest::newRow("Qt's own property: objectName") << QByteArray("<Caption>&amp;Los</Caption>")
                                                   << QByteArray("<objectName>Knopf</objectName>") << "objectName" << 12;
    QTest::newRow("Qt's own property: styleSheet") << QByteArray("<Caption>&amp;Los</Caption>")
                                                   << QByteArray("<styleSheet>color: red</styleSheet>") << "styleSheet" << 12;
    QTest::newRow("Qt's own property: enabled") << QByteArray("<Caption>&amp;Los</Caption>")
                                                << QByteArray("<enabled>false</enabled>") << "enabled" << 12;
    QTest::newRow("a field of the form") << QByteArray("<ClientWidth>300</ClientWidth>")
                                         << QByteArray("<Button1>300</Button1>") << "Button1" << 7;
    QTest::newRow("unknown event") << QByteArray("<OnClick>Button1Click</OnClick>")
                                   << QByteArray("<OnDblClick>Button1Click</OnDblClick>") << "OnDblClick" << 14;
    QTest::newRow("Qt's own signal") << QByteArray("<OnClick>Button1Click</OnClick>")
                                     << QByteArray("<destroyed>Button1Click</destroyed>") << "destroyed" << 14;
    QTest::newRow("unknown handler") << QByteArray(">Button1Click<") << QByteArray(">Button9Click<") << "Button9Click" << 14;
    QTest::newRow("event bound twice") << QByteArray("<OnClick>Image1Click</OnClick>")
                                       << QByteArray("<OnClick>Image1Click</OnClick>\n<OnClick>Image1Click</OnClick>")
                                       << "Image1.OnClick" << 27;
    QTest::newRow("not a number") << QByteArray("<Position>500<") << QByteArray("<Position>fünfhundert<") << "fünfhundert" << 19;
    QTest::newRow("not a kind of scroll bar") << QByteArray("sbVertical") << QByteArray("sbDiagonal") << "sbDiagonal" << 18;
    QTest::newRow("missing picture") << QByteArray("chicken.svg") << QByteArray("huhn.svg") << "huhn.svg" << 25;
    QTest::newRow("unknown attribute of an object") << QByteArray("name=\"Image1\"")
                                                    << QByteArray("name=\"Image1\" farbe=\"rot\"") << "farbe" << 23;
    QTest::newRow("attribute of a property") << QByteArray("<Position>500</Position>")
                                             << QByteArray("<Position einheit=\"ms\">500</Position>") << "einheit" << 19;
    QTest::newRow("attribute of an event") << QByteArray("<OnChange>") << QByteArray("<OnChange art=\"oft\">") << "art" << 21;
    QTest::newRow("object without a field") << QByteArray("name=\"Image1\"") << QByteArray("name=\"Image2\"") << "Image2" << 23;
    QTest::newRow("field without an object")
        << QByteArray("  <object class=\"TTimer\" name=\"Timer1\">\n    <Enabled>false</Enabled>\n"
                      "    <Interval>10</Interval>\n    <OnTimer>Timer1Timer</OnTimer>\n  </object>\n")
        << QByteArray() << "FixtureForm.Timer1" << 6;
    QTest::newRow("field of another kind") << QByteArray("class=\"TScrollBar\"") << QByteArray("class=\"TButton\"")
                                           << "ScrollBar1" << 16;
    QTest::newRow("name used twice") << QByteArray("name=\"ScrollBar1\"") << QByteArray("name=\"Button1\"") << "Button1" << 16;
    QTest::newRow("layout of another form") << QByteArray("class=\"FixtureForm\"") << QByteArray("class=\"TForm2\"")
                                            << "TForm2" << 6;
    QTest::newRow("control inside a picture")
        << QByteArray("<Picture source=\":/assets/chicken.svg\"/>")
        << QByteArray("<object class=\"TButton\" name=\"Button3\"/>") << "Image1" << 25;
    QTest::newRow("malformed") << QByteArray("</Caption>") << QByteArray("</Titel>") << "schließenden Elemente" << 12;
}

void LayoutReaderTest::refusesABrokenLayout()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, named);
    QFETCH(int, line);
    QByteArray layout = fixtureLayout();
    QVERIFY(layout.contains(from));
    layout.replace(from, to);

    FixtureForm form;
    try {
        readInto(form, layout);
        QFAIL("the broken layout was read");
    } catch (const LayoutError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(named), qPrintable(message));
        QVERIFY2(message.startsWith(QStringLiteral("fixture.xml, Zeile %1: ").arg(line)), qPrintable(message));
    }
}

ZIELFELD_TEST_MAIN(LayoutReaderTest)
#include "tst_layoutreader.moc"
