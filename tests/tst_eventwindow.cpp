// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "core/viewfacts.h"
#include "desktop/codeview.h"
#include "desktop/codewrap.h"
#include "desktop/eventlogmodel.h"
#include "desktop/eventwindow.h"
#include "desktop/outlinewidget.h"
#include "desktop/statemodel.h"
#include "desktop/tablemodel.h"
#include "desktop/windowplace.h"
#include "eventview.h"
#include "gamefixture.h"
#include "testmain.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

namespace {

// First and last row of each range told, in order.
using Ranges = QList<QPair<int, int>>;

// A table whose changed rows a test sets, for the model's ranges.
struct ChangingTable
{
    // The test reads this too: a told range has to end in column Columns - 1, so a changed row is
    // told over its whole width.
    enum { Columns = 2 };
    static QString columnTitle(int column) { return QString::number(column); }
    int rowCount() const { return 12; }
    // No two cells share a text: row 3 holds 6 and 7, row 4 holds 8 and 9.
    QString cell(int row, int column) const { return QString::number(row * Columns + column); }
    const QList<int> &changedRows() const { return changed; }
    QList<int> changed;
};

// The text attributes a screen reader reads at the start of a line of the code.
QString attributesOfLine(CodeView &code, int line)
{
    // Qt keeps this interface in its own cache, so it is not deleted here.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&code);
    // A block is one line of the code, and its position is the offset of its first character in
    // the whole text, the count the text interface takes.
    const int offset = code.document()->findBlockByNumber(line).position();
    // The interface reports through these two how far the attributes reach. They must be passed,
    // though only the attributes themselves are compared.
    int start = 0;
    int end = 0;
    return view->textInterface()->attributes(offset, &start, &end);
}

} // namespace

// The events view's window on a desktop as a person sees it and as assistive technology
// reads it: its marks, its models, its zoom and its teaching layout, and that it goes
// before what it reads.
class EventWindowTest : public GameTest
{
    Q_OBJECT

private slots:
    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once for each row it filled. The two names have to stay paired.
    void litLinesAreMarkedForEyeAndEar_data();
    void litLinesAreMarkedForEyeAndEar();
    void stateIsBoldOnTheChangedRowsAlone();
    void changedRowsAreToldInTheirRuns_data();
    void changedRowsAreToldInTheirRuns();
    void logShowsWhatTheTableShows();
    void zoomSizesTheWholeView_data();
    void zoomSizesTheWholeView();
    void presentingShowsTheMomentReadableFromTheBackRow();
    void windowIsAWindowToAssistiveTechnology();
    void holdIsAnnounced();
    void placesKeepTheirName();
    void drawingLooksOnlyWhileALightChanges();
    void viewGoesBeforeTheControls();
    void viewGoesBesideTheGame_data();
    void viewGoesBesideTheGame();
    void litLinesAreNamedByTheirNumber_data();
    void litLinesAreNamedByTheirNumber();
    void codeWrapsWhereAReaderBreaksIt_data();
    void codeWrapsWhereAReaderBreaksIt();
    void presentationTakesTheFormItsRoomAllows_data();
    void presentationTakesTheFormItsRoomAllows();
    void firstLitLineStaysInView_data();
    void firstLitLineStaysInView();
};

void EventWindowTest::litLinesAreMarkedForEyeAndEar_data()
{
    // The column's name and type must match the QFETCH in the test. The actions of a row are
    // carried out in the order listed.
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("Start") << QStringList{"Start"};
    QTest::newRow("Start, Stop") << QStringList{"Start", "Stop"};
    QTest::newRow("a hit") << QStringList{"Start", "Huhn 7"};
}

