// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventwindow.h"

#include "bindingmodel.h"
#include "changepanel.h"
#include "codeview.h"
#include "eventlogmodel.h"
#include "outlinewidget.h"
#include "statemodel.h"
#include "core/statetable.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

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

} // namespace

EventWindow::EventWindow(const TForm &form)
    : watched(form)
{
    setWindowTitle(QStringLiteral("Ereignisse – Zielfeld"));
    setAttribute(Qt::WA_DeleteOnClose);
    changePanel = new ChangePanel(watched, [this] { refresh(false); });

    // Named by what it says, which is what a screen reader reads of a label.
    status = new QLabel(watched.status());
    auto *parts = new QSplitter(Qt::Vertical);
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
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeButtons());
    layout->addWidget(changePanel);
    layout->addWidget(status);
    layout->addWidget(parts, 1);

    // The log's list moves each time it grows: it grows at every other refresh, with
    // the lines of both. (At every refresh it cost the game a fifth as much again as the
    // game spends itself.)
    watched.startRefreshes([this] { refresh(++paced % 2 == 0); });
    refresh();
}

EventWindow::~EventWindow()
{
    // An editor of a table still open would hand its value on as the window's widgets go,
    // after the session it changes: it is dropped first.
    table->reset();
    stateTable->reset();
}

QWidget *EventWindow::makeButtons()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto *hold = holdButton = new QPushButton(QStringLiteral("&Anhalten"));
    auto *resume = resumeButton = new QPushButton(QStringLiteral("&Weiter"));
    auto *step = new QPushButton(QStringLiteral("&Einzelschritt"));
    auto *save = new QPushButton(QStringLiteral("Protokoll &speichern …"));
    auto *showOrigin = new QCheckBox(QStringLiteral("&Herkunft zeigen"));
    showOrigin->setChecked(true);
    for (QWidget *widget : std::initializer_list<QWidget *>{hold, resume, step, save})
        row->addWidget(widget);
    row->addStretch(1);
    row->addWidget(showOrigin);

    resume->setEnabled(false);
    // The code follows the events again, and no row shows chosen.
    const auto press = [this, hold, resume](void (EventSession::*change)()) {
        (watched.*change)();
        hold->setEnabled(!watched.recorder().isHeld());
        resume->setEnabled(watched.recorder().isHeld());
        const QSignalBlocker quiet(table->selectionModel());
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
        refresh();
    };
    connect(hold, &QPushButton::clicked, this, [press] { press(&EventSession::hold); });
    connect(resume, &QPushButton::clicked, this, [press] { press(&EventSession::resume); });
    connect(step, &QPushButton::clicked, this, [press] { press(&EventSession::step); });
    connect(save, &QPushButton::clicked, this, &EventWindow::saveLogAs);
    connect(showOrigin, &QCheckBox::toggled, this, [this](bool shown) { origin->setVisible(shown); });
    return buttons;
}

QWidget *EventWindow::makeTable()
{
    table = new QTableView;
    bindings = new BindingModel(watched, table);
    table->setModel(changePanel->editableBindings(bindings));
    table->setAccessibleName(QStringLiteral("Bindungen"));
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
        watched.select(rows.isEmpty() ? -1 : rows.first().row());
        refresh(false);
    });
    return table;
}

// The code a full line wide, as long lines as a handler has.
QWidget *EventWindow::makeCode()
{
    codeTitle = new QLabel;
    codeTitle->setWordWrap(true);
    code = new CodeView;
    codeTitle->setBuddy(code);
    return followedBy(QBoxLayout::TopToBottom, codeTitle, code);
}

// The drawing of the window, which can be hidden, beside the state it keeps.
QWidget *EventWindow::makeOriginAndState()
{
    origin = new QWidget;
    auto *originRow = new QHBoxLayout(origin);
    originRow->setContentsMargins(0, 0, 0, 0);
    auto *outline = new OutlineWidget(watched.drawing(), watched.lights());
    auto *latestLit = new QLabel(QStringLiteral("Zuletzt: %1").arg(outline->latestLit()));
    latestLit->setAccessibleName(QStringLiteral("Herkunft des letzten Ereignisses"));
    latestLit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(outline, &OutlineWidget::latestLitChanged, latestLit, [latestLit](const QString &name) {
        latestLit->setText(QStringLiteral("Zuletzt: %1").arg(name));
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
    state = new StateModel(watched.stateTable(), stateTable->font(), stateTable);
    stateTable->setModel(changePanel->editableState(state));
    stateTable->setAccessibleName(QStringLiteral("Zustand"));
    stateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stateTable->verticalHeader()->hide();
    stateTable->horizontalHeader()->setStretchLastSection(true);
    stateTable->resizeColumnsToContents();
    stateTable->resizeRowsToContents();
    // Room for a changed row's bold letters too.
    for (const int column : {StateTable::Name, StateTable::Value})
        stateTable->setColumnWidth(column, stateTable->columnWidth(column) * 6 / 5);
    auto *showPlaces = new QCheckBox(QStringLiteral("&Orte der Bilder zeigen"));
    places = new QLabel;
    places->setWordWrap(true);
    places->setTextInteractionFlags(Qt::TextSelectableByMouse);
    places->hide();
    connect(showPlaces, &QCheckBox::toggled, this, [this](bool shown) {
        places->setText(watched.stateTable().places());
        places->setVisible(shown);
    });
    stateLayout->addWidget(stateTable, 1);
    stateLayout->addWidget(showPlaces);
    stateLayout->addWidget(places);

    return followedBy(QBoxLayout::LeftToRight, origin, stateColumn);
}

QWidget *EventWindow::makeLog()
{
    dropped = new QLabel;
    dropped->hide();
    // A list that words only the lines in view, rather than a text document that lays
    // out every line it is given.
    log = new QListView;
    log->setAccessibleName(QStringLiteral("Protokoll"));
    log->setModel(new EventLogModel(watched.recorder(), watched.words(), log));
    log->setUniformItemSizes(true);
    log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return followedBy(QBoxLayout::TopToBottom, dropped, log);
}

void EventWindow::refresh(bool withLog)
{
    read = watched.refresh().end;
    if (withLog)
        refreshLog();
    bindings->refreshed();
    refreshCode();
    const QString droppedText = watched.dropped();
    if (dropped->text() != droppedText) {
        dropped->setText(droppedText);
        dropped->setVisible(!droppedText.isEmpty());
    }
    const QString statusText = watched.status();
    if (status->text() != statusText)
        status->setText(statusText);
    holdButton->setEnabled(!watched.recorder().isHeld());
    resumeButton->setEnabled(watched.recorder().isHeld());
}

void EventWindow::refreshCode()
{
    state->refreshed();
    if (places->isVisible())
        places->setText(watched.stateTable().places());
    if (!watched.takeCodeChange())
        return;
    codeTitle->setText(watched.codeTitle());
    code->show(watched.code(), watched.changedLines());
    // What the call changed in view, the first of it at least.
    for (int row = 0; row < watched.stateTable().rowCount(); ++row) {
        if (watched.stateTable().isChanged(row)) {
            stateTable->scrollTo(stateTable->model()->index(row, 0));
            break;
        }
    }
}

void EventWindow::refreshLog()
{
    QScrollBar *lines = log->verticalScrollBar();
    const bool following = lines->value() == lines->maximum();
    static_cast<EventLogModel *>(log->model())->showUpTo(read);
    if (following)
        log->scrollToBottom();
}

QString EventWindow::saveLog(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(watched.csv()) < 0 || !file.commit())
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
    watched.close();
    QWidget::closeEvent(event);
}
