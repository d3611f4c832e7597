// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "changepanel.h"

#include "changes/experiments.h"
#include "changes/layoutvariant.h"
#include "core/eventsession.h"
#include "editabletables.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

ChangePanel::ChangePanel(EventSession &session, std::function<void()> refresh, QWidget *parent)
    : QWidget(parent)
    , session(session)
    , changes(session)
    , refresh(std::move(refresh))
    , seen(session.recorder().written())
{
    said = new QLabel(QStringLiteral("Von Hand ändern: Wert in „Zustand“ eintippen, Behandler in „Bindungen“ wählen."));
    said->setWordWrap(true);
    said->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Named once: what it says is told by the window's announcements, once.
    said->setAccessibleName(QStringLiteral("Antwort auf die Änderung von Hand"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeButtons());
    column->addWidget(makeSetter());
    column->addWidget(said);

    shown = new QAction(QStringLiteral("Von Han&d ändern"), this);
    shown->setShortcut(QKeySequence::mnemonic(shown->text()));
    shown->setCheckable(true);
    connect(shown, &QAction::toggled, this, &QWidget::setVisible);
    hide();
}

BindingModel *ChangePanel::editableBindings(QObject *view)
{
    return new EditableBindings(session, changes, [this](const ProgramChanger::Outcome &outcome) { report(outcome); }, view);
}

StateModel *ChangePanel::editableState(QObject *view)
{
    return new EditableState(session.stateTable(), changes, [this](const ProgramChanger::Outcome &outcome) { report(outcome); }, view);
}

void ChangePanel::attach(QTableView *bindingsView, QTableView *stateView)
{
    bindings = bindingsView;
    bindings->setItemDelegateForColumn(EventSession::Handler, new HandlerChoice(changes, bindings));
    bindings->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    stateView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    connect(bindings->selectionModel(), &QItemSelectionModel::currentChanged, this, &ChangePanel::refreshed);
    connect(bindings->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChangePanel::refreshed);
    refreshed();
}

// Tool bars, as the window's own, in rows of one or two buttons, so that each is in sight
// in a window as narrow as the room beside the game; only at a large zoom does what does
// not fit go into a row's menu at its end.
QWidget *ChangePanel::makeButtons()
{
    auto *buttons = new QWidget;
    auto *rows = new QVBoxLayout(buttons);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    QToolBar *bar = nullptr;
    const auto newRow = [rows, &bar] {
        bar = new QToolBar;
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        rows->addWidget(bar);
    };
    const auto add = [&bar](const QString &text) {
        QAction *action = bar->addAction(text);
        // A tool bar's buttons take no mnemonic of their own.
        action->setShortcut(QKeySequence::mnemonic(text));
        return action;
    };
    newRow();
    callAction = add(QStringLiteral("&Jetzt aufrufen"));
    // A call is an event of the game's, made by hand: what its handler changed stays, as
    // what any event changed does, and only changes by hand are taken back.
    callAction->setToolTip(QStringLiteral("Ruft den Behandler der gewählten Bindung einmal auf, als wäre ihr Ereignis "
                                          "eingetreten. Was er ändert, bleibt wie nach jedem Ereignis des Spiels: "
                                          "„Rückgängig“ nimmt es nicht zurück."));
    breakpoint = add(QStringLiteral("Ha&ltepunkt"));
    breakpoint->setCheckable(true);
    newRow();
    QAction *experiments = add(QStringLiteral("&Versuche"));
    QToolBar *experimentsBar = bar;
    undoAction = add(QStringLiteral("R&ückgängig"));
    newRow();
    undoAllAction = add(QStringLiteral("Alle Änderungen &zurücknehmen"));
    auto *menu = new QMenu(experimentsBar);
    for (const Experiment &experiment : Experiment::all()) {
        // The experiments live as long as the program.
        const Experiment *tried = &experiment;
        connect(menu->addAction(experiment.question), &QAction::triggered, this, [this, tried] {
            report(tried->tryOn(changes), QStringLiteral("%1 %2 ").arg(tried->question, tried->watch));
        });
    }
    experiments->setMenu(menu);
    if (auto *button = qobject_cast<QToolButton *>(experimentsBar->widgetForAction(experiments)))
        button->setPopupMode(QToolButton::InstantPopup);
    connect(experiments, &QAction::triggered, menu, [menu, experimentsBar, experiments] {
        menu->popup(experimentsBar->mapToGlobal(experimentsBar->actionGeometry(experiments).bottomLeft()));
    });
    newRow();
    QAction *save = add(QStringLiteral("Als Layout spei&chern …"));
    newRow();
    QAction *open = add(QStringLiteral("Layout ö&ffnen …"));

    connect(callAction, &QAction::triggered, this, [this] {
        const int binding = chosenBinding();
        if (binding >= 0)
            report(changes.call(binding));
    });
    connect(breakpoint, &QAction::triggered, this, [this](bool on) {
        const int binding = chosenBinding();
        if (binding >= 0)
            report(changes.setBreakpoint(binding, on));
        refreshed();
    });
    connect(undoAction, &QAction::triggered, this, [this] { report(changes.undo()); });
    connect(undoAllAction, &QAction::triggered, this, [this] { report(changes.undoAll()); });
    connect(save, &QAction::triggered, this, &ChangePanel::saveVariantAs);
    connect(open, &QAction::triggered, this, &ChangePanel::openVariantFrom);
    return buttons;
}

// Any value by name, the images' places too, which the state shows together.
QWidget *ChangePanel::makeSetter()
{
    auto *setter = new QWidget;
    auto *rows = new QGridLayout(setter);
    rows->setContentsMargins(0, 0, 0, 0);
    setting = new QComboBox;
    for (const ProgramChanger::Setting &each : changes.settings())
        setting->addItem(each.name);
    value = new QLineEdit;
    auto *settingLabel = new QLabel(QStringLiteral("E&igenschaft:"));
    settingLabel->setBuddy(setting);
    auto *valueLabel = new QLabel(QStringLiteral("&Neuer Wert:"));
    valueLabel->setBuddy(value);
    auto *set = new QPushButton(QStringLiteral("Se&tzen"));
    rows->addWidget(settingLabel, 0, 0);
    rows->addWidget(setting, 0, 1, 1, 2);
    rows->addWidget(valueLabel, 1, 0);
    rows->addWidget(value, 1, 1);
    rows->addWidget(set, 1, 2);
    rows->setColumnStretch(1, 1);
    const auto showNow = [this](int chosen) {
        if (chosen < 0)
            return;
        value->setText(changes.valueOf(chosen));
        value->setPlaceholderText(changes.allowed(chosen));
        value->setToolTip(QStringLiteral("Erlaubt: %1").arg(changes.allowed(chosen)));
    };
    connect(setting, &QComboBox::currentIndexChanged, this, showNow);
    showNow(setting->currentIndex());
    const auto setNow = [this] { report(changes.set(setting->currentIndex(), value->text())); };
    connect(set, &QPushButton::clicked, this, setNow);
    connect(value, &QLineEdit::returnPressed, this, setNow);
    return setter;
}

int ChangePanel::chosenBinding()
{
    const int row = currentBinding();
    if (row < 0)
        report({false, ProgramChanger::noBindingChosen()});
    return row;
}

// The row chosen, as a screen reader chooses one too, else the one the keys stand on.
int ChangePanel::currentBinding() const
{
    if (!bindings)
        return -1;
    const QModelIndexList chosen = bindings->selectionModel()->selectedRows();
    const QModelIndex current = chosen.isEmpty() ? bindings->currentIndex() : chosen.first();
    return current.isValid() && current.row() < changes.outline().bindings().size() ? current.row() : -1;
}

void ChangePanel::report(const ProgramChanger::Outcome &outcome, const QString &lead)
{
    refresh();
    // A change made says what it did, as the log says it; several, as the changer counts
    // them. Looked for among the latest entries: the game's own may follow.
    const EventRecorder &recorder = session.recorder();
    const quint64 end = recorder.written();
    const quint64 latest = end > recentEntries ? end - recentEntries : 0;
    QStringList byHand;
    for (quint64 index = std::max(seen, latest); index < end; ++index) {
        if (recorder.entry(index).byHand)
            byHand.append(*recorder.entry(index).byHand);
    }
    seen = end;
    const bool single = outcome.made && byHand.size() == 1;
    said->setText(lead + (single ? QStringLiteral("Von Hand: %1").arg(byHand.first()) : outcome.words));
    // The entries are told with their words by the session; what else the line says, here.
    const QString untold = (single ? lead : lead + outcome.words).trimmed();
    if (!untold.isEmpty())
        session.tell(untold);
    refreshed();
}

void ChangePanel::say(const QString &words)
{
    said->setText(words);
    session.tell(words);
}

QString ChangePanel::message() const
{
    return said->text();
}

void ChangePanel::refreshed()
{
    if (!bindings)
        return;
    const int binding = currentBinding();
    callAction->setEnabled(binding >= 0);
    breakpoint->setEnabled(binding >= 0);
    breakpoint->setChecked(binding >= 0 && session.recorder().hasBreakpoint(binding));
    undoAction->setEnabled(changes.canUndo());
    // Named, as the latest entry may be a call by hand, which is no change to take back.
    undoAction->setToolTip(changes.canUndo() ? QStringLiteral("Nimmt zurück: %1").arg(changes.latestChange())
                                             : ProgramChanger::nothingToUndo());
    undoAllAction->setEnabled(changes.canUndo());
    const int chosen = setting->currentIndex();
    if (chosen >= 0 && !value->hasFocus())
        value->setText(changes.valueOf(chosen));
}

QString ChangePanel::saveVariant(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(LayoutVariant::write(changes)) < 0 || !file.commit()) {
        say(QStringLiteral("Das Layout ließ sich nicht speichern: %1").arg(file.errorString()));
        return message();
    }
    // Told as the file is written, what of the variant it lacks first of all: that is what
    // the class would miss when the game starts from it.
    const QString unkept = LayoutVariant::notKept(changes);
    const QString saved = QStringLiteral("Als Layout gespeichert: %1. Das Spiel startet damit so: zielfeld --layout %1")
                              .arg(QFileInfo(path).fileName());
    say(unkept.isEmpty() ? saved : QStringLiteral("%1 %2.").arg(unkept, saved));
    return message();
}

QString ChangePanel::openVariant(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report({false, QStringLiteral("Das Layout %1 lässt sich nicht öffnen: %2").arg(path, file.errorString())});
        return message();
    }
    // Said whole, as one change's entry alone would not say that the file was opened.
    report({false, LayoutVariant::open(changes, file, QFileInfo(path).fileName()).words});
    return message();
}

void ChangePanel::saveVariantAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als Layout speichern"), QStringLiteral("variante.xml"),
                                                      QStringLiteral("Layouts (*.xml)"));
    if (!path.isEmpty())
        saveVariant(path);
}

void ChangePanel::openVariantFrom()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Layout öffnen"), QString(),
                                                      QStringLiteral("Layouts (*.xml)"));
    if (!path.isEmpty())
        openVariant(path);
}