// Compares three sources line by line: the lines the session calls changed, the ground painted on
// the text blocks, and the attributes reported to assistive technology.
void EventWindowTest::litLinesAreMarkedForEyeAndEar()
{
    QFETCH(QStringList, actions);
    EventWindow view(*game);
    for (const QString &action : actions)
        act(action);
    // A tick arriving from here on would be a newer event with lines of its own. With the timer
    // off, the lit lines stay those of the last action.
    game->Timer1->setEnabled(false);
    view.refresh();
    auto *code = view.findChild<CodeView *>();
    QVERIFY(code);
    // Counted from 0, like the blocks of the document. An empty list would let the comparisons
    // below pass without a single mark to look at, so it fails the test first.
    const QList<int> lit = view.session().changedLines();
    QVERIFY(!lit.isEmpty());
    QCOMPARE(code->litLines(), lit);
    // Marked on the very lines lit, and on no other.
    const QString plainAttributes = attributesOfLine(*code, 0);
    for (int line = 0; line < code->document()->blockCount(); ++line) {
        const QTextBlock block = code->document()->findBlockByNumber(line);
        // The ground belongs to the block's format, not to its characters. What the text interface
        // reports is therefore checked separately, below.
        const bool marked = block.blockFormat().background().color() == QColor::fromRgb(ViewFacts::litLineGround);
        QCOMPARE(marked, lit.contains(line));
        const QString attributes = attributesOfLine(*code, line);
        if (lit.contains(line)) {
            QVERIFY2(attributes.contains(QStringLiteral("font-weight:bold")), qPrintable(attributes));
            // Spelled out as the text interface words it, not built from ViewFacts::litLineGround.
            // A change of that colour has to be followed here and in the check for unlit lines.
            QVERIFY2(attributes.contains(QStringLiteral("background-color:rgb(255,216,59)")), qPrintable(attributes));
        } else if (!block.text().trimmed().isEmpty()) {
            // Blank unlit lines are not asked for their attributes. Their ground has already been
            // compared above.
            QVERIFY2(!attributes.contains(QStringLiteral("background-color:rgb(255,216,59)")), qPrintable(attributes));
        }
    }
    // The first line may itself be lit, and then it is bold by right. Otherwise it has to read as
    // normal weight, which shows that bold is not simply the type of the whole text.
    QVERIFY2(lit.contains(0) || plainAttributes.contains(QStringLiteral("font-weight:normal")), qPrintable(plainAttributes));
    // And named in words, for whoever does not see the marks.
    QVERIFY2(code->accessibleDescription().contains(QStringLiteral("Zeile %1").arg(lit.first() + 1)),
             qPrintable(code->accessibleDescription()));
}

void EventWindowTest::stateIsBoldOnTheChangedRowsAlone()
{
    EventWindow view(*game);
    QAbstractItemModel *model = nullptr;
    // The window has more than one place a table could stand, so the right one is known by the
    // type of its model and not by its order among the children.
    for (auto *table : view.findChildren<QTableView *>()) {
        if (dynamic_cast<StateModel *>(table->model()))
            model = table->model();
    }
    // QFAIL leaves the test at once, so the model is not null below.
    if (!model)
        QFAIL("no table of the state");
    // Watches the model until the end of the test and turns a wrong index or signal into a
    // failure. It has to exist before the refresh, or the refresh's own signals would go
    // unchecked.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Its first tick a second later.
    act(QStringLiteral("Start"));
    view.refresh();
    const StateTable &formState = view.session().stateTable();
    // Counted so that the loop cannot pass on a table where nothing changed and nothing is bold.
    int changed = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        changed += formState.isChanged(row) ? 1 : 0;
        for (int column = 0; column < model->columnCount(); ++column) {
            // A row may give no font at all, which counts as not bold.
            const QVariant font = model->index(row, column).data(Qt::FontRole);
            const bool bold = font.isValid() && font.value<QFont>().bold();
            QVERIFY2(bold == formState.isChanged(row), qPrintable(QStringLiteral("%1, %2").arg(row).arg(column)));
        }
    }
    // Start changes Button1, Button2 and Timer1: three rows far below the first three.
    QVERIFY2(changed >= 3, qPrintable(view.session().codeTitle()));
}

