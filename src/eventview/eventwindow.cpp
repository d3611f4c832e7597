// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventwindow.h"

#include "eventlogmodel.h"
#include "outlinewidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScrollBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>


// Shows a form's events in a window with a table of bindings, an outline and a log, above them the
// buttons that hold, resume and step the form. A timer drives refresh, which first has the session
// take in what is new and then copies only differing texts into the widgets. The log follows at a
// slower pace, up to the position the last refresh stored in read. The buttons act on the recorder
// and refresh at once, without waiting for the timer. Closing the window lets the form run on,
// stops the timer and deletes the window.
EventWindow::EventWindow(const TForm &form)
    : watched(form)
{
    setWindowTitle(QStringLiteral("Ereignisse – Zielfeld"));
    // The window deletes itself once closed, so it has to be created with new, and a plain pointer
    // to it is not to be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    // Named by what it says, which is what a screen reader reads of a label.
    status = new QLabel(watched.status());
    auto *parts = new QSplitter(Qt::Vertical);
    parts->addWidget(makeTable());
    parts->addWidget(makeOutline());
    parts->addWidget(makeLog());
    parts->setChildrenCollapsible(false);
    // The table whole where the window is high enough, then the drawing, then the log.
    parts->setStretchFactor(0, 0);
    parts->setStretchFactor(1, 0);
    parts->setStretchFactor(2, 1);
    // The height that shows the table without scrolling: header, frame above and below, and the
    // rows. A header of 24, a frame of 1 and ten rows of 22 make 24 + 2 + 220 = 246.
    int rows = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        rows += table->rowHeight(row);
    parts->setSizes({rows, origin->sizeHint().height(), 10 * table->rowHeight(0)});

    auto *layout = new QVBoxLayout(this);
    // The parts are made before the buttons, whose handlers use origin and, through refresh, the
    // table, the log and the labels.
    layout->addWidget(makeButtons());
    layout->addWidget(status);
    layout->addWidget(parts, 1);

    refreshes.setInterval(EventSession::refreshMilliseconds);
    // The log's list moves each time it grows: it grows at every other refresh, with
    // the lines of both. (At every refresh it cost the game a fifth as much again as the
    // game spends itself.)
    connect(&refreshes, &QTimer::timeout, this, [this] { refresh(++paced % 2 == 0); });
    refreshes.start();
    // Fills the window now rather than one interval later.
    refresh();
}

QWidget *EventWindow::makeButtons()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto *hold = new QPushButton(QStringLiteral("&Anhalten"));
    auto *resume = new QPushButton(QStringLiteral("&Weiter"));
    auto *step = new QPushButton(QStringLiteral("&Einzelschritt"));
    auto *save = new QPushButton(QStringLiteral("Protokoll &speichern …"));
    auto *showOrigin = new QCheckBox(QStringLiteral("&Herkunft zeigen"));
    // Checked before toggled is connected below, so this sets off no handler.
    showOrigin->setChecked(true);
    for (QWidget *widget : std::initializer_list<QWidget *>{hold, resume, step, save})
        row->addWidget(widget);
    row->addStretch(1);
    row->addWidget(showOrigin);

    resume->setEnabled(false);
    // Run after each command. It asks the recorder whether it is held instead of inferring that
    // from the button pressed, so the buttons also fit whatever a step does to the hold. The
    // buttons are captured as copied pointers, since the local variables end with makeButtons.
    const auto afterwards = [this, hold, resume] {
        hold->setEnabled(!watched.recorder().isHeld());
        resume->setEnabled(watched.recorder().isHeld());
        refresh();
    };
    connect(hold, &QPushButton::clicked, this, [this, afterwards] {
        watched.recorder().hold();
        afterwards();
    });
    connect(resume, &QPushButton::clicked, this, [this, afterwards] {
        watched.recorder().resume();
        afterwards();
    });
    connect(step, &QPushButton::clicked, this, [this, afterwards] {
        watched.recorder().step();
        afterwards();
    });
    connect(save, &QPushButton::clicked, this, &EventWindow::saveLogAs);
    // Hides the drawing together with the line beside it; the splitter gives their room to the
    // other parts.
    connect(showOrigin, &QCheckBox::toggled, this, [this](bool shown) { origin->setVisible(shown); });
    return buttons;
}

