// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "fixtureform.h"
#include "createform.h"
#include "layouterror.h"
#include "testmain.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The reader builds a form from its layout and refuses a layout it cannot read, naming
// the line and what is wrong.
class LayoutReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheFormItDescribes();
    // Qt Test pairs this slot with the one of the same name without _data: it runs first, and the
    // test then runs once for each row it added. The pairing is by name alone, so both must be
    // renamed together.
    void loadingAPropertyCallsNoHandler_data();
    void loadingAPropertyCallsNoHandler();
    void tabOrderFollowsTheStoredNumbers();
    void takesValuesAtTheirLimits_data();
    void takesValuesAtTheirLimits();
    void refusesABrokenLayout_data();
    void refusesABrokenLayout();

private:
    // Holds a picture that lies outside the program's resources. As a member it outlives the _data
    // slot that fills it, so the path stored in a row still leads to a file when the row runs; the
    // directory goes with the test object.
    QTemporaryDir folder;
};

// Loads the layout from memory, so a row can change bytes freely without writing a file. A
// LayoutError passes through to the caller, which decides whether it is a failure or the expected
// outcome.
static void readInto(FixtureForm &form, const QByteArray &layout)
{
    QBuffer source;
    // The data must be set before the buffer is opened: QBuffer ignores setData on an open device.
    source.setData(layout);
    source.open(QIODevice::ReadOnly);
    // The name is only a label for messages here; refusesABrokenLayout expects it at the start of
    // each one.
    loadLayout(form, source, QStringLiteral("fixture.xml"));
}

// Checks one loaded form from the window down to a bound event, with values that differ from
// object to object.
void LayoutReaderTest::buildsTheFormItDescribes()
{
    FixtureForm form;
    readInto(form, fixtureLayout());

    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.size(), QSize(300, 200));
    // QVERIFY leaves the function on failure, so the lines below do not dereference a null
    // Button1.
    QVERIFY(form.Button1);
    QCOMPARE(form.Button1->parentWidget(), &form);
    QCOMPARE(form.Button1->geometry(), QRect(10, 10, 120, 25));
    // The layout stores this caption as &amp;Los; reading the XML turns the entity into a plain
    // ampersand, which Qt takes as the mark of the shortcut letter.
    QCOMPARE(form.Button1->text(), QStringLiteral("&Los"));
    QCOMPARE(form.ScrollBar1->orientation(), Qt::Vertical);
    QCOMPARE(form.Image1->geometry(), QRect(10, 50, 89, 73));
    QCOMPARE(form.Timer1->interval(), 10);

    // A click emits its signal at once, so the count is ready on the next line. Exactly 1 shows
    // that the event was bound, and bound once: a second connection would give 2.
    form.Button1->click();
    QCOMPARE(form.calls.value(QStringLiteral("Button1Click")), 1);
}

// Stores the same position before and after the event, because a reader that works in document
// order would have the handler connected already when it sets a position that comes later.
void LayoutReaderTest::loadingAPropertyCallsNoHandler_data()
{
    QTest::addColumn<QByteArray>("layout");
    const QByteArray layout = fixtureLayout();
    QTest::newRow("event stored after the position") << layout;
    QByteArray eventFirst = layout;
    // Moves the element rather than adding one: the first replace takes it out of its old place,
    // the second puts it back behind the closing OnChange tag. Left in both places it would be a
    // property given twice, which the reader refuses.
    eventFirst.replace("<Position>500</Position>", "").replace("</OnChange>", "</OnChange><Position>500</Position>");
    QTest::newRow("event stored before the position") << eventFirst;
}