void EventWindowTest::changedRowsAreToldInTheirRuns_data()
{
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<Ranges>("ranges");
    // Nothing changed means no signal, not one with an empty range.
    QTest::newRow("none") << QList<int>{} << Ranges{};
    QTest::newRow("one") << QList<int>{3} << Ranges{{3, 3}};
    QTest::newRow("two neighbours") << QList<int>{2, 3} << Ranges{{2, 3}};
    // A single range from 1 to 9 would also announce the seven rows between them, which did not
    // change.
    QTest::newRow("two far apart") << QList<int>{1, 9} << Ranges{{1, 1}, {9, 9}};
    // 0 and 1 adjoin, as do 5, 6 and 7, so six rows make three ranges. Row 11 is the last of the
    // table's twelve, which checks that a run is closed at the end as well.
    QTest::newRow("runs") << QList<int>{0, 1, 5, 6, 7, 11} << Ranges{{0, 1}, {5, 7}, {11, 11}};
}

void EventWindowTest::changedRowsAreToldInTheirRuns()
{
    QFETCH(QList<int>, changed);
    QFETCH(Ranges, ranges);
    // Declared before the model and the tester, and so destroyed after them.
    ChangingTable table;
    TableModel<ChangingTable> model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Set up before refreshed(), since a spy records only what is emitted after it was made.
    QSignalSpy told(&model, &QAbstractItemModel::dataChanged);
    table.changed = changed;
    model.refreshed();
    Ranges got;
    // dataChanged carries the top left index first and the bottom right one second.
    for (const QList<QVariant> &signal : told) {
        const auto first = signal.at(0).value<QModelIndex>();
        const auto last = signal.at(1).value<QModelIndex>();
        QCOMPARE(first.column(), 0);
        QCOMPARE(last.column(), ChangingTable::Columns - 1);
        got.append({first.row(), last.row()});
    }
    // Compares number, order and bounds together, so a run told in two pieces or told twice fails
    // too.
    QCOMPARE(got, ranges);
}

void EventWindowTest::logShowsWhatTheTableShows()
{
    EventWindow view(*game);
    game->ScrollBar1->setFocus();
    // Home takes a scroll bar in Qt to its smallest value, here before the game is started.
    QTest::keyClick(game->ScrollBar1, Qt::Key_Home);
    act(QStringLiteral("Start"));
    auto *log = view.findChild<QListView *>();
    QVERIFY(log);
    // A reference, so that written() and entry() below give the state after each refresh and not
    // the one at the start.
    const EventRecorder &recorder = view.session().recorder();
    // At every refresh, the log's newest line is the newest event the table counts.
    for (int refresh = 0; refresh < 6; ++refresh) {
        // The count is taken before the wait, so at least one new tick lies between one refresh
        // and the next.
        const quint64 ticks = game->Timer1->callCount(QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex());
        // The macro runs the event loop while it waits. Without that the timer could not fire and
        // the count would stand still.
        QTRY_VERIFY_WITH_TIMEOUT(game->Timer1->callCount(QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex()) > ticks, eventWait);
        view.refresh();
        const int rows = log->model()->rowCount();
        QVERIFY(rows > 0);
        // written() counts events from 1 and entry() takes a number from 0, hence the - 1 for the
        // newest. The event loop does not run between the refresh and this line, so no tick of the
        // timer comes in between.
        QCOMPARE(log->model()->index(rows - 1, 0).data().toString(),
                 view.session().words().logLine(recorder.entry(recorder.written() - 1)));
    }
}

void EventWindowTest::zoomSizesTheWholeView_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("zoom");
    QTest::newRow("unzoomed") << 100 << 100;
    QTest::newRow("double") << 200 << 200;
    QTest::newRow("the largest") << 300 << 300;
    // Out of range is brought to the nearest bound, not refused: 325 becomes 300, and 75 in the
    // next row becomes 100.
    QTest::newRow("beyond the largest") << 325 << 300;
    QTest::newRow("below the smallest") << 75 << 100;
}

