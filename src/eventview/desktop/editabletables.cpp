// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "editabletables.h"

#include "core/eventsession.h"
#include "core/statetable.h"

#include <QComboBox>

#include <algorithm>

#include <utility>

// The changer is held by reference, so it must outlive this model; done is kept by value and
// called on each attempted change.
EditableState::EditableState(const StateTable &state, ProgramChanger &changer, ChangeDone done, QObject *parent)
    : StateModel(state, parent)
    , changer(changer)
    , done(std::move(done))
{
}

// The setting is looked up by the name in the row's Name cell, not by row number. An index outside
// the Value column gives -1, on which flags and data fall back to the base and setData refuses.
int EditableState::settingOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() != StateTable::Value)
        return -1;
    return changer.settingOf(table.cell(index.row(), StateTable::Name));
}

// Needs a valid setting: at() does not accept -1, so callers test for that first.
bool EditableState::isFlag(int setting) const
{
    const ControlState::Kind kind = changer.settings().at(setting).kind;
    return kind == ControlState::Kind::ImageVisible || kind == ControlState::Kind::WidgetEnabled
        || kind == ControlState::Kind::TimerEnabled;
}

Qt::ItemFlags EditableState::flags(const QModelIndex &index) const
{
    const int setting = settingOf(index);
    if (setting < 0)
        return QAbstractTableModel::flags(index);
    // A flag is checkable but not editable, so its changes arrive in setData as
    // Qt::CheckStateRole; other settings arrive as Qt::EditRole.
    return QAbstractTableModel::flags(index) | (isFlag(setting) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant EditableState::data(const QModelIndex &index, int role) const
{
    const int setting = settingOf(index);
    if (setting >= 0 && role == Qt::CheckStateRole && isFlag(setting))
        return changer.valueOf(setting) == u"true" ? Qt::Checked : Qt::Unchecked;
    // A number as a number, which its editor steps.
    if (setting >= 0 && role == Qt::EditRole && !isFlag(setting)) {
        const QString value = changer.valueOf(setting);
        // The type of the variant picks the editor in a default Qt delegate: a string opens a line
        // edit, an int a spin box.
        return changer.settings().at(setting).kind == ControlState::Kind::EditNumber ? QVariant(value) : QVariant(value.toInt());
    }
    return StateModel::data(index, role);
}

bool EditableState::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int setting = settingOf(index);
    if (setting < 0 || (role != Qt::EditRole && role != Qt::CheckStateRole))
        return false;
    QString text = value.toString();
    // The changer takes values as text, so the check state becomes the same words that data
    // compares with: Qt::Checked is "true", any other state "false".
    if (role == Qt::CheckStateRole)
        text = value.value<Qt::CheckState>() == Qt::Checked ? QStringLiteral("true") : QStringLiteral("false");
    const ProgramChanger::Outcome outcome = changer.set(setting, text);
    // Told of a refusal too, which the view itself sees only as false.
    done(outcome);
    return outcome.made;
}

EditableBindings::EditableBindings(const EventSession &session, ProgramChanger &changer, ChangeDone done, QObject *parent)
    : BindingModel(session, parent)
    , changer(changer)
    , done(std::move(done))
{
}

// The table's rows of bindings come first; a row after them (a button that closes the
// window) has no binding to change.
bool EditableBindings::isHandlerOfBinding(const QModelIndex &index) const
{
    // The row is used directly as the binding's number in handlerOf and bind. With 5 bindings,
    // rows 0 to 4 pass and row 5 stays read-only.
    return index.isValid() && index.column() == EventSession::Handler && index.row() < changer.outline().bindings().size();
}

Qt::ItemFlags EditableBindings::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return isHandlerOfBinding(index) ? flags | Qt::ItemIsEditable : flags;
}

QVariant EditableBindings::data(const QModelIndex &index, int role) const
{
    // HandlerChoice reads this role to find the current handler in its list and to tell whether
    // the choice differs.
    if (role == Qt::EditRole && isHandlerOfBinding(index))
        return changer.handlerOf(index.row());
    return BindingModel::data(index, role);
}

bool EditableBindings::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !isHandlerOfBinding(index))
        return false;
    const ProgramChanger::Outcome outcome = changer.bind(index.row(), value.toString());
    done(outcome);
    return outcome.made;
}

HandlerChoice::HandlerChoice(const ProgramChanger &changer, QObject *parent)
    : QStyledItemDelegate(parent)
    , changer(changer)
{
}

QWidget *HandlerChoice::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *choice = new QComboBox(parent);
    choice->addItems(changer.handlersFor(index.row()));
    choice->setAccessibleName(QStringLiteral("Behandler für %1").arg(index.siblingAtColumn(EventSession::Source).data().toString()));
    return choice;
}

void HandlerChoice::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *choice = static_cast<QComboBox *>(editor);
    // findText gives -1 for a handler not in the list; the first entry is then selected instead of
    // none.
    choice->setCurrentIndex(std::max(0, choice->findText(index.data(Qt::EditRole).toString())));
}

void HandlerChoice::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString chosen = static_cast<QComboBox *>(editor)->currentText();
    // An editor can be committed without a new choice; the comparison keeps that from reaching
    // bind and being told as a change.
    if (chosen != index.data(Qt::EditRole).toString())
        model->setData(index, chosen, Qt::EditRole);
}