// Loading must set the position silently and still leave the handler bound, so the test looks at
// the count both before and after a change made by the program.
void LayoutReaderTest::loadingAPropertyCallsNoHandler()
{
    QFETCH(QByteArray, layout);
    FixtureForm form;
    readInto(form, layout);
    // Checked before the count, since a position that was skipped would also leave the handler
    // uncalled.
    QCOMPARE(form.ScrollBar1->position(), 500);
    QCOMPARE(form.calls.value(QStringLiteral("ScrollBar1Change")), 0);

    // 499 differs from the loaded 500, so this is a real change. The count going from 0 to 1 shows
    // that the handler was connected and that the 0 above does not come from a missing binding.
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
    // Qt gives keyboard focus to a widget in the active window, and activation arrives as an event
    // after show. Without this wait focusWidget could still be null below.
    QVERIFY(QTest::qWaitForWindowActive(&form, eventWait));
    form.ScrollBar1->setFocus();

    // The casts give the braced list one element type; the button and scroll bar pointers differ,
    // and the list could not be deduced from them.
    for (QWidget *next : {static_cast<QWidget *>(form.Button2), static_cast<QWidget *>(form.Button1),
                          static_cast<QWidget *>(form.ScrollBar1)}) {
        // The key goes to the window and not to a widget, so Qt itself passes it to whichever
        // widget has the focus at that moment.
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// What the start of the fixture's first comment becomes to make the layout size bytes.
static constexpr char commentStart[] = "<!-- A small form";
// Gives a replacement for commentStart that brings the whole layout to exactly size bytes. The
// replacement holds one space more than the text it replaces, hence the - 1: with a fixture of
// 2000 bytes and a size of 2100, 99 letters and that space add the 100 bytes. The size must be
// larger than the fixture.
static QByteArray paddedComment(qsizetype size)
{
    return "<!-- " + QByteArray(size - fixtureLayout().size() - 1, 'x') + " A small form";
}

// The values of the fixture the limits concern, as a row expects them.
static QString valuesHeld(const FixtureForm &form)
{
    // Puts the values into one sentence so that a row can look for just the part it changes and a
    // failure shows them all. The words around the numbers keep a match exact: "in 1 px" is not
    // found in "in 11 px". The untouched fixture begins "Button1 at 10, 10; Button2 120 x 25, its
    // caption 7 characters".
    return QStringLiteral("Button1 at %1, %2; Button2 %3 x %4, its caption %5 characters, in %6 px")
        .arg(form.Button1->x()).arg(form.Button1->y()).arg(form.Button2->width()).arg(form.Button2->height())
        .arg(form.Button2->text().size()).arg(form.Button2->font().pixelSize());
}

// Every limit the reader keeps is taken at its edge; refusesABrokenLayout refuses the
// value just past it.
void LayoutReaderTest::takesValuesAtTheirLimits_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("held");

    const QByteArray layout = fixtureLayout();
    // This pair belongs to Button1. The fragments here must match the fixture byte for byte, since
    // replace leaves the layout as it is when it finds nothing; a row that expects a changed value
    // then fails.
    const QByteArray place = "<Left>10</Left><Top>10</Top>";
    // The top of 150 singles out Button2: both buttons measure 120 x 25, so the width and height
    // alone would fit either.
    const QByteArray size = "<Top>150</Top><Width>120</Width><Height>25</Height>";
    const QByteArray caption = "<Caption>Zweiter</Caption>";
    const QByteArray font = "<Font name=\"MS Sans Serif\" height=\"11\" charset=\"DEFAULT_CHARSET\" color=\"clRed\" style=\"\"/>";
    QTest::newRow("places at +32767") << QByteArray(layout).replace(place, "<Left>32767</Left><Top>32767</Top>")
                                      << "Button1 at 32767, 32767";
    // The range is symmetric, so the lowest place taken is -32767; -32768, though it fits a 16-bit
    // integer, is refused.
    QTest::newRow("places at -32767") << QByteArray(layout).replace(place, "<Left>-32767</Left><Top>-32767</Top>")
                                      << "Button1 at -32767, -32767";
    QTest::newRow("sizes of 0") << QByteArray(layout).replace(size, "<Top>150</Top><Width>0</Width><Height>0</Height>")
                                << "Button2 0 x 0";
    // replace works in place, so both the layout and the font are copied first; the constants stay
    // whole for the other rows. The font is added behind the caption, which puts it inside
    // Button2.
    QTest::newRow("font of 1 px") << QByteArray(layout).replace(caption, caption + QByteArray(font).replace("\"11\"", "\"1\""))
                                  << "in 1 px";
    QTest::newRow("font of 256 px") << QByteArray(layout).replace(caption, caption + QByteArray(font).replace("\"11\"", "\"256\""))
                                    << "in 256 px";
    // Each x is one byte and one character, so the limit is met whichever of the two is counted.
    QTest::newRow("text of 1024 characters")
        << QByteArray(layout).replace(caption, "<Caption>" + QByteArray(1024, 'x') + "</Caption>") << "caption 1024 characters";
    // 1 << 20 is 1048576 bytes. Only a comment grows, so the form is expected to hold the
    // fixture's own values.
    QTest::newRow("layout of 1 MiB") << QByteArray(layout).replace(commentStart, paddedComment(1 << 20))
                                     << "Button1 at 10, 10";
}

// Catches the error to report the reader's own message, which names the line and the value
// refused; otherwise the row would end as an unhandled exception.
void LayoutReaderTest::takesValuesAtTheirLimits()
{
    QFETCH(QByteArray, layout);
    QFETCH(QString, held);
    FixtureForm form;
    try {
        readInto(form, layout);
    } catch (const LayoutError &error) {
        QFAIL(error.what());
    }
    // On failure the whole sentence is printed, so the value actually held can be read from the
    // log.
    QVERIFY2(valuesHeld(form).contains(held), qPrintable(valuesHeld(form)));
}

// Each row describes one defect: from is replaced by to in the good fixture, named must occur in
// the message, and at tells on which line the reader should stop.
void LayoutReaderTest::refusesABrokenLayout_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QByteArray>("at");
    // Where the reader stops: on the line where the change begins, or on the last line
    // of the broken layout that shows the given text.
    const QByteArray atTheChange;

    QTest::newRow("unknown kind") << QByteArray("class=\"TButton\"") << QByteArray("class=\"TKnopf\"") << "TKnopf" << atTheChange;
    QTest::newRow("unknown property") << QByteArray("<Left>10</Left><Top>10</Top>")
                                      << QByteArray("<Links>10</Links><Top>10</Top>") << "Links" << atTheChange;
    // Every QObject has this property, so a reader that looked names up among all of a widget's
    // properties would accept it. The two rows below do the same with properties that come from
    // QWidget.
    QTest::newRow("Qt's own property: objectName") << QByteArray("<Caption>&amp;Los</Caption>")
                                                   << QByteArray("<objectName>Knopf</objectName>") << "objectName" << atTheChange;
    QTest::newRow("Qt's own property: styleSheet") << QByteArray("<Caption>&amp;Los</Caption>")
                                                   << QByteArray("<styleSheet>color: red</styleSheet>") << "styleSheet" << atTheChange;
    QTest::newRow("Qt's own property: enabled") << QByteArray("<Caption>&amp;Los</Caption>")
                                                << QByteArray("<enabled>false</enabled>") << "enabled" << atTheChange;
    // Button1 is a real member of the form but holds an object, so its name must not pass for a
    // property.
    QTest::newRow("a field of the form") << QByteArray("<ClientWidth>300</ClientWidth>")
                                         << QByteArray("<Button1>300</Button1>") << "Button1" << atTheChange;
    QTest::newRow("unknown event") << QByteArray("<OnClick>Button1Click</OnClick>")
                                   << QByteArray("<OnDblClick>Button1Click</OnDblClick>") << "OnDblClick" << atTheChange;
    // Every QObject has this signal, and the handler named is a valid one; only the event's name
    // is at fault.
    QTest::newRow("Qt's own signal") << QByteArray("<OnClick>Button1Click</OnClick>")
                                     << QByteArray("<destroyed>Button1Click</destroyed>") << "destroyed" << atTheChange;
    QTest::newRow("unknown handler") << QByteArray(">Button1Click<") << QByteArray(">Button9Click<") << "Button9Click" << atTheChange;
    // The second binding stands on a line of its own, one below the change, and the comment behind
    // it makes it findable. The row thus requires the line of the repetition, not that of the
    // first binding.
    QTest::newRow("event bound twice") << QByteArray("<OnClick>Image1Click</OnClick>")
                                       << QByteArray("<OnClick>Image1Click</OnClick>\n<OnClick>Image1Click</OnClick><!-- again -->")
                                       << "Image1.OnClick" << QByteArray("<OnClick>Image1Click</OnClick><!-- again -->");
    QTest::newRow("not a number") << QByteArray("<Position>500<") << QByteArray("<Position>fünfhundert<") << "fünfhundert" << atTheChange;
    QTest::newRow("not a kind of scroll bar") << QByteArray("sbVertical") << QByteArray("sbDiagonal") << "sbDiagonal" << atTheChange;
    QTest::newRow("missing picture") << QByteArray("chicken.svg") << QByteArray("huhn.svg") << "huhn.svg" << atTheChange;
    QTest::newRow("unknown attribute of an object") << QByteArray("name=\"Image1\"")
                                                    << QByteArray("name=\"Image1\" farbe=\"rot\"") << "farbe" << atTheChange;
    QTest::newRow("attribute of a property") << QByteArray("<Position>500</Position>")
                                             << QByteArray("<Position einheit=\"ms\">500</Position>") << "einheit" << atTheChange;
    QTest::newRow("attribute of an event") << QByteArray("<OnChange>") << QByteArray("<OnChange art=\"oft\">") << "art" << atTheChange;
    QTest::newRow("object without a field") << QByteArray("name=\"Image1\"") << QByteArray("name=\"Image2\"") << "Image2" << atTheChange;
    // The whole object is taken out, so there is no line of its own to name; the error is expected
    // at the form's opening tag. The text to remove includes its indentation and line breaks and
    // has to follow the fixture's.
    QTest::newRow("field without an object")
        << QByteArray("  <object class=\"TTimer\" name=\"Timer1\">\n    <Enabled>false</Enabled>\n"
                      "    <Interval>10</Interval>\n    <OnTimer>Timer1Timer</OnTimer>\n  </object>\n")
        << QByteArray() << "FixtureForm.Timer1" << QByteArray("<object class=\"FixtureForm\"");
    // TButton is a known kind here, so the refusal must come from its not fitting the type of the
    // field ScrollBar1.
    QTest::newRow("field of another kind") << QByteArray("class=\"TScrollBar\"") << QByteArray("class=\"TButton\"")
                                           << "ScrollBar1" << atTheChange;
    QTest::newRow("name used twice") << QByteArray("name=\"ScrollBar1\"") << QByteArray("name=\"Button1\"") << "Button1" << atTheChange;
    QTest::newRow("layout of another form") << QByteArray("class=\"FixtureForm\"") << QByteArray("class=\"TForm2\"")
                                            << "TForm2" << atTheChange;
    QTest::newRow("control inside a picture")
        << QByteArray("<Picture source=\":/assets/chicken.svg\"/>")
        << QByteArray("<object class=\"TButton\" name=\"Button3\"/>") << "Image1" << atTheChange;
    QTest::newRow("malformed") << QByteArray("</Caption>") << QByteArray("</Titel>") << "schließenden Elemente" << atTheChange;

    // Only values the window can hold: places and sizes within 32767 pixels.
    QTest::newRow("place past what a window holds") << QByteArray("<Left>10</Left><Top>10</Top>")
                                                    << QByteArray("<Left>2147483647</Left><Top>10</Top>") << "32767" << atTheChange;
    // This is the largest 32-bit int, so converting the text to a number succeeds and the limit
    // has to be checked separately. The rows for the lowest int and for the window's width rest on
    // the same point.
    QTest::newRow("picture's size past what a window holds")
        << QByteArray("<Width>89</Width>") << QByteArray("<Width>2147483647</Width>") << "Image1.Width" << atTheChange;
    QTest::newRow("picture's place at the lowest integer")
        << QByteArray("<Top>50</Top>") << QByteArray("<Top>-2147483648</Top>") << "Image1.Top" << atTheChange;
    QTest::newRow("negative size") << QByteArray("<Top>150</Top><Width>120</Width>")
                                   << QByteArray("<Top>150</Top><Width>-2147483648</Width>") << "Button2.Width" << atTheChange;
    QTest::newRow("window's size past what a window holds") << QByteArray("<ClientWidth>300</ClientWidth>")
                                                            << QByteArray("<ClientWidth>2147483647</ClientWidth>")
                                                            << "Form1.ClientWidth" << atTheChange;
    // Left without its end so that a row can close it with "/>" or give it content.
    const QByteArray font = "<Font name=\"MS Sans Serif\" height=\"11\" charset=\"DEFAULT_CHARSET\" color=\"clRed\" style=\"\"";
    QTest::newRow("font too tall") << QByteArray("<Caption>Zweiter</Caption>")
                                   << QByteArray("<Caption>Zweiter</Caption>" + QByteArray(font).replace("\"11\"", "\"100000\"") + "/>")
                                   << "100000" << atTheChange;
    // Inside a value only what the value allows, and no text where no text belongs.
    QTest::newRow("control inside a font") << QByteArray("<Caption>Zweiter</Caption>")
                                           << QByteArray("<Caption>Zweiter</Caption>" + font + "><object class=\"TButton\" name=\"Button3\"/></Font>")
                                           << "<object>" << atTheChange;
    QTest::newRow("element inside a picture") << QByteArray("<Picture source=\":/assets/chicken.svg\"/>")
                                              << QByteArray("<Picture source=\":/assets/chicken.svg\"><Picture/></Picture>")
                                              << "<Picture>" << atTheChange;
    // 10000 levels, all on one line, so the expected line is the same at any depth. Reading them
    // by one nested call a level would use stack in proportion.
    QTest::newRow("deep nesting inside a picture")
        << QByteArray("<Picture source=\":/assets/chicken.svg\"/>")
        << QByteArray("<Picture source=\":/assets/chicken.svg\">" + QByteArray("<a>").repeated(10000)
                      + QByteArray("</a>").repeated(10000) + "</Picture>")
        << "<a>" << atTheChange;
    QTest::newRow("text in a picture") << QByteArray("<Picture source=\":/assets/chicken.svg\"/>")
                                       << QByteArray("<Picture source=\":/assets/chicken.svg\">Huhn</Picture>") << "Huhn" << atTheChange;
    QTest::newRow("text between elements") << QByteArray("<TabOrder>2</TabOrder>")
                                           << QByteArray("<TabOrder>2</TabOrder> Hallo") << "Hallo" << atTheChange;
    // XML treats CDATA as text, so it has to be refused between elements just as the plain text in
    // the row above.
    QTest::newRow("CDATA between elements") << QByteArray("<TabOrder>2</TabOrder>")
                                            << QByteArray("<TabOrder>2</TabOrder><![CDATA[Hallo]]>") << "Hallo" << atTheChange;
    QTest::newRow("element inside a number") << QByteArray("<TabOrder>2</TabOrder>")
                                             << QByteArray("<TabOrder>2<b/></TabOrder>") << "TabOrder" << atTheChange;
    // Without its prefix the name is a valid property with a valid value; the message must show
    // the prefix, which is what makes it wrong.
    QTest::newRow("namespaced property") << QByteArray("<ClientWidth>300</ClientWidth>")
                                         << QByteArray("<x:ClientWidth xmlns:x=\"urn:x\">300</x:ClientWidth>")
                                         << "x:ClientWidth" << atTheChange;
    // The names in the layout stay as they were; the declaration itself is what must be refused.
    QTest::newRow("namespace declared") << QByteArray("<object class=\"TButton\" name=\"Button1\">")
                                        << QByteArray("<object class=\"TButton\" name=\"Button1\" xmlns=\"urn:x\">")
                                        << "xmlns" << atTheChange;
    QTest::newRow("namespace prefix declared")
        << QByteArray("<object class=\"TButton\" name=\"Button1\">")
        << QByteArray("<object class=\"TButton\" name=\"Button1\" xmlns:x=\"urn:x\">") << "xmlns:x" << atTheChange;
    QTest::newRow("property given twice") << QByteArray("<Left>10</Left><Top>10</Top>")
                                          << QByteArray("<Left>10</Left><Left>20</Left><Top>10</Top>") << "Button1.Left" << atTheChange;
    QTest::newRow("document type") << QByteArray("<object class=\"FixtureForm\"")
                                   << QByteArray("<!DOCTYPE object><object class=\"FixtureForm\"") << "DOCTYPE" << atTheChange;
    // b would expand to four letters, "aaaa", by way of a. Neither entity is used in the layout,
    // so the declaration alone has to lead to the refusal.
    QTest::newRow("entities declared") << QByteArray("<object class=\"FixtureForm\"")
                                       << QByteArray("<!DOCTYPE object [<!ENTITY a \"aa\"><!ENTITY b \"&a;&a;\">]>"
                                                     "<object class=\"FixtureForm\"")
                                       << "DOCTYPE" << atTheChange;
    QTest::newRow("processing instruction") << QByteArray("<TabOrder>2</TabOrder>")
                                            << QByteArray("<TabOrder>2</TabOrder><?zielfeld tu-was?>") << "zielfeld" << atTheChange;
    QTest::newRow("another encoding declared") << QByteArray("encoding=\"UTF-8\"") << QByteArray("encoding=\"ISO-8859-1\"")
                                               << "ISO-8859-1" << atTheChange;
    // Pictures only from the program's own.
    const QString drawing = folder.filePath(QStringLiteral("huhn.svg"));
    // A copy of a picture the fixture itself uses, so its contents are readable and the refusal
    // can only concern where it lies.
    QFile::copy(QStringLiteral(":/assets/chicken.svg"), drawing);
    QTest::newRow("picture from a file") << QByteArray(":/assets/chicken.svg") << drawing.toUtf8() << "keines der eigenen" << atTheChange;
    // One that cannot be read, refused each time a layout names it, as it was the first.
    for (const char *row : {"picture that cannot be read", "the same picture named again"})
        QTest::newRow(row) << QByteArray(":/assets/chicken.svg") << QByteArray(":/assets/missing.svg")
                           << "lässt sich nicht lesen" << atTheChange;
    // Bad bytes named with their line; sizes bounded, and messages kept short.
    QTest::newRow("bad bytes") << QByteArray("<Caption>Zweiter</Caption>") << QByteArray("<Caption>Zw\xff\xfeiter</Caption>")
                               << "UTF-8" << atTheChange;
    // c3 a4 is one character, ä, in UTF-8. With a line break between them each half is invalid,
    // and the line expected is the one that holds the first half.
    QTest::newRow("a character cut by a line break")
        << QByteArray("<Caption>Zweiter</Caption>") << QByteArray("<Caption>Zw\xc3\n\xa4iter</Caption>") << "UTF-8" << atTheChange;
    // The message has to show the start of the name, yet refusesABrokenLayout allows 200
    // characters in all, so the name must appear shortened.
    QTest::newRow("huge name") << QByteArray("name=\"Image1\"") << QByteArray("name=\"Image1" + QByteArray(100000, 'x') + "\"")
                               << "Image1xxx" << atTheChange;
    QTest::newRow("huge text") << QByteArray("<Caption>Zweiter</Caption>")
                               << QByteArray("<Caption>" + QByteArray(100000, 'x') + "</Caption>") << "Button2.Caption" << atTheChange;
    // Just past each limit that takesValuesAtTheirLimits takes at its edge.
    QTest::newRow("place at +32768") << QByteArray("<Left>10</Left><Top>10</Top>")
                                     << QByteArray("<Left>32768</Left><Top>10</Top>") << "32767" << atTheChange;
    QTest::newRow("place at -32768") << QByteArray("<Left>10</Left><Top>10</Top>")
                                     << QByteArray("<Left>10</Left><Top>-32768</Top>") << "Button1.Top" << atTheChange;
    QTest::newRow("width of -1") << QByteArray("<Top>150</Top><Width>120</Width>")
                                 << QByteArray("<Top>150</Top><Width>-1</Width>") << "Button2.Width" << atTheChange;
    QTest::newRow("height of -1") << QByteArray("<Top>150</Top><Width>120</Width><Height>25</Height>")
                                  << QByteArray("<Top>150</Top><Width>120</Width><Height>-1</Height>") << "Button2.Height" << atTheChange;
    QTest::newRow("font of 0 px") << QByteArray("<Caption>Zweiter</Caption>")
                                  << QByteArray("<Caption>Zweiter</Caption>" + QByteArray(font).replace("\"11\"", "\"0\"") + "/>")
                                  << "zwischen 1 und 256" << atTheChange;
    QTest::newRow("font of 257 px") << QByteArray("<Caption>Zweiter</Caption>")
                                    << QByteArray("<Caption>Zweiter</Caption>" + QByteArray(font).replace("\"11\"", "\"257\"") + "/>")
                                    << "zwischen 1 und 256" << atTheChange;
    // A name of 64 characters passes, to be refused only for naming no field.
    QTest::newRow("name of 64 characters") << QByteArray("name=\"Image1\"") << QByteArray("name=\"" + QByteArray(64, 'x') + "\"")
                                           << "kein Feld " + QString(64, u'x') << atTheChange;
    // One character more than the row above, and the message changes with it: the length is
    // reported here, not the missing field.
    QTest::newRow("name of 65 characters") << QByteArray("name=\"Image1\"") << QByteArray("name=\"" + QByteArray(65, 'x') + "\"")
                                           << "länger als 64 Zeichen" << atTheChange;
    QTest::newRow("text of 1025 characters") << QByteArray("<Caption>Zweiter</Caption>")
                                             << QByteArray("<Caption>" + QByteArray(1025, 'x') + "</Caption>")
                                             << "länger als 1024 Zeichen" << atTheChange;
    // The text inside is the fixture's own caption, so only the CDATA form is left to be refused.
    QTest::newRow("CDATA in a text") << QByteArray("<Caption>Zweiter</Caption>")
                                     << QByteArray("<Caption><![CDATA[Zweiter]]></Caption>") << "Zweiter" << atTheChange;
    // The first MiB ends just before the last line break, on the last line.
    QTest::newRow("layout of 1 MiB and a byte") << QByteArray(commentStart) << paddedComment((1 << 20) + 1) << "1 MiB"
                                                << QByteArray("</object>");
    // 2 << 20 is 2097152 letters in one comment, so the first MiB ends within it, on the line
    // where the comment begins.
    QTest::newRow("huge layout") << QByteArray("<!-- A small form")
                                 << QByteArray("<!-- " + QByteArray(2 << 20, 'x') + " A small form") << "1 MiB" << atTheChange;
}