void EventWindowTest::zoomSizesTheWholeView()
{
    QFETCH(int, asked);
    QFETCH(int, zoom);
    EventWindow view(*game);
    auto *code = view.findChild<CodeView *>();
    auto *outline = view.findChild<OutlineWidget *>();
    auto *table = view.findChild<QTableView *>();
    QVERIFY(code && outline && table);
    // Measured before setZoom, as the sizes at 100 percent that the checks below multiply.
    const qreal codePoints = code->font().pointSizeF();
    const qreal tablePoints = table->font().pointSizeF();
    const QSize drawing = outline->sizeHint();
    view.setZoom(asked);
    QCOMPARE(view.zoom(), zoom);
    // Reckoned with the zoom expected, not the one asked: for 325 the type is three times as
    // large, not three and a quarter.
    QCOMPARE(code->font().pointSizeF(), codePoints * zoom / 100);
    QCOMPARE(table->font().pointSizeF(), tablePoints * zoom / 100);
    // The right side is whole-number arithmetic and drops fractions, so one pixel of difference is
    // allowed.
    QVERIFY(qAbs(outline->sizeHint().width() - drawing.width() * zoom / 100) <= 1);
    // Rows that kept their height would cut off the larger type.
    QVERIFY(table->verticalHeader()->defaultSectionSize() >= table->fontMetrics().height());
}

