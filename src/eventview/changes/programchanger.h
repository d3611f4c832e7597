// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/controlstate.h"

#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QString>
#include <QStringList>

#include <utility>

class EventSession;
class LayoutOutline;

// Changes the running program by hand, for whoever tries what follows: a value of the
// state its handlers keep, the handler an event is bound to, a handler called as if its
// event had fired, a breakpoint that holds the program before a handler runs. Each
// change goes through the door the program's own changes use: made between two events,
// by the same setter a handler's assignment calls, written as an event of its own ("von
// Hand"), and kept so that it can be taken back, latest first. A handler called by hand
// is an event of the program's, whose effects stay as any event's do. It knows no
// widget: a face calls it with names and texts and shows the German words it answers.
class ProgramChanger
{
public:
    // What a change answers: whether it was made, and its words, or why not.
    struct Outcome
    {
        bool made = false;
        QString words;
    };

    // A value that can be set: each of the state's, the images' Left and Top among them.
    struct Setting
    {
        // "Timer1.Enabled", "Image7.Left", "HitCount".
        QString name;
        ControlState::Kind kind = ControlState::Kind::Variable;
        // An index into ControlState's watched values.
        int watched = -1;
        QObject *object = nullptr;
        QMetaProperty property;
        quint8 *variable = nullptr;
    };

    // A change made by hand that is still in force, as a layout would keep it.
    struct Kept
    {
        QString control;
        // A property's name, or an event's.
        QString member;
        // The value as the layout writes it; for an event, the handler, or none.
        QString text;
        bool isEvent = false;
    };

    // Changes what session watches; session must outlive it.
    explicit ProgramChanger(EventSession &session);

    const QList<Setting> &settings() const { return settingList; }
    // The index of the setting named so, -1 for none.
    int settingOf(const QString &name) const;
    // Its value now, as it is typed: "true", "500", the edit's text.
    QString valueOf(int setting) const;
    // "true oder false", "von 1 bis 1000", "ein Text von höchstens 1024 Zeichen".
    QString allowed(int setting) const;
    // The lowest and the highest value of a setting that is a number: what the layout
    // reader takes for the property, what its type holds for a variable.
    std::pair<int, int> bounds(int setting) const;
    // Why setting does not take value, in words, or none where it does.
    QString refusal(int setting, const QString &value) const;
    Outcome set(const QString &name, const QString &value);
    Outcome set(int setting, const QString &value);
    // A change a variant makes: a value (a setting's index) or a binding, and what to.
    struct VariantChange
    {
        bool isBinding = false;
        int target = -1;
        QString value;
    };
    // Takes back every change by hand and makes those of a variant, in their order: each
    // value a change by hand in force even where it is so already (the game's own events
    // made it so), so that it is counted, kept and saved again with the variant's others.
    // The count of changes made.
    int makeVariant(const QList<VariantChange> &changes);

    // The index of the binding "Image7.OnClick", -1 for none.
    int bindingOf(const QString &name) const;
    // The handler bound to binding now, "(keiner)" for none.
    QString handlerOf(int binding) const;
    // The form's handlers that may serve binding's event, and "(keiner)" last.
    QStringList handlersFor(int binding) const;
    Outcome bind(int binding, const QString &handler);
    // Runs binding's handler once, as if its event had fired.
    Outcome call(int binding);
    Outcome setBreakpoint(int binding, bool on);

    bool canUndo() const { return !undoList.isEmpty(); }
    // What undo takes back, in the words its change answered when made ("Timer1.Interval
    // = 50"); none where nothing is to be. A call by hand is none of it: its handler's
    // effects are an event's, which stay.
    QString latestChange() const;
    // Takes back the latest change by hand still in force.
    Outcome undo();
    // Takes back every change by hand, latest first; the words of the last.
    Outcome undoAll();
    // The values and bindings changed by hand and not taken back, each once, with the
    // value a change by hand gave it last; what is no part of a layout (a variable of the
    // unit, a breakpoint) is not among them, the unit's variables only where asked for,
    // each under no control.
    QList<Kept> kept(bool withVariables = false) const;
    // The values changed by hand and not taken back that no layout keeps (a variable).
    QStringList unkept() const;

    const LayoutOutline &outline() const;

    static QString noHandler() { return QStringLiteral("(keiner)"); }
    // "1 Änderung von Hand", "3 Änderungen von Hand".
    static QString changesByHand(qsizetype count);
    // What undo answers where there is nothing to take back.
    // What a change of a binding answers where none is chosen.
    static QString noBindingChosen() { return QStringLiteral("Wählt zuerst eine Zeile mit einem Ereignisbehandler in der Tabelle der Bindungen."); }
    static QString nothingToUndo() { return QStringLiteral("Es gibt keine Änderung von Hand, die sich zurücknehmen ließe."); }

private:
    enum class Kind { Value, Binding, Breakpoint };

    // A change made, and what it changed from.
    struct Change
    {
        Kind kind = Kind::Value;
        int target = -1;
        QString before;
        QString after;
    };

    void addSettings();
    Outcome refuse(const QString &words) const { return {false, words}; }
    QString wordsOf(const Change &change) const;
    // The value as the setting takes it, or the layout reader's words of why not.
    QString check(int setting, const QString &value) const;
    Outcome setValue(int setting, const QString &value, bool evenIfSo);
    // Makes change between two events, and keeps it where it is to be taken back.
    void make(const Change &change, const QString &prefix, bool keep);
    void apply(const Change &change, const QString &prefix);
    void applyValue(const Setting &setting, const QString &value, const QString &prefix);
    void applyBinding(int binding, const QString &handler, const QString &prefix);
    void applyBreakpoint(int binding, bool on, const QString &prefix);
    QString bindingName(int binding) const;
    QMetaMethod handlerMethod(const QString &handler) const;

    EventSession &session;
    QObject *form = nullptr;
    QList<Setting> settingList;
    QList<Change> undoList;
};
