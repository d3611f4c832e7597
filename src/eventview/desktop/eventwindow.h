// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/eventsession.h"
#include "presentationlayout.h"

#include <QMainWindow>

#include <memory>

class BindingModel;
class ChangePanel;
class CodeView;
class ElidedLabel;
class EventLogModel;
class OutlineWidget;
class QLabel;
class QListView;
class QPlainTextEdit;
class QAction;
class QBoxLayout;
class QSplitter;
class QTableView;
class QToolBar;
class StateModel;
class TForm;

// The events view on a desktop: a window of its own beside the game's, with a row for
// each binding of the game's layout, the code of a handler beside the state the game
// keeps, the drawing of where the latest event came from, the log, and the buttons that
// hold the game, run it one event at a time and go on. For a class, it shows the event
// of the moment alone in large type, the tables a click away; one zoom sizes all of its
// text and drawing.
// It reads what the game did four times a second (EventSession), and redraws only what
// changed.
class EventWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Throws LayoutError where form was not made from a layout.
    explicit EventWindow(const TForm &form);
    ~EventWindow() override;

    EventSession &session() { return eventSession; }
    ChangePanel &handChanges() { return *changePanel; }
    // Reads what happened since the last time, as the window does four times a second,
    // and shows it.
    void refresh();
    // Writes the log as CSV to path; the error's text where it could not.
    QString saveLog(const QString &path) const;

    // All of the view's text and drawing at percent of their size, within the zoom's
    // range (ViewFacts).
    void setZoom(int percent);
    int zoom() const { return zoomPercent; }
    // The least zoom at which the code's capitals are readable from the back row of a
    // class on the screen the window is on.
    int readableZoom() const;
    // The event of the moment alone, in large type (what fired, its code, what it
    // changed, what waits), or every table.
    void setPresenting(bool presenting);
    bool isPresenting() const;
    PresentationLayout::Form presentationForm() const { return momentLayout->form(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeButtons();
    QWidget *makeTable();
    QWidget *makeCode();
    QWidget *makeOriginAndState();
    QWidget *makeLog();
    void saveLogAs();
    void refreshCode();
    void refreshLog();
    void refreshMoment();
    void announce();
    void fitTables();
    void arrangeMoment();

    EventSession eventSession;
    int zoomPercent = 100;
    qreal unzoomedPoints = 9;
    // The entries read so far, which the log shows.
    quint64 read = 0;
    QLabel *status = nullptr;
    // Held by a breakpoint too, not only by a press.
    QAction *holdAction = nullptr;
    QAction *resumeAction = nullptr;
    ChangePanel *changePanel = nullptr;
    QLabel *announcements = nullptr;
    QAction *presenting = nullptr;
    QToolBar *buttons = nullptr;
    QBoxLayout *mainColumn = nullptr;
    std::unique_ptr<PresentationLayout> momentLayout;
    QLabel *zoomShown = nullptr;
    QSplitter *parts = nullptr;
    QTableView *table = nullptr;
    BindingModel *bindings = nullptr;
    ElidedLabel *codeTitle = nullptr;
    CodeView *code = nullptr;
    ElidedLabel *changes = nullptr;
    ElidedLabel *waiting = nullptr;
    QTableView *stateTable = nullptr;
    StateModel *state = nullptr;
    QPlainTextEdit *places = nullptr;
    QWidget *origin = nullptr;
    OutlineWidget *outline = nullptr;
    QWidget *logPart = nullptr;
    QLabel *dropped = nullptr;
    QListView *log = nullptr;
    EventLogModel *logLines = nullptr;
};