void EventWindowTest::presentingShowsTheMomentReadableFromTheBackRow()
{
    EventWindow view(*game);
    view.show();
    // The key presses and the checks of isVisible() below need a window that is really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *code = view.findChild<CodeView *>();
    auto *table = view.findChild<QTableView *>();
    auto *log = view.findChild<QListView *>();
    // Ctrl+Plus and Ctrl+Minus a step each way, Ctrl+0 back to the start.
    QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view.zoom(), ViewFacts::smallestZoom + ViewFacts::zoomStep);
    QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view.zoom(), ViewFacts::smallestZoom);
    // A step up first, or Ctrl+0 would have nothing to take back and the check would pass even if
    // the key did nothing.
    QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view.zoom(), ViewFacts::smallestZoom);

    act(QStringLiteral("Start"));
    view.refresh();
    QLabel *changes = nullptr;
    for (auto *label : view.findChildren<QLabel *>()) {
        // The label is known only by its opening words, so the search has to come after the
        // refresh that writes them. The text is there even while the label is hidden.
        if (label->text().startsWith(QStringLiteral("Geändert: ")))
            changes = label;
    }
    QVERIFY(changes);
    QVERIFY(!changes->isVisible());
    view.setPresenting(true);
    // Lines wrap at the window's width, so that large type does not run out of sight to the right.
    QCOMPARE(code->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(code->isVisible());
    QVERIFY(!table->isVisible());
    QVERIFY(!log->isVisible());
    // What Start changed, in the words beside its lit lines.
    QVERIFY(changes->isVisible());
    QCOMPARE(changes->text(), QStringLiteral("Geändert: %1").arg(view.session().changedLineGlosses().join(QStringLiteral("; "))));
    // Capitals on the screen at least 21 pixels tall, or a sixtieth of its width.
    const qreal capitals = QFontMetricsF(code->font()).capHeight() * view.devicePixelRatioF();
    // A screen 1920 pixels wide asks for 32, and one 1024 wide would ask for 17 and so gets 21.
    // The two bounds meet at a width of 1260.
    const int wanted = std::max(21, int(view.screen()->geometry().width() * view.devicePixelRatioF()) / 60);
    QVERIFY2(capitals >= wanted, qPrintable(QStringLiteral("%1 px").arg(capitals)));
    // Leaving the layout has to bring back what entering it hid, and hide the line of changes
    // again.
    view.setPresenting(false);
    QCOMPARE(code->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(table->isVisible());
    QVERIFY(log->isVisible());
    QVERIFY(!changes->isVisible());
}

void EventWindowTest::windowIsAWindowToAssistiveTechnology()
{
    EventWindow view(*game);
    QCOMPARE(QAccessible::queryAccessibleInterface(&view)->role(), QAccessible::Window);
}

void EventWindowTest::holdIsAnnounced()
{
    EventWindow view(*game);
    // Holding changes the session. The announcement is looked for only after the refresh that
    // follows.
    view.session().hold();
    view.refresh();
    QLabel *told = nullptr;
    for (auto *label : view.findChildren<QLabel *>()) {
        // Found by its description, which does not depend on the message it happens to show.
        if (label->accessibleDescription() == ViewFacts::regionDescription(ViewFacts::Region::Announcements))
            told = label;
    }
    if (!told)
        QFAIL("no line of what a screen reader is told");
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(told);
    QVERIFY(line);
    // The name is asked of the accessibility interface, because that is what gets spoken. The
    // label's own text serves only as the failure message.
    QVERIFY2(line->text(QAccessible::Name).startsWith(QStringLiteral("Angehalten")), qPrintable(told->text()));
}

void EventWindowTest::placesKeepTheirName()
{
    EventWindow view(*game);
    QPlainTextEdit *places = nullptr;
    for (auto *text : view.findChildren<QPlainTextEdit *>()) {
        // CodeView is a QPlainTextEdit as well, so findChildren returns it too, and the cast sorts
        // it out.
        if (!qobject_cast<CodeView *>(text))
            places = text;
    }
    if (!places)
        QFAIL("no text of the images' places");
    for (auto *box : view.findChildren<QCheckBox *>()) {
        if (box->text() == ViewFacts::label(ViewFacts::Label::ShowPlaces))
            box->setChecked(true);
    }
    // The window is never shown in this test, so isVisible() would be false whatever the box does.
    // isVisibleTo() asks whether the text would be seen if the window were.
    QVERIFY(places->isVisibleTo(&view));
    act(QStringLiteral("Start"));
    game->Timer1->setEnabled(false);
    view.refresh();
    QVERIFY(places->toPlainText().startsWith(QStringLiteral("Image1 (")));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(places);
    QVERIFY(read);
    // Asked once the text is filled: the name must still be the heading and not the places listed
    // in it.
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Positionen der Bilder"));
}

void EventWindowTest::drawingLooksOnlyWhileALightChanges()
{
    EventWindow view(*game);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *outline = view.findChild<OutlineWidget *>();
    QVERIFY(outline);
    // The resting state before any event, so that the animation seen below can only come from the
    // click.
    QVERIFY(!outline->isAnimating());
    act(QStringLiteral("Huhn 7"));
    view.refresh();
    // Checked before the event loop runs again, while the light cannot yet have faded.
    QVERIFY(outline->isAnimating());
    // Once the light has faded, nothing changes until the next event.
    QTRY_VERIFY_WITH_TIMEOUT(!outline->isAnimating(), eventWait);
    // A hold and a refresh without a new event must not start the drawing again.
    view.session().hold();
    view.refresh();
    QVERIFY(!outline->isAnimating());
}

// Closes the game under an open view and counts the game's objects that are destroyed while the
// view still exists. The count has to stay at 0.
void EventWindowTest::viewGoesBeforeTheControls()
{
    EventView::offer(game.get(), true);
    // Becomes null by itself when the window is destroyed, which makes it the test's sign of
    // whether the view is still there.
    QPointer<EventWindow> view;
    // Looks through the top-level windows afresh at each call, as the view may not be open yet
    // when offer() returns.
    const auto opened = [&view] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *events = qobject_cast<EventWindow *>(window))
                view = events;
        }
        return !view.isNull();
    };
    QTRY_VERIFY_WITH_TIMEOUT(opened(), eventWait);
    int goneBeforeTheView = 0;
    // Heard only while this test runs.
    QObject listening;
    // Includes children of children, since findChildren searches the whole tree by default.
    const QList<QObject *> controls = game->findChildren<QObject *>();
    for (QObject *control : controls) {
        // The listening object is the context of the connection: once it is gone at the end of the
        // test, the lambda can no longer reach the local variables it points to.
        connect(control, &QObject::destroyed, &listening, [shown = &view, gone = &goneBeforeTheView] {
            if (*shown)
                ++*gone;
        });
    }
    // The view holds a click, which it lets run as it closes.
    view->session().hold();
    act(QStringLiteral("Huhn 7"));
    // Destroys the game here, within the test, while the counter and the pointer can still be
    // read.
    game.reset();
    QCOMPARE(goneBeforeTheView, 0);
    QVERIFY(view.isNull());
}

