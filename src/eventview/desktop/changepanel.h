// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "changes/programchanger.h"

#include <QWidget>

#include <functional>

class EventSession;
class BindingModel;
class StateModel;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

// What changes the running game by hand in the desktop's events view: the tables of
// bindings and state made editable, a row to set any value (the images' places among
// them), the buttons that call the chosen binding's handler, set a breakpoint on it,
// take changes back, try a ready-made experiment, keep the variant as a layout and open
// one; and a line that says what each change did, once, for the eye and the screen
// reader alike.
class ChangePanel : public QWidget
{
    Q_OBJECT

public:
    // Changes what session watches; refresh shows what a change did in the whole view.
    ChangePanel(EventSession &session, std::function<void()> refresh, QWidget *parent = nullptr);

    // The models of session's bindings and state for the views that show them (their
    // parents), editable; then the views, whose handlers' cells offer a choice.
    BindingModel *editableBindings(QObject *view);
    StateModel *editableState(QObject *view);
    void attach(QTableView *bindingsView, QTableView *stateView);

    ProgramChanger &changer() { return changes; }
    // Shows and hides the panel, which is hidden at first: the view stays as it is until
    // the class changes the program by hand.
    QAction *showing() const { return shown; }
    // What the latest change or refusal said.
    QString message() const;
    // Writes the variant to path, opens the one at path: what it answered, in words, as
    // the panel's line shows it and a screen reader is told.
    QString saveVariant(const QString &path);
    QString openVariant(const QString &path);

    // After each refresh of the view: the buttons as the chosen binding is now.
    void refreshed();

private:
    QWidget *makeButtons();
    QWidget *makeSetter();
    // Says what outcome did, after lead.
    void report(const ProgramChanger::Outcome &outcome, const QString &lead = QString());
    // Says words that tell of no change by hand, which no entry of the log tells.
    void say(const QString &words);
    // The binding of the table's current row, -1 for none; where none, says so.
    int chosenBinding();
    int currentBinding() const;
    void saveVariantAs();
    void openVariantFrom();

    // How far back the entries of a change just made are looked for.
    static constexpr quint64 recentEntries = 64;

    EventSession &session;
    ProgramChanger changes;
    QTableView *bindings = nullptr;
    std::function<void()> refresh;
    // The entries written when the latest change was told.
    quint64 seen = 0;
    QAction *callAction = nullptr;
    QAction *breakpoint = nullptr;
    QAction *undoAction = nullptr;
    QAction *undoAllAction = nullptr;
    QComboBox *setting = nullptr;
    QLineEdit *value = nullptr;
    QLabel *said = nullptr;
    QAction *shown = nullptr;
};
