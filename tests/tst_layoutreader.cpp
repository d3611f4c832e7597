// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "fixtureform.h"
#include "layoutreader.h"
#include "testmain.h"

#include <QBuffer>
#include <QTest>

// The reader builds a form from its layout and refuses a layout it cannot read, naming
// what is wrong.
class LayoutReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheFormItDescribes();
    void loadingAPropertyCallsNoHandler_data();
    void loadingAPropertyCallsNoHandler();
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

    form.Button1->click();
    QCOMPARE(form.clicks, 1);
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
    QCOMPARE(form.changes, 0);

    form.ScrollBar1->setPosition(499);
    QCOMPARE(form.changes, 1);
}

void LayoutReaderTest::refusesABrokenLayout_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("named");

    QTest::newRow("unknown kind") << QByteArray("class=\"TButton\"") << QByteArray("class=\"TKnopf\"") << "TKnopf";
    QTest::newRow("unknown property") << QByteArray("<Left>10</Left><Top>10</Top>")
                                      << QByteArray("<Links>10</Links><Top>10</Top>") << "Links";
    QTest::newRow("unknown event") << QByteArray("<OnClick>") << QByteArray("<OnDblClick>") << "OnDblClick";
    QTest::newRow("unknown handler") << QByteArray(">Button1Click<") << QByteArray(">Button9Click<") << "Button9Click";
    QTest::newRow("not a number") << QByteArray("<Position>500<") << QByteArray("<Position>fünfhundert<") << "fünfhundert";
    QTest::newRow("not a kind of scroll bar") << QByteArray("sbVertical") << QByteArray("sbDiagonal") << "sbDiagonal";
    QTest::newRow("missing picture") << QByteArray("chicken.svg") << QByteArray("huhn.svg") << "huhn.svg";
    QTest::newRow("object without a field") << QByteArray("name=\"Image1\"") << QByteArray("name=\"Image2\"") << "Image2";
    QTest::newRow("field without an object")
        << QByteArray("<object class=\"TScrollBar\" name=\"ScrollBar1\">")
        << QByteArray("<object class=\"TScrollBar\" name=\"ScrollBar2\">") << "ScrollBar";
    QTest::newRow("field of another kind") << QByteArray("class=\"TScrollBar\"") << QByteArray("class=\"TButton\"")
                                           << "ScrollBar1";
    QTest::newRow("name used twice") << QByteArray("name=\"ScrollBar1\"") << QByteArray("name=\"Button1\"") << "Button1";
    QTest::newRow("layout of another form") << QByteArray("class=\"FixtureForm\"") << QByteArray("class=\"TForm2\"")
                                            << "TForm2";
    QTest::newRow("control inside a picture")
        << QByteArray("<Picture source=\":/assets/chicken.svg\"/>")
        << QByteArray("<object class=\"TButton\" name=\"Button2\"/>") << "Image1";
    QTest::newRow("malformed") << QByteArray("</Caption>") << QByteArray("</Titel>") << "Zeile 7";
}

void LayoutReaderTest::refusesABrokenLayout()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, named);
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
        QVERIFY2(message.startsWith(QStringLiteral("fixture.xml, Zeile")), qPrintable(message));
    }
}

ZIELFELD_TEST_MAIN(LayoutReaderTest)
#include "tst_layoutreader.moc"