void EventWindowTest::viewGoesBesideTheGame_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("game");
    QTest::addColumn<QRect>("expected");
    // The game framed, 988 x 643, at the layout's place, 256, 189, or where a smaller
    // screen moves it to be whole.
    const QRect stored(256, 189, 988, 643);
    // The game's right edge is 256 + 988 = 1244, and 2560 - 1244 leaves 1316 pixels, enough for
    // the full 700.
    QTest::newRow("wide: to the right, as wanted") << QRect(0, 0, 2560, 1440) << stored << QRect(1244, 189, 700, 760);
    // 1920 - 1244 leaves 676, so the view keeps its height and gives up 24 pixels of width.
    QTest::newRow("full HD: to the right, narrower") << QRect(0, 0, 1920, 1080) << stored << QRect(1244, 189, 676, 760);
    // Nothing is left on the right, but 1156 pixels are on the left: 256 - 700 = -444. At 189 the
    // view would end at 949, below the screen's 900, so it moves up to 140.
    QTest::newRow("left only") << QRect(-900, 0, 2144, 900) << stored << QRect(-444, 140, 700, 760);
    // 616 pixels on the right against 856 on the left: the full width on the left is preferred to
    // a narrower view on the right.
    QTest::newRow("room on the right, more on the left") << QRect(-600, 0, 2460, 1080) << stored << QRect(-444, 189, 700, 760);
    // 256 pixels are free on the left, 36 on the right, 189 above and 192 below. The strip on the
    // left, 256 x 760, has the largest area.
    QTest::newRow("too small: the largest strip, on the left") << QRect(0, 0, 1280, 1024) << stored << QRect(0, 189, 256, 760);
    // The screen is lower than the 760 wanted, so the strip takes its whole height, 720, from the
    // top.
    QTest::newRow("1280 x 720: the strip on the left") << QRect(0, 0, 1280, 720) << QRect(256, 77, 988, 643) << QRect(0, 0, 256, 720);
    // Only 36 pixels are free on the left and none on the right or below. The 125 above make a
    // band of the full 700, starting at the game's left edge.
    QTest::newRow("1024 x 768: the band above") << QRect(0, 0, 1024, 768) << QRect(36, 125, 988, 643) << QRect(36, 0, 700, 125);
    // Strips of 119 pixels at most: over the game, where it covers the least.
    QTest::newRow("no strip: the corner covering least") << QRect(0, 0, 1100, 762) << QRect(6, 119, 988, 643) << QRect(620, 0, 480, 420);
}

void EventWindowTest::viewGoesBesideTheGame()
{
    // The local game declared by the next QFETCH hides the fixture's game. This test is about
    // rectangles alone and opens no window.
    QFETCH(QRect, screen);
    QFETCH(QRect, game);
    QFETCH(QRect, expected);
    // 700 x 760 is the size wanted, and 480 x 420 the one used when the view has to lie over the
    // game. In the last row the top right corner covers 374 x 301 pixels of it, the top left 474 x
    // 301.
    QCOMPARE(besideOf(game, screen, QSize(700, 760), QSize(480, 420)), expected);
}

