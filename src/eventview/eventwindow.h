// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "eventsession.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TForm;

// The events view on a desktop: a window of its own beside the game's, with a row for
// each binding of the game's layout, the drawing of where the latest event came from,
// the log, and the buttons that hold the game, run it one event at a time and go on.
// It reads what the game did ten times a second, and redraws only what changed.
class EventWindow : public QWidget
{
    Q_OBJECT

public:
    // Throws LayoutError where the form's stored layout cannot be read again.
    explicit EventWindow(const TForm &form);

    EventSession &session() { return watched; }
    // Reads what happened since the last time, as the window does ten times a second.
    void refresh();
    // Writes the log as CSV to path; the error's text where it could not.
    QString saveLog(const QString &path) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeButtons();
    QWidget *makeTable();
    QWidget *makeOutline();
    QWidget *makeLog();
    void saveLogAs();

    EventSession watched;
    QTimer refreshes;
    QLabel *status = nullptr;
    QTableWidget *table = nullptr;
    QWidget *origin = nullptr;
    QLabel *dropped = nullptr;
    QPlainTextEdit *log = nullptr;
};
