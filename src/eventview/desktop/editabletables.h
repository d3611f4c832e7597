// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "bindingmodel.h"
#include "changes/programchanger.h"
#include "statemodel.h"

#include <QStyledItemDelegate>

#include <functional>

// The tables of the events view as a person changes them by hand, the models that show
// them and more: what is typed, stepped, toggled or chosen goes to the changer, which
// takes it or refuses it; done tells what it answered.
using ChangeDone = std::function<void(const ProgramChanger::Outcome &)>;

// "Zustand": a flag is checked or not (Space toggles it), a number or a text is typed,
// a number stepped, in the value's cell of its row.
class EditableState : public StateModel
{
public:
    EditableState(const StateTable &state, ProgramChanger &changer, ChangeDone done, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    // The changer's setting the row shows, -1 for none (the images' places, together).
    int settingOf(const QModelIndex &index) const;
    bool isFlag(int setting) const;

    ProgramChanger &changer;
    ChangeDone done;
};

// "Bindungen": the handler's cell a choice of the form's handlers that may serve the
// row's event, and "(keiner)".
class EditableBindings : public BindingModel
{
public:
    EditableBindings(const EventSession &session, ProgramChanger &changer, ChangeDone done, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    bool isHandlerOfBinding(const QModelIndex &index) const;

    ProgramChanger &changer;
    ChangeDone done;
};

// The choice of handlers for a binding's handler cell.
class HandlerChoice : public QStyledItemDelegate
{
public:
    HandlerChoice(const ProgramChanger &changer, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    const ProgramChanger &changer;
};