void EventWindowTest::litLinesAreNamedByTheirNumber_data()
{
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QStringList>("glosses");
    QTest::addColumn<QString>("named");
    QTest::newRow("with a gloss") << QList<int>{2} << QStringList{"HitCount wird 1"} << "Zeile 3: HitCount wird 1";
    QTest::newRow("without a gloss") << QList<int>{2} << QStringList{""} << "Zeile 3";
    // The list of glosses may be shorter than that of the lines, here empty. The lines are then
    // named by number alone.
    QTest::newRow("none given") << QList<int>{0, 3} << QStringList() << "Zeile 1; Zeile 4";
    QTest::newRow("one of two without") << QList<int>{1, 3} << QStringList{"", "Huhn 7 wird versteckt"}
                                        << "Zeile 2; Zeile 4: Huhn 7 wird versteckt";
}

// What a screen reader is told of the lit lines names each by the number a reader
// counts, from 1, with or without a gloss.
void EventWindowTest::litLinesAreNamedByTheirNumber()
{
    QFETCH(QList<int>, lit);
    QFETCH(QStringList, glosses);
    QFETCH(QString, named);
    HandlerCode::Listing listing;
    // Four lines, numbered 0 to 3, so the 3 used in the rows above is the last one there is.
    for (const QString &text : QStringList{"void TForm1::Timer1Timer(QObject *Sender)", "{", "    HitCount = HitCount + 1;", "}"})
        listing.lines.append({text, 0, HandlerCode::tokens(text)});
    CodeView code;
    code.showListing(listing, lit, glosses);
    // The region's own description stays in front, and the lit lines are added after it.
    QCOMPARE(code.accessibleDescription(),
             QStringLiteral("%1. Markiert: %2").arg(ViewFacts::regionDescription(ViewFacts::Region::Code), named));
}

void EventWindowTest::codeWrapsWhereAReaderBreaksIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("wrapped");
    // In a Qt text document this character breaks a line without starting a new block, so the
    // numbering of the blocks is not disturbed.
    const QString rest(QChar::LineSeparator);
    QTest::newRow("fits: as it is") << "    HitCount = 0;" << 40 << "    HitCount = 0;";
    // With 20 columns, "Button1->setEnabled(" after its indent of 4 would need 24. Broken before
    // the arrow, the parts take 11, 18 and 12. A continued line is indented one column more than
    // the first.
    QTest::newRow("a call: before the arrow, after the parenthesis")
        << "    Button1->setEnabled(false);" << 20 << "    Button1" + rest + "     ->setEnabled(" + rest + "     false);";
    // The first part fills its 16 columns exactly, and the space at the break stays at its end
    // instead of opening the next line.
    QTest::newRow("a comment: at its spaces") << "    // Ein Klick zählt nur" << 16 << "    // Ein Klick " + rest + "     zählt nur";
    // The opening parenthesis falls on column 20, so no break is needed before the arrow. The text
    // moves down in one piece and takes 18 columns with its indent.
    QTest::newRow("a text: whole")
        << "    Label1->setText(\"… und Los\");" << 20 << "    Label1->setText(" + rest + "     \"… und Los\");";
    // Eleven letters without a place to break: six fill the first line, and the other five follow
    // after an indent of one.
    QTest::newRow("too long for a line: where it must") << "Timer1Timer" << 6 << "Timer1" + rest + " Timer";
    // A quarter of 16 is 4, so the indent of 12 shrinks to 4. The line then takes 10 columns
    // instead of 18 and needs no break.
    QTest::newRow("a deep indent: a quarter of the columns") << "            x = 1;" << 16 << "    x = 1;";
}

void EventWindowTest::codeWrapsWhereAReaderBreaksIt()
{
    QFETCH(QString, line);
    QFETCH(int, columns);
    QFETCH(QString, wrapped);
    QCOMPARE(wrappedCode(line, columns), wrapped);
}

