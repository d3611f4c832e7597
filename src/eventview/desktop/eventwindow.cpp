// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventwindow.h"

#include "bindingmodel.h"
#include "changepanel.h"
#include "codeview.h"
#include "elidedlabel.h"
#include "eventlogmodel.h"
#include "outlinewidget.h"
#include "statemodel.h"
#include "core/statetable.h"
#include "core/viewfacts.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A part, and after it (below it, or to its right) one that takes the room left.
QWidget *followedBy(QBoxLayout::Direction direction, QWidget *first, QWidget *rest)
{
    auto *both = new QWidget;
    auto *layout = new QBoxLayout(direction, both);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    layout->addWidget(rest, 1);
    return both;
}

// How tall the code's capitals must be, in the screen's pixels, for a class to read them
// from the back row on a screen width pixels wide: a back row 8 m from a screen 2.4 m
// wide needs capitals of about 40 mm, 21 px of 1280 and 32 of 1920.
int readableCapitals(int width)
{
    return std::max(21, width / 60);
}

} // namespace

EventWindow::EventWindow(const TForm &form)
    : eventSession(form)
{
    setWindowTitle(ViewFacts::label(ViewFacts::Label::WindowTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    unzoomedPoints = font().pointSizeF();
    changePanel = new ChangePanel(eventSession, [this] { refresh(); });

    // Named by what it says, which is what a screen reader reads of a label.
    status = new QLabel(eventSession.status());
    status->setWordWrap(true);
    // Qt 6.4 has no event that has a screen reader say something: a label named by what it
    // says changes its name, which the accessibility bus tells as the name change of a
    // status line, at most once a second (EventSession::takeAnnouncements).
    announcements = new QLabel;
    announcements->setWordWrap(true);
    announcements->setAccessibleDescription(ViewFacts::regionDescription(ViewFacts::Region::Announcements));
    parts = new QSplitter(Qt::Vertical);
    parts->addWidget(makeTable());
    parts->addWidget(makeCode());
    parts->addWidget(makeOriginAndState());
    parts->addWidget(makeLog());
    parts->setChildrenCollapsible(false);
    // The table, the code beside the state, the drawing, then the log.
    for (const int part : {0, 1})
        parts->setStretchFactor(part, 0);
    parts->setStretchFactor(2, 1);
    parts->setStretchFactor(3, 1);
    const int row = table->rowHeight(0);
    parts->setSizes({table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth() + 9 * row, 11 * row,
                     std::max(origin->sizeHint().height(), 12 * row), 5 * row});

    changePanel->attach(table, stateTable);
    auto *all = new QWidget;
    mainColumn = new QVBoxLayout(all);
    mainColumn->addWidget(changePanel);
    mainColumn->addWidget(status);
    mainColumn->addWidget(announcements);
    mainColumn->addWidget(parts, 1);
    setCentralWidget(all);
    // Smaller than its parts where the screen leaves it no more room beside the game.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetNoConstraint);
    makeButtons();
    momentLayout = std::make_unique<PresentationLayout>(
        PresentationLayout::Parts{buttons, status, announcements, codeTitle, code, changes, waiting, mainColumn});
    setZoom(ViewFacts::smallestZoom);

    // The keys start in the code: in the table, the first key would choose its first row.
    code->setFocus();
    eventSession.startRefreshes([this] { refresh(); });
    refresh();
}

EventWindow::~EventWindow()
{
    // An editor of a table still open would hand its value on as the window's widgets go,
    // after the session it changes: it is dropped first.
    table->reset();
    stateTable->reset();
}

// A tool bar rather than a row of buttons: at a large zoom, what does not fit goes into
// its menu at the end, and the window stays as narrow as the room beside the game.
void EventWindow::makeButtons()
{
    auto *bar = buttons = addToolBar(ViewFacts::label(ViewFacts::Label::Title));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [bar](ViewFacts::Label which) {
        QAction *action = bar->addAction(ViewFacts::label(which));
        // A tool bar's buttons take no mnemonic of their own.
        action->setShortcut(QKeySequence::mnemonic(action->text()));
        return action;
    };
    QAction *hold = holdAction = add(ViewFacts::Label::Hold);
    QAction *resume = resumeAction = add(ViewFacts::Label::Resume);
    QAction *step = add(ViewFacts::Label::Step);
    QAction *unselect = add(ViewFacts::Label::Unselect);
    bar->addSeparator();
    QAction *smaller = add(ViewFacts::Label::ZoomOut);
    zoomShown = new QLabel;
    bar->addWidget(zoomShown);
    QAction *larger = add(ViewFacts::Label::ZoomIn);
    presenting = new QAction(ViewFacts::label(ViewFacts::Label::Present), this);
    presenting->setShortcut(QKeySequence::mnemonic(presenting->text()));
    presenting->setCheckable(true);
    bar->addAction(presenting);
    bar->addSeparator();
    QAction *showOrigin = add(ViewFacts::Label::ShowOrigin);
    showOrigin->setCheckable(true);
    showOrigin->setChecked(true);
    QAction *save = add(ViewFacts::Label::Save);
    bar->addAction(changePanel->showing());

    resume->setEnabled(false);
    // The code follows the events again, and no row shows chosen.
    const auto press = [this, hold, resume](void (EventSession::*change)()) {
        (eventSession.*change)();
        hold->setEnabled(!eventSession.recorder().isHeld());
        resume->setEnabled(eventSession.recorder().isHeld());
        const QSignalBlocker quiet(table->selectionModel());
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
        refresh();
    };
    connect(hold, &QAction::triggered, this, [press] { press(&EventSession::hold); });
    connect(resume, &QAction::triggered, this, [press] { press(&EventSession::resume); });
    connect(step, &QAction::triggered, this, [press] { press(&EventSession::step); });
    connect(unselect, &QAction::triggered, table, &QTableView::clearSelection);
    connect(save, &QAction::triggered, this, &EventWindow::saveLogAs);
    connect(showOrigin, &QAction::toggled, this, [this](bool shown) { origin->setVisible(shown); });
    connect(presenting, &QAction::toggled, this, &EventWindow::setPresenting);
    // And Ctrl+Plus, Ctrl+Minus and Ctrl+0, as a browser zooms.
    smaller->setShortcuts({smaller->shortcut(), QKeySequence::ZoomOut});
    larger->setShortcuts({larger->shortcut(), QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    auto *unzoomed = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(smaller, &QAction::triggered, this, [this] { setZoom(zoomPercent - ViewFacts::zoomStep); });
    connect(larger, &QAction::triggered, this, [this] { setZoom(zoomPercent + ViewFacts::zoomStep); });
    connect(unzoomed, &QShortcut::activated, this, [this] { setZoom(ViewFacts::smallestZoom); });
    // The window's too: its keys work where the tool bar is hidden, which a right-click
    // on the window brings back.
    addActions(bar->actions());
    QAction *showButtons = bar->toggleViewAction();
    showButtons->setText(ViewFacts::label(ViewFacts::Label::ShowButtons));
    centralWidget()->setContextMenuPolicy(Qt::ActionsContextMenu);
    centralWidget()->addAction(showButtons);
}

QWidget *EventWindow::makeTable()
{
    table = new QTableView;
    bindings = changePanel->editableBindings(table);
    table->setModel(bindings);
    table->setAccessibleName(ViewFacts::regionName(ViewFacts::Region::Bindings));
    table->setAccessibleDescription(ViewFacts::regionDescription(ViewFacts::Region::Bindings));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setMinimumHeight(6 * table->rowHeight(0));
    // A row chosen shows its handler's code until the game is held, stepped or goes on.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        eventSession.select(rows.isEmpty() ? -1 : rows.first().row());
        refresh();
    });
    return table;
}

// The code a full line wide, as long lines as a handler has, and below it what the call
// changed and, while held, what waits.
QWidget *EventWindow::makeCode()
{
    auto *part = new QWidget;
    auto *column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    codeTitle = new ElidedLabel;
    codeTitle->setWordWrap(true);
    code = new CodeView;
    codeTitle->setBuddy(code);
    changes = new ElidedLabel;
    changes->setWordWrap(true);
    changes->hide();
    waiting = new ElidedLabel;
    waiting->setWordWrap(true);
    waiting->hide();
    column->addWidget(codeTitle);
    column->addWidget(code, 1);
    column->addWidget(changes);
    column->addWidget(waiting);
    return part;
}

// The drawing of the window, which can be hidden, beside the state it keeps.
QWidget *EventWindow::makeOriginAndState()
{
    origin = new QWidget;
    auto *originRow = new QHBoxLayout(origin);
    originRow->setContentsMargins(0, 0, 0, 0);
    outline = new OutlineWidget(eventSession.drawing(), eventSession.lights());
    auto *latestLit = new QLabel(ViewFacts::latestLit(outline->latestLit()));
    latestLit->setAccessibleName(QStringLiteral("Herkunft des letzten Ereignisses"));
    latestLit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(outline, &OutlineWidget::latestLitChanged, latestLit, [latestLit](const QString &name) {
        latestLit->setText(ViewFacts::latestLit(name));
    });
    auto *originColumn = new QVBoxLayout;
    originColumn->addWidget(outline);
    originColumn->addWidget(latestLit);
    originColumn->addStretch(1);
    originRow->addLayout(originColumn);

    auto *stateColumn = new QWidget;
    auto *stateLayout = new QVBoxLayout(stateColumn);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    stateTable = new QTableView;
    state = changePanel->editableState(stateTable);
    stateTable->setModel(state);
    stateTable->setAccessibleName(ViewFacts::regionName(ViewFacts::Region::State));
    stateTable->setAccessibleDescription(ViewFacts::regionDescription(ViewFacts::Region::State));
    stateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stateTable->verticalHeader()->hide();
    stateTable->horizontalHeader()->setStretchLastSection(true);
    auto *showPlaces = new QCheckBox(ViewFacts::label(ViewFacts::Label::ShowPlaces));
    // Text to read, one image a line, rather than a label, which a screen reader is told
    // anew each time its name, its text, changes: a thousand moves a second at the
    // fastest speed.
    places = new QPlainTextEdit;
    places->setReadOnly(true);
    places->setAccessibleName(QStringLiteral("Positionen der Bilder"));
    places->hide();
    connect(showPlaces, &QCheckBox::toggled, this, [this](bool shown) {
        places->setVisible(shown);
        refreshCode();
    });
    stateLayout->addWidget(stateTable, 1);
    stateLayout->addWidget(showPlaces);
    stateLayout->addWidget(places);
    fitTables();

    return followedBy(QBoxLayout::LeftToRight, origin, stateColumn);
}

QWidget *EventWindow::makeLog()
{
    dropped = new QLabel;
    dropped->hide();
    // A list that words only the lines in view, rather than a text document that lays
    // out every line it is given.
    log = new QListView;
    log->setAccessibleName(ViewFacts::regionName(ViewFacts::Region::Log));
    log->setAccessibleDescription(ViewFacts::regionDescription(ViewFacts::Region::Log));
    logLines = new EventLogModel(eventSession.recorder(), eventSession.words(), log);
    log->setModel(logLines);
    log->setUniformItemSizes(true);
    log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    logPart = followedBy(QBoxLayout::TopToBottom, dropped, log);
    return logPart;
}

void EventWindow::setZoom(int percent)
{
    zoomPercent = std::clamp(percent, ViewFacts::smallestZoom, ViewFacts::largestZoom);
    QFont zoomed = font();
    zoomed.setPointSizeF(unzoomedPoints * zoomPercent / 100);
    // The children take the window's font, those with a font of their own their zoom.
    setFont(zoomed);
    code->setZoom(zoomPercent);
    outline->setZoom(zoomPercent);
    zoomShown->setText(QStringLiteral("%1 %").arg(zoomPercent));
    fitTables();
    if (momentLayout)
        arrangeMoment();
}

int EventWindow::readableZoom() const
{
    const QScreen *screen = this->screen();
    if (!screen)
        return ViewFacts::smallestZoom;
    const qreal scale = devicePixelRatioF();
    const qreal wanted = readableCapitals(int(screen->geometry().width() * scale));
    // The least whole percent, not a step of the buttons': a band above the game holds a
    // line of the code more at 180 % than at 200 %. The capitals of the sizes a font
    // offers grow unevenly with its size; each is measured.
    QFont zoomed = code->font();
    const qreal unzoomed = zoomed.pointSizeF() * 100 / zoomPercent;
    const auto capitals = [&zoomed, unzoomed, scale](int percent) {
        zoomed.setPointSizeF(unzoomed * percent / 100);
        return QFontMetricsF(zoomed).capHeight() * scale;
    };
    int percent = std::max(ViewFacts::smallestZoom, int(wanted / capitals(100) * 100) - 5);
    while (percent < ViewFacts::largestZoom && capitals(percent) < wanted)
        ++percent;
    return percent;
}

void EventWindow::setPresenting(bool presentingNow)
{
    if (presenting->isChecked() != presentingNow)
        presenting->setChecked(presentingNow);
    for (const int part : {0, 2, 3})
        parts->widget(part)->setVisible(!presentingNow);
    if (presentingNow && zoomPercent < readableZoom())
        setZoom(readableZoom());
    arrangeMoment();
    refresh();
}

void EventWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (event->size().height() != event->oldSize().height())
        arrangeMoment();
}

void EventWindow::arrangeMoment()
{
    momentLayout->arrange(PresentationLayout::formFor(isPresenting(), height(), code->fontMetrics().lineSpacing()));
    refreshMoment();
}

bool EventWindow::isPresenting() const
{
    return presenting->isChecked();
}

// Rows as high as the zoomed letters, columns as wide.
void EventWindow::fitTables()
{
    for (QTableView *view : {table, stateTable}) {
        if (!view)
            continue;
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() * 3 / 2);
        view->resizeColumnsToContents();
    }
    // Room for a changed row's bold letters too.
    if (stateTable) {
        for (const int column : {StateTable::Name, StateTable::Value})
            stateTable->setColumnWidth(column, stateTable->columnWidth(column) * 6 / 5);
    }
}

