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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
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
    refreshed();
}

QWidget *ChangePanel::makeButtons()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    callButton = new QPushButton(QStringLiteral("&Jetzt aufrufen"));
    breakpoint = new QPushButton(QStringLiteral("Ha&ltepunkt"));
    breakpoint->setCheckable(true);
    undoButton = new QPushButton(QStringLiteral("R&ückgängig"));
    undoAllButton = new QPushButton(QStringLiteral("Alle Änderungen &zurücknehmen"));
    auto *experiments = new QPushButton(QStringLiteral("&Versuche"));
    auto *menu = new QMenu(experiments);
    for (const Experiment &experiment : Experiment::all()) {
        connect(menu->addAction(experiment.question), &QAction::triggered, this, [this, &experiment] {
            report(experiment.tryOn(changes), QStringLiteral("%1 %2 ").arg(experiment.question, experiment.watch));
        });
    }
    experiments->setMenu(menu);
    auto *save = new QPushButton(QStringLiteral("Als Layout spei&chern …"));
    auto *open = new QPushButton(QStringLiteral("Layout ö&ffnen …"));
    for (QPushButton *button : {callButton, breakpoint, undoButton, undoAllButton, experiments, save, open})
        row->addWidget(button);
    row->addStretch(1);

    connect(callButton, &QPushButton::clicked, this, [this] {
        const int binding = chosenBinding();
        if (binding >= 0)
            report(changes.call(binding));
    });
    connect(breakpoint, &QPushButton::clicked, this, [this](bool on) {
        const int binding = chosenBinding();
        if (binding >= 0)
            report(changes.setBreakpoint(binding, on));
        refreshed();
    });
    connect(undoButton, &QPushButton::clicked, this, [this] { report(changes.undo()); });
    connect(undoAllButton, &QPushButton::clicked, this, [this] { report(changes.undoAll()); });
    connect(save, &QPushButton::clicked, this, &ChangePanel::saveVariantAs);
    connect(open, &QPushButton::clicked, this, &ChangePanel::openVariantFrom);
    return buttons;
}

// Any value by name, the images' places too, which the state shows together.
QWidget *ChangePanel::makeSetter()
{
    auto *setter = new QWidget;
    auto *row = new QHBoxLayout(setter);
    row->setContentsMargins(0, 0, 0, 0);
    setting = new QComboBox;
    for (const ProgramChanger::Setting &each : changes.settings())
        setting->addItem(each.name);
    value = new QLineEdit;
    auto *settingLabel = new QLabel(QStringLiteral("E&igenschaft:"));
    settingLabel->setBuddy(setting);
    auto *valueLabel = new QLabel(QStringLiteral("&Neuer Wert:"));
    valueLabel->setBuddy(value);
    auto *set = new QPushButton(QStringLiteral("Se&tzen"));
    row->addWidget(settingLabel);
    row->addWidget(setting);
    row->addWidget(valueLabel);
    row->addWidget(value, 1);
    row->addWidget(set);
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
    const QModelIndex current = bindings->currentIndex();
    if (!current.isValid())
        report({false, QStringLiteral("Wählt zuerst eine Zeile in der Tabelle der Bindungen.")});
    return current.isValid() ? current.row() : -1;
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
    said->setText(lead + (outcome.made && byHand.size() == 1 ? QStringLiteral("Von Hand: %1").arg(byHand.first()) : outcome.words));
    refreshed();
}

QString ChangePanel::message() const
{
    return said->text();
}

void ChangePanel::refreshed()
{
    if (!bindings)
        return;
    const QModelIndex current = bindings->currentIndex();
    callButton->setEnabled(current.isValid());
    breakpoint->setEnabled(current.isValid());
    breakpoint->setChecked(current.isValid() && session.recorder().hasBreakpoint(current.row()));
    undoButton->setEnabled(changes.canUndo());
    undoAllButton->setEnabled(changes.canUndo());
    const int chosen = setting->currentIndex();
    if (chosen >= 0 && !value->hasFocus())
        value->setText(changes.valueOf(chosen));
}

QString ChangePanel::saveVariant(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(LayoutVariant::write(changes)) < 0 || !file.commit())
        return QStringLiteral("Das Layout ließ sich nicht speichern: %1").arg(file.errorString());
    const QString unkept = LayoutVariant::notKept(changes);
    const QString saved = QStringLiteral("Als Layout gespeichert: %1. Das Spiel startet damit so: zielfeld --layout %1")
                              .arg(QFileInfo(path).fileName());
    return unkept.isEmpty() ? saved : QStringLiteral("%1. %2").arg(saved, unkept);
}

QString ChangePanel::openVariant(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report({false, QStringLiteral("Das Layout %1 lässt sich nicht öffnen: %2").arg(path, file.errorString())});
        return message();
    }
    report(LayoutVariant::open(changes, file, QFileInfo(path).fileName()));
    return message();
}

void ChangePanel::saveVariantAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als Layout speichern"), QStringLiteral("variante.xml"),
                                                      QStringLiteral("Layouts (*.xml)"));
    if (!path.isEmpty())
        said->setText(saveVariant(path));
}

void ChangePanel::openVariantFrom()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Layout öffnen"), QString(),
                                                      QStringLiteral("Layouts (*.xml)"));
    if (!path.isEmpty())
        openVariant(path);
}
