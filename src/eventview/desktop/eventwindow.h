// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/eventsession.h"

#include <QWidget>

class BindingModel;
class ChangePanel;
class CodeView;
class QLabel;
class QListView;
class QPushButton;
class QTableView;
class StateModel;
class TForm;

// The events view on a desktop: a window of its own beside the game's, with a row for
// each binding of the game's layout, the code of a handler beside the state the game
// keeps, the drawing of where the latest event came from, the log, and the buttons that
// hold the game, run it one event at a time and go on.
// It reads what the game did four times a second (EventSession), and redraws only what
// changed.
class EventWindow : public QWidget
{
    Q_OBJECT

public:
    // Throws LayoutError where form was not made from a layout.
    explicit EventWindow(const TForm &form);
    ~EventWindow() override;

    EventSession &session() { return watched; }
    ChangePanel &changes() { return *changePanel; }
    // Reads what happened since the last time, as the window does four times a second,
    // and shows it, in the log too unless withLog says otherwise.
    void refresh(bool withLog = true);
    // Writes the log as CSV to path; the error's text where it could not.
    QString saveLog(const QString &path) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeButtons();
    QWidget *makeTable();
    QWidget *makeCode();
    QWidget *makeOriginAndState();
    QWidget *makeLog();
    void saveLogAs();
    void refreshCode();
    void refreshLog();

    EventSession watched;
    int paced = 0;
    // The entries read so far, which the log shows once it is refreshed.
    quint64 read = 0;
    QLabel *status = nullptr;
    // Held by a breakpoint too, not only by a press.
    QPushButton *holdButton = nullptr;
    QPushButton *resumeButton = nullptr;
    ChangePanel *changePanel = nullptr;
    QTableView *table = nullptr;
    BindingModel *bindings = nullptr;
    QLabel *codeTitle = nullptr;
    CodeView *code = nullptr;
    QTableView *stateTable = nullptr;
    StateModel *state = nullptr;
    QLabel *places = nullptr;
    QWidget *origin = nullptr;
    QLabel *dropped = nullptr;
    QListView *log = nullptr;
};