void EventWindow::refresh()
{
    read = eventSession.refresh().end;
    // The log shows what the table shows, but not while it is hidden, when it costs the
    // game nothing.
    if (logPart->isVisibleTo(this))
        refreshLog();
    bindings->refreshed();
    refreshCode();
    const QString droppedText = eventSession.dropped();
    if (dropped->text() != droppedText) {
        dropped->setText(droppedText);
        dropped->setVisible(!droppedText.isEmpty());
    }
    const QString statusText = eventSession.status();
    if (status->text() != statusText)
        status->setText(statusText);
    holdAction->setEnabled(!eventSession.recorder().isHeld());
    resumeAction->setEnabled(eventSession.recorder().isHeld());
    outline->advance();
    announce();
}

void EventWindow::announce()
{
    const QStringList told = eventSession.takeAnnouncements();
    if (!told.isEmpty())
        announcements->setText(told.join(u' '));
}

void EventWindow::refreshCode()
{
    state->refreshed();
    if (places->isVisibleTo(this)) {
        const QString placesText = eventSession.stateTable().places().replace(QStringLiteral("), "), QStringLiteral(")\n"));
        if (places->toPlainText() != placesText)
            places->setPlainText(placesText);
    }
    if (!eventSession.takeCodeChange())
        return;
    codeTitle->setText(eventSession.codeTitle());
    code->showListing(eventSession.code(), eventSession.changedLines(), eventSession.changedLineGlosses());
    refreshMoment();
    // What the call changed in view, the first of it at least.
    for (int row = 0; row < eventSession.stateTable().rowCount(); ++row) {
        if (eventSession.stateTable().isChanged(row)) {
            stateTable->scrollTo(state->index(row, 0));
            break;
        }
    }
}