void EventWindowTest::presentationTakesTheFormItsRoomAllows_data()
{
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<int>("width");
    // In lines of the code's type.
    QTest::addColumn<qreal>("lines");
    QTest::addColumn<PresentationLayout::Form>("form");
    using Form = PresentationLayout::Form;
    QTest::newRow("a band of three lines: a ticker") << true << 700 << 3.0 << Form::Ticker;
    // Together with the next row this fixes the bound: seven and a half lines are still a ticker,
    // eight are a column.
    QTest::newRow("a band of seven and a half: a ticker") << true << 700 << 7.5 << Form::Ticker;
    QTest::newRow("a band of eight lines: a column") << true << 700 << 8.0 << Form::Column;
    QTest::newRow("a strip beside the game: a column") << true << 256 << 20.0 << Form::Column;
    // The same size as the first row, so the form depends on presenting and not on the room alone.
    QTest::newRow("a band, not presenting: every part") << false << 700 << 3.0 << Form::Full;
}

// A ticker shows what fired, its code and what it changed, without the tool bar, whose
// keys still work.
void EventWindowTest::presentationTakesTheFormItsRoomAllows()
{
    QFETCH(bool, presenting);
    QFETCH(int, width);
    QFETCH(qreal, lines);
    QFETCH(PresentationLayout::Form, form);
    EventWindow view(*game);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setPresenting(presenting);
    auto *code = view.findChild<CodeView *>();
    // The line spacing is read after setPresenting(), because presenting enlarges the type and the
    // rows count their height in lines of that type.
    view.resize(width, int(lines * code->fontMetrics().lineSpacing()));
    // Waits, as a resize may reach the layout only with later events.
    QTRY_COMPARE(view.presentationForm(), form);
    act(QStringLiteral("Start"));
    view.refresh();
    const bool ticker = form == PresentationLayout::Form::Ticker;
    QCOMPARE(view.findChild<QToolBar *>()->isVisible(), !ticker);
    // At least a line of the code in sight, for a class.
    QVERIFY(!presenting || code->visibleRegion().boundingRect().height() >= code->fontMetrics().height());
    // Qt runs an action's shortcut only while a widget holding the action is visible. With the
    // tool bar hidden in a ticker, the keys work only if the action also belongs to something
    // still shown.
    QTest::keyClick(&view, Qt::Key_A, Qt::AltModifier);
    QVERIFY(view.session().recorder().isHeld());
    QTest::keyClick(&view, Qt::Key_W, Qt::AltModifier);
    QVERIFY(!view.session().recorder().isHeld());
}

void EventWindowTest::firstLitLineStaysInView_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a larger zoom") << "zoom";
    QTest::newRow("a narrower window") << "narrower";
    QTest::newRow("the lines wrapped for a class") << "present";
}

void EventWindowTest::firstLitLineStaysInView()
{
    QFETCH(QString, change);
    EventWindow view(*game);
    view.resize(420, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The first two rows change a view that is already presenting, with its lines wrapped. The
    // third begins without, so that presenting is itself the change.
    view.setPresenting(change != u"present");
    act(QStringLiteral("Start"));
    // A tick during the wait at the end could light other lines than the ones followed here.
    game->Timer1->setEnabled(false);
    view.refresh();
    auto *code = view.findChild<CodeView *>();
    // first() below needs at least one lit line.
    QVERIFY(!code->litLines().isEmpty());
    if (change == u"zoom")
        view.setZoom(ViewFacts::largestZoom);
    else if (change == u"narrower")
        view.resize(256, 700);
    else if (change == u"present")
        view.setPresenting(true);
    else
        QFAIL(qPrintable(QStringLiteral("no change \"%1\"").arg(change)));
    // Looked up after the change, so the block belongs to the text as it stands now. The line's
    // number is what carries over.
    const QTextBlock first = code->document()->findBlockByNumber(code->litLines().first());
    // cursorRect() is given in the viewport's coordinates, so the two can be compared directly.
    // The whole height of the cursor at the line's start has to be in sight, not just its edge.
    QTRY_VERIFY(code->viewport()->rect().contains(code->cursorRect(QTextCursor(first))));
}

// EventWindowTest has its Q_OBJECT in a source file, so the .moc file has to be included here for
// its slots to be found and the program to link.
ZIELFELD_TEST_MAIN(EventWindowTest)
#include "tst_eventwindow.moc"