QWidget *EventWindow::makeTable()
{
    table = new QTableWidget(watched.rowCount(), EventSession::Columns);
    table->setAccessibleName(QStringLiteral("Bindungen"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < EventSession::Columns; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(EventSession::columnTitle(column)));
    // Each cell gets its item here, and row numbers stay those of the session. refresh relies on
    // both: it fetches items by row and column without testing for null.
    for (int row = 0; row < watched.rowCount(); ++row) {
        for (int column = 0; column < EventSession::Columns; ++column) {
            auto *item = new QTableWidgetItem(watched.cell(row, column));
            if (column == EventSession::Count || column == EventSession::Rate)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    // After the cells are filled, as the sizes come from their texts, and before the constructor
    // adds up the row heights. Later texts do not widen the columns.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setMinimumHeight(8 * table->rowHeight(0));
    return table;
}

QWidget *EventWindow::makeOutline()
{
    origin = new QWidget;
    auto *row = new QHBoxLayout(origin);
    row->setContentsMargins(0, 0, 0, 0);
    // The session's recorder serves as the lights. The widget keeps references to it and to the
    // outline, both of which belong to watched.
    auto *outline = new OutlineWidget(watched.outline(), watched.recorder());
    auto *latestLit = new QLabel(QStringLiteral("Zuletzt: –"));
    latestLit->setAccessibleName(QStringLiteral("Herkunft des letzten Ereignisses"));
    latestLit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(outline, &OutlineWidget::latestLitChanged, latestLit, [latestLit](const QString &name) {
        latestLit->setText(QStringLiteral("Zuletzt: %1").arg(name));
    });
    row->addWidget(outline);
    row->addWidget(latestLit, 1);
    return origin;
}

QWidget *EventWindow::makeLog()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    dropped = new QLabel;
    dropped->hide();
    // A list that words only the lines in view, rather than a text document that lays
    // out every line it is given.
    log = new QListView;
    log->setAccessibleName(QStringLiteral("Protokoll"));
    // The list is the model's parent, so the model goes when the list does.
    log->setModel(new EventLogModel(watched.recorder(), watched.words(), log));
    // Lets the view measure one line and take its height for the rest, which keeps a long log
    // cheap to lay out.
    log->setUniformItemSizes(true);
    log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(dropped);
    layout->addWidget(log, 1);
    return column;
}

void EventWindow::refresh(bool withLog)
{
    // Stored even when the log is passed over, so that its next turn shows the lines of both
    // refreshes. It also comes first because changedRows below is the result of this call.
    read = watched.refresh().end;
    if (withLog)
        refreshLog();
    for (const int row : watched.changedRows()) {
        // The other columns name the binding and stay as makeTable set them.
        for (const int column : {EventSession::Count, EventSession::Rate, EventSession::Latest}) {
            QTableWidgetItem *item = table->item(row, column);
            const QString text = watched.cell(row, column);
            if (item->text() != text)
                item->setText(text);
        }
    }
    const QString droppedText = watched.dropped();
    // Compared first, as are the cells and the status, so that an unchanged text costs no repaint.
    if (dropped->text() != droppedText) {
        dropped->setText(droppedText);
        dropped->setVisible(!droppedText.isEmpty());
    }
    const QString statusText = watched.status();
    if (status->text() != statusText)
        status->setText(statusText);
}

void EventWindow::refreshLog()
{
    QScrollBar *lines = log->verticalScrollBar();
    // Has to be read before the model grows, which raises the maximum. A list at 90 of 90 was at
    // its end and follows the new lines; one scrolled back to 40 stays where the reader left it.
    const bool following = lines->value() == lines->maximum();
    // The cast holds because makeLog gives the list an EventLogModel.
    static_cast<EventLogModel *>(log->model())->showUpTo(read);
    if (following)
        log->scrollToBottom();
}

QString EventWindow::saveLog(const QString &path) const
{
    // QSaveFile writes to a temporary file and replaces the one at path only in commit, so a
    // failure at any of the three steps leaves an existing file as it was. An empty result means
    // success.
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
    // Empty when the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The CSV text is made only now, after the dialog, so it also holds what was recorded while
    // the dialog stood open.
    const QString error = saveLog(path);
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Das Protokoll ließ sich nicht speichern: %1").arg(error));
}

void EventWindow::closeEvent(QCloseEvent *event)
{
    // What waits runs, as if the game had not been held.
    watched.recorder().resume();
    // The window is deleted some time after this handler returns, so the timer is stopped here to
    // keep it from refreshing a closed window.
    refreshes.stop();
    QWidget::closeEvent(event);
}