// What the call shown changed, in the words beside its lit lines, which a narrow window
// may leave out of sight, and what waits, below its code while presenting.
void EventWindow::refreshMoment()
{
    const PresentationLayout::Form form = momentLayout->form();
    const QStringList &glosses = eventSession.changedLineGlosses();
    changes->setText(QStringLiteral("Geändert: %1").arg(glosses.isEmpty() ? QStringLiteral("nichts") : glosses.join(QStringLiteral("; "))));
    QStringList waits;
    for (const int binding : eventSession.waitingBindings())
        waits.append(eventSession.words().binding(binding));
    waiting->setText(QStringLiteral("Es warten %1: %2").arg(waits.size()).arg(waits.join(QStringLiteral(", "))));
    const bool presented = form != PresentationLayout::Form::Full;
    waiting->setVisible(presented && !waits.isEmpty());
    // A ticker's last line says what waits while there is any; the next event has
    // changed nothing yet.
    changes->setVisible(presented && !glosses.isEmpty() && (form == PresentationLayout::Form::Column || waits.isEmpty()));
}

void EventWindow::refreshLog()
{
    QScrollBar *lines = log->verticalScrollBar();
    const bool following = lines->value() == lines->maximum();
    logLines->showUpTo(read);
    if (following)
        log->scrollToBottom();
}

QString EventWindow::saveLog(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(eventSession.csv()) < 0 || !file.commit())
        return file.errorString();
    return QString();
}

void EventWindow::saveLogAs()
{
    refresh();
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Protokoll speichern"),
                                                      QStringLiteral("ereignisse.csv"),
                                                      QStringLiteral("CSV-Dateien (*.csv)"));
    if (path.isEmpty())
        return;
    const QString error = saveLog(path);
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Das Protokoll ließ sich nicht speichern: %1").arg(error));
}

void EventWindow::closeEvent(QCloseEvent *event)
{
    // With the view closed the game is the game as built: what the class changed by hand
    // is taken back with the view that can take it back, as a hold ends with it.
    if (changePanel->changer().canUndo())
        changePanel->changer().undoAll();
    eventSession.close();
    QWidget::closeEvent(event);
}