// Builds the broken layout, works out the line by itself and compares both with the message. The
// form is new for each row, so one that was half built by a refused layout does not reach the
// next.
void LayoutReaderTest::refusesABrokenLayout()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, named);
    QFETCH(QByteArray, at);
    const QByteArray fixture = fixtureLayout();
    // replace does nothing when from is absent; this catches a row that no longer fits the fixture
    // instead of reading an unbroken layout.
    QVERIFY(fixture.contains(from));
    // Every occurrence of from is changed, as with </Caption>, which ends more than one caption.
    // The line expected below is that of the first.
    const QByteArray layout = QByteArray(fixture).replace(from, to);
    // Guards the lookup below, where a text not found would give position -1. An empty at is
    // contained in any layout and passes.
    QVERIFY(layout.contains(at));
    const auto lineOf = [](const QByteArray &text, qsizetype position) { return int(text.left(position).count('\n')) + 1; };
    // With an empty at the line can be taken from the fixture, because the text before the first
    // change is the same in both layouts. Otherwise the last occurrence in the broken layout
    // counts, as the change may have added or removed lines.
    const int line = at.isEmpty() ? lineOf(fixture, fixture.indexOf(from)) : lineOf(layout, layout.lastIndexOf(at));

    FixtureForm form;
    try {
        readInto(form, layout);
        // Reached when nothing was thrown, which means the reader accepted the defect. An
        // exception of another type is not caught here and does not count as a refusal.
        QFAIL("the broken layout was read");
    } catch (const LayoutError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(named), qPrintable(message.left(200)));
        QVERIFY2(message.startsWith(QStringLiteral("fixture.xml, Zeile %1: ").arg(line)), qPrintable(message.left(200)));
        // Keeps messages short even when the layout holds a name or text of 100000 characters;
        // what is printed is cut to 200 for the same reason.
        QVERIFY2(message.size() <= 200, qPrintable(QStringLiteral("%1 characters: %2…").arg(message.size()).arg(message.left(200))));
    }
}

ZIELFELD_TEST_MAIN(LayoutReaderTest)
#include "tst_layoutreader.moc"
