// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "programchanger.h"

#include "core/eventsession.h"
#include "eventsource.h"
#include "layouterror.h"
#include "layoutvalues.h"
#include "layoutxml.h"
#include "tcontrol.h"
#include "tform.h"
#include "tscrollbar.h"

#include <limits>

namespace {

// A variable of the unit holds what its type holds.
constexpr int highestVariable = std::numeric_limits<quint8>::max();

// These kinds are written as the texts true and false; the other kinds hold a number or, for
// EditNumber, free text. check, setValue and applyValue all branch on this.
bool isFlag(ControlState::Kind kind)
{
    return kind == ControlState::Kind::ImageVisible || kind == ControlState::Kind::WidgetEnabled
        || kind == ControlState::Kind::TimerEnabled;
}

// The property the layer gives object of that name: its class's own, or the one every
// windowed control has (TControl), which Qt's widget itself does not declare.
QMetaProperty propertyOf(const QObject *object, const QString &name)
{
    // The object's own meta-object is asked first and covers inherited properties too; TControl is
    // only the fallback. Which of the two answered decides later how the property has to be read
    // and written.
    const QByteArray key = name.toLatin1();
    const int own = object->metaObject()->indexOfProperty(key.constData());
    if (own >= 0)
        return object->metaObject()->property(own);
    const QMetaObject &common = TControl::staticMetaObject;
    return common.property(common.indexOfProperty(key.constData()));
}

bool isCommon(const QMetaProperty &property)
{
    // A property found on TControl belongs to a gadget, not to the QObject itself, so it cannot be
    // used with QMetaProperty's plain read and write.
    return property.enclosingMetaObject() == &TControl::staticMetaObject;
}

QVariant readProperty(QObject *object, const QMetaProperty &property)
{
    if (!isCommon(property))
        return property.read(object);
    // The cast is unchecked: a common property may be used only on an object that is a QWidget.
    // The wrapper lives just for this one read.
    TControl control(static_cast<QWidget *>(object));
    return property.readOnGadget(&control);
}

void writeProperty(QObject *object, const QMetaProperty &property, const QVariant &value)
{
    if (!isCommon(property)) {
        property.write(object, value);
        return;
    }
    TControl control(static_cast<QWidget *>(object));
    property.writeOnGadget(&control, value);
}

QString asText(const QVariant &value)
{
    // Flags come out as the same lower-case words that check accepts, so setValue can compare the
    // present and the new value as texts.
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

// The value as ControlState reads it, for the words of what a value set by hand changed.
qint32 watchedValue(ControlState::Kind kind, const QString &text)
{
    // The comparison turns into 1 or 0, the form a flag has among the watched values.
    if (isFlag(kind))
        return text == u"true";
    // A text that is no int becomes notANumber: "17" gives 17, while "abc" and "99999999999" both
    // give the marker.
    bool number = false;
    const int value = text.toInt(&number);
    return number ? value : ControlState::notANumber;
}

} // namespace

ProgramChanger::ProgramChanger(EventSession &session)
    : session(session)
{
    // The form is the outline's first control. It has to be known before addSettings, which asks
    // it for the unit's variables.
    const QList<LayoutOutline::Control> &controls = session.outline().controls();
    if (!controls.isEmpty())
        form = controls.first().object;
    addSettings();
}

void ProgramChanger::addSettings()
{
    const ControlState &state = session.stateReader();
    const QList<ControlState::WatchedValue> &watched = state.watchedValues();
    const auto *unit = qobject_cast<const TForm *>(form);
    const QList<TForm::Variable> variables = unit ? unit->variables() : QList<TForm::Variable>();
    // One setting is made for each watched value, in the same order; watched keeps that index so
    // that applyValue can find the value again in a ControlState::Values.
    for (int index = 0; index < watched.size(); ++index) {
        const ControlState::WatchedValue &value = watched.at(index);
        Setting setting;
        setting.kind = value.kind;
        setting.watched = index;
        if (value.kind == ControlState::Kind::Variable) {
            // variableIndex picks from the state's names and from the form's variables alike, so
            // the two lists have to be in the same order.
            setting.name = state.variableNames().at(value.variableIndex);
            // A pointer to the variable is kept after this list is gone; valueOf reads through it
            // and applyValue writes through it.
            setting.variable = variables.at(value.variableIndex).value;
        } else {
            const LayoutOutline::Control &control = session.outline().controls().at(value.control);
            setting.object = control.object;
            setting.property = propertyOf(control.object, ControlState::propertyOf(value.kind));
            // The name is put together from control and property, such as "Timer19.Interval". That
            // is the text settingOf compares and kept later splits at the dot.
            setting.name = QStringLiteral("%1.%2").arg(control.name, QString::fromLatin1(setting.property.name()));
        }
        settingList.append(setting);
    }
}

int ProgramChanger::settingOf(const QString &name) const
{
    // The match is exact, including upper and lower case; -1 means that no such value can be set
    // by hand.
    for (int index = 0; index < settingList.size(); ++index) {
        if (settingList.at(index).name == name)
            return index;
    }
    return -1;
}

QString ProgramChanger::valueOf(int setting) const
{
    // Read from the program on each call and never cached, since handlers change these values too.
    // The index is not checked, so it must come from settingOf or the settings list.
    const Setting &chosen = settingList.at(setting);
    if (chosen.variable)
        return QString::number(*chosen.variable);
    return asText(readProperty(chosen.object, chosen.property));
}

QString ProgramChanger::allowed(int setting) const
{
    const Setting &chosen = settingList.at(setting);
    // The branches follow those of check, so the range named in a refusal is the one that was
    // applied.
    if (isFlag(chosen.kind))
        return QStringLiteral("true oder false");
    if (chosen.kind == ControlState::Kind::EditNumber)
        return QStringLiteral("ein Text von höchstens %1 Zeichen").arg(LayoutXml::longestText);
    const auto [lowest, highest] = bounds(setting);
    return QStringLiteral("eine ganze Zahl von %1 bis %2").arg(lowest).arg(highest);
}

std::pair<int, int> ProgramChanger::bounds(int setting) const
{
    const Setting &chosen = settingList.at(setting);
    // The order matters: a variable has no property to ask, and a bar's limits are taken from the
    // bar as it stands now, so they can differ from one call to the next. Both ends belong to the
    // range.
    if (chosen.variable)
        return {0, highestVariable};
    // The layout takes any position, which the bar then moves to the nearest it holds,
    // as a handler's assignment would: by hand only what the bar holds, so that what is
    // set is what it shows.
    if (const auto *bar = qobject_cast<const TScrollBar *>(chosen.object))
        return {bar->minimum(), bar->maximum()};
    return integerBounds(chosen.property.name());
}

QString ProgramChanger::check(int setting, const QString &value) const
{
    const Setting &chosen = settingList.at(setting);
    // An empty text passes, and so does one that is no number; only the length is limited.
    if (chosen.kind == ControlState::Kind::EditNumber) {
        if (value.size() > LayoutXml::longestText)
            return QStringLiteral("der Text ist länger als %1 Zeichen").arg(LayoutXml::longestText);
        return QString();
    }
    // Written as the layout writes them.
    if (isFlag(chosen.kind))
        return value == u"true" || value == u"false" ? QString() : QStringLiteral("„%1“ ist kein Wahrheitswert").arg(quoted(value));
    // Parsed as 64 bits so that a number too big for an int still gets the fitting words:
    // 3000000000 is too large, not "no whole number". Beyond 64 bits the parse itself fails.
    bool number = false;
    const qlonglong given = value.trimmed().toLongLong(&number);
    if (!number)
        return QStringLiteral("„%1“ ist keine ganze Zahl").arg(quoted(value));
    const auto [lowest, highest] = bounds(setting);
    if (given < lowest)
        return QStringLiteral("%1 ist zu klein").arg(given);
    if (given > highest)
        return QStringLiteral("%1 ist zu groß").arg(given);
    return QString();
}

QString ProgramChanger::refusal(int setting, const QString &value) const
{
    // An empty result means the value may be set. LayoutVariant asks here before it changes
    // anything, and setValue asks again, so both follow one rule.
    QString fault = check(setting, value);
    if (fault.isEmpty())
        return fault;
    return QStringLiteral("%1: %2; erlaubt ist %3.").arg(settingList.at(setting).name, fault, allowed(setting));
}

ProgramChanger::Outcome ProgramChanger::set(const QString &name, const QString &value)
{
    const int setting = settingOf(name);
    if (setting < 0)
        return refuse(QStringLiteral("%1 lässt sich nicht von Hand ändern.").arg(name));
    return set(setting, value);
}

ProgramChanger::Outcome ProgramChanger::set(int setting, const QString &value)
{
    // By hand, setting what is already there is refused and leaves no entry to undo; only
    // makeVariant passes true.
    return setValue(setting, value, false);
}

int ProgramChanger::makeVariant(const QList<VariantChange> &changes)
{
    // Everything made earlier is taken back first, so that the list alone decides which changes by
    // hand are in force.
    undoAll();
    int made = 0;
    // Run in the given order. A refused change is not counted and does not stop the ones after it.
    for (const VariantChange &change : changes)
        made += (change.isBinding ? bind(change.target, change.value) : setValue(change.target, change.value, true)).made ? 1 : 0;
    return made;
}

ProgramChanger::Outcome ProgramChanger::setValue(int setting, const QString &value, bool evenIfSo)
{
    const Setting &chosen = settingList.at(setting);
    const QString fault = refusal(setting, value);
    if (!fault.isEmpty())
        return refuse(fault);
    // Numbers as the layout writes them: "+5 " is 5.
    const QString taken = chosen.kind == ControlState::Kind::EditNumber || isFlag(chosen.kind)
        ? value : QString::number(value.trimmed().toLongLong());
    // The present value is kept as the change's before, which is what undo puts back.
    const QString now = valueOf(setting);
    // With evenIfSo, a value that is already so is still entered among the changes. Otherwise a
    // value the game itself had brought there would be missing when the variant is written.
    if (taken == now && !evenIfSo)
        return refuse(QStringLiteral("%1 ist schon %2.").arg(chosen.name, now));
    const Change change{Kind::Value, setting, now, taken};
    make(change, QString(), true);
    return {true, wordsOf(change)};
}

int ProgramChanger::bindingOf(const QString &name) const
{
    // The index found here serves for the outline's bindings and for the recorder alike.
    const QList<LayoutOutline::Binding> &bindings = session.outline().bindings();
    for (int index = 0; index < bindings.size(); ++index) {
        if (bindingName(index) == name)
            return index;
    }
    return -1;
}

QString ProgramChanger::bindingName(int binding) const
{
    const LayoutOutline::Binding &bound = session.outline().bindings().at(binding);
    return QStringLiteral("%1.%2").arg(session.outline().controls().at(bound.control).name, bound.event);
}

QString ProgramChanger::handlerOf(int binding) const
{
    // bind and LayoutVariant compare this text with noHandler(), so the words for an unbound event
    // have to be that same text.
    return session.words().handlerName(session.recorder().handlerOf(binding));
}

QStringList ProgramChanger::handlersFor(int binding) const
{
    // Every handler of the form takes the sender alone, as every event passes it; an
    // event whose signal passed more would be served by those that take the same.
    const LayoutOutline::Binding &bound = session.outline().bindings().at(binding);
    const QMetaMethod event = session.outline().controls().at(bound.control).object->metaObject()->method(bound.eventIndex);
    QStringList names;
    const QMetaObject *meta = form ? form->metaObject() : nullptr;
    // Counting starts behind TForm's own methods, inherited ones included, so only those the
    // program's form adds are offered. Without a form the loop does not run.
    for (int index = meta ? TForm::staticMetaObject.methodCount() : 0; meta && index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public
            && method.parameterTypes() == event.parameterTypes())
            names.append(QString::fromLatin1(method.name()));
    }
    // Added even when no slot fits, so that unbinding passes the same check in bind as any other
    // choice.
    names.append(noHandler());
    return names;
}

QMetaMethod ProgramChanger::handlerMethod(const QString &handler) const
{
    // The lookup needs the whole signature in Qt's normalized form, for instance
    // "Image5Click(QObject*)". noHandler() matches no slot and gives an invalid method, which
    // applyBinding takes as the sign to unbind.
    const QByteArray signature = handler.toLatin1() + "(QObject*)";
    const int index = form ? form->metaObject()->indexOfSlot(signature.constData()) : -1;
    return index >= 0 ? form->metaObject()->method(index) : QMetaMethod();
}

ProgramChanger::Outcome ProgramChanger::bind(int binding, const QString &handler)
{
    // Checked before the change is entered, because applyBinding treats an unknown handler like
    // none and would unbind the event.
    if (!handlersFor(binding).contains(handler))
        return refuse(QStringLiteral("%1: %2 hat keinen Behandler %3, der dieses Ereignis bedienen kann.")
                          .arg(bindingName(binding), form->metaObject()->className(), handler));
    const QString now = handlerOf(binding);
    if (now == handler)
        return refuse(QStringLiteral("%1 ist schon an %2 gebunden.").arg(bindingName(binding), handler));
    const Change change{Kind::Binding, binding, now, handler};
    make(change, QString(), true);
    return {true, wordsOf(change)};
}

ProgramChanger::Outcome ProgramChanger::call(int binding)
{
    // A negative index stands for no handler, and then there is nothing to run.
    if (session.recorder().handlerOf(binding) < 0)
        return refuse(QStringLiteral("An %1 ist kein Behandler gebunden.").arg(bindingName(binding)));
    EventRecorder &recorder = session.recorder();
    const QString handler = session.words().handlerName(recorder.handlerOf(binding));
    const QString name = bindingName(binding);
    // The names are copied into the closure, so they stay those of the moment of the call. Nothing
    // is added to undoList: undo does not take back what a handler called by hand has done.
    recorder.betweenEvents([this, &recorder, binding, handler, name] {
        recorder.runByHand(binding, [this, handler, name](const Effect &effect) {
            return QStringLiteral("%1 aufgerufen wie von %2: %3").arg(handler, name, session.words().effect(effect));
        });
    });
    return {true, QStringLiteral("%1 aufgerufen").arg(handler)};
}

ProgramChanger::Outcome ProgramChanger::setBreakpoint(int binding, bool on)
{
    // Asking for the state it already has is refused, so each entry in the undo list stands for a
    // real switch.
    if (session.recorder().hasBreakpoint(binding) == on)
        return refuse(QStringLiteral("%1 hat %2 Haltepunkt.").arg(bindingName(binding), on ? QStringLiteral("schon einen") : QStringLiteral("keinen")));
    // The two states are stored as texts, so a breakpoint fits the same Change as a value and undo
    // can swap before and after.
    const QString before = on ? QStringLiteral("false") : QStringLiteral("true");
    const QString after = on ? QStringLiteral("true") : QStringLiteral("false");
    const Change change{Kind::Breakpoint, binding, before, after};
    make(change, QString(), true);
    return {true, wordsOf(change)};
}

QString ProgramChanger::wordsOf(const Change &change) const
{
    switch (change.kind) {
    case Kind::Value:
        return QStringLiteral("%1 = %2").arg(settingList.at(change.target).name, change.after);
    case Kind::Binding:
        return QStringLiteral("%1 → %2").arg(bindingName(change.target), change.after);
    case Kind::Breakpoint:
        // A breakpoint leaves the switch for the return at the end.
        break;
    }
    return QStringLiteral("Haltepunkt an %1 %2").arg(bindingName(change.target),
                                                     change.after == u"true" ? QStringLiteral("gesetzt") : QStringLiteral("entfernt"));
}

QString ProgramChanger::latestChange() const
{
    return undoList.isEmpty() ? QString() : wordsOf(undoList.last());
}

ProgramChanger::Outcome ProgramChanger::undo()
{
    if (undoList.isEmpty())
        return refuse(nothingToUndo());
    const Change latest = undoList.takeLast();
    // The same change is made again with before and after swapped: HitCount set from 3 to 17 is
    // undone as 17 to 3. It is not kept, or undoAll would find a new entry each time and never
    // finish.
    make({latest.kind, latest.target, latest.after, latest.before}, QStringLiteral("Rückgängig: "), false);
    return {true, QStringLiteral("Zurückgenommen.")};
}

ProgramChanger::Outcome ProgramChanger::undoAll()
{
    // With nothing to take back, undo supplies the refusal.
    if (undoList.isEmpty())
        return undo();
    // Counted first, since the loop empties the list. The latest change goes first, so each one
    // restores the value that stood before it.
    const qsizetype count = undoList.size();
    while (!undoList.isEmpty())
        undo();
    return {true, QStringLiteral("%1 zurückgenommen.").arg(changesByHand(count))};
}

QString ProgramChanger::changesByHand(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 Änderung von Hand") : QStringLiteral("%1 Änderungen von Hand").arg(count);
}

QList<ProgramChanger::Kept> ProgramChanger::kept(bool withVariables) const
{
    QList<Kept> list;
    // Several changes of one member become one entry, at the place of the first and with the text
    // of the last: Interval set to 50 and then to 100 is kept once, as 100.
    const auto keep = [&list](const Kept &change) {
        for (Kept &earlier : list) {
            if (earlier.control == change.control && earlier.member == change.member) {
                earlier.text = change.text;
                return;
            }
        }
        list.append(change);
    };
    // Breakpoints match none of the branches and so are left out.
    for (const Change &change : undoList) {
        if (change.kind == Kind::Value && settingList.at(change.target).variable) {
            if (withVariables)
                keep({QString(), settingList.at(change.target).name, change.after, false});
        } else if (change.kind == Kind::Value) {
            // Split at the first dot: "Timer19.Interval" gives the control Timer19 and the member
            // Interval. A variable has no control and is kept with an empty one.
            const QString &name = settingList.at(change.target).name;
            keep({name.section(u'.', 0, 0), name.section(u'.', 1), change.after, false});
        } else if (change.kind == Kind::Binding) {
            // No handler is given as an empty text with the event flag set, which tells it apart
            // from a value that is an empty text.
            const QString name = bindingName(change.target);
            keep({name.section(u'.', 0, 0), name.section(u'.', 1), change.after == noHandler() ? QString() : change.after, true});
        }
    }
    return list;
}

QStringList ProgramChanger::unkept() const
{
    QStringList names;
    for (const Change &change : undoList) {
        // A variable set more than once is named once.
        if (change.kind == Kind::Value && settingList.at(change.target).variable && !names.contains(settingList.at(change.target).name))
            names.append(settingList.at(change.target).name);
    }
    return names;
}

const LayoutOutline &ProgramChanger::outline() const
{
    return session.outline();
}

void ProgramChanger::make(const Change &change, const QString &prefix, bool keep)
{
    // The change is entered at once, while applying it is left to the recorder's betweenEvents.
    // The closure holds copies of change and prefix, so it does not depend on the caller's
    // variables.
    if (keep)
        undoList.append(change);
    session.recorder().betweenEvents([this, change, prefix] { apply(change, prefix); });
}

void ProgramChanger::apply(const Change &change, const QString &prefix)
{
    // Only after is applied; before serves undo alone, so doing and undoing take the same path.
    switch (change.kind) {
    case Kind::Value:
        applyValue(settingList.at(change.target), change.after, prefix);
        break;
    case Kind::Binding:
        applyBinding(change.target, change.after, prefix);
        break;
    case Kind::Breakpoint:
        applyBreakpoint(change.target, change.after == u"true", prefix);
        break;
    }
}

void ProgramChanger::applyValue(const Setting &setting, const QString &value, const QString &prefix)
{
    // The entry comes first, with what the assignment changes: a setter that raises the
    // control's own event (the bar's Position raises OnChange) runs its handler inside,
    // which is an event after this one.
    const ControlState &state = session.stateReader();
    ControlState::Values before{};
    state.read(before);
    // The effect is worked out in advance: a copy of the present values with just this one
    // replaced is compared with the original. What a handler changes as a result is therefore not
    // part of this entry.
    ControlState::Values after = before;
    after[setting.watched] = watchedValue(setting.kind, value);
    Effect effect;
    state.compare(before, after, effect);
    // A variable's words are put together here from its name and two numbers, such as "HitCount 3
    // → 17".
    const QString words = setting.variable
        ? QStringLiteral("%1 %2 → %3").arg(setting.name).arg(before[setting.watched]).arg(after[setting.watched])
        : session.words().effect(effect);
    session.recorder().recordByHand(-1, effect, QStringLiteral("%1%2 = %3: %4").arg(prefix, setting.name, value, words));
    // The cast loses nothing, because bounds has limited a variable to what a quint8 holds. Each
    // other kind is written in its own type: bool, text or int.
    if (setting.variable)
        *setting.variable = quint8(value.toInt());
    else if (isFlag(setting.kind))
        writeProperty(setting.object, setting.property, value == u"true");
    else if (setting.kind == ControlState::Kind::EditNumber)
        writeProperty(setting.object, setting.property, value);
    else
        writeProperty(setting.object, setting.property, value.toInt());
}

void ProgramChanger::applyBinding(int binding, const QString &handler, const QString &prefix)
{
    const LayoutOutline::Binding &bound = session.outline().bindings().at(binding);
    QObject *control = session.outline().controls().at(bound.control).object;
    auto *source = dynamic_cast<EventSource *>(control);
    EventRecorder &recorder = session.recorder();
    // Read before the binding changes; the entry at the end names the earlier handler.
    const QString before = session.words().handlerName(recorder.handlerOf(binding));
    const QMetaMethod method = handlerMethod(handler);
    if (method.isValid())
        source->bindEvent(control->metaObject()->method(bound.eventIndex), form, method);
    else
        source->unbindEvent(bound.eventIndex);
    // The recorder is told the new index, or -1 for none. handlerOf and call ask the recorder, so
    // without this they would go on naming the old handler.
    recorder.rebound(binding, method.isValid() ? method.methodIndex() : -1);
    recorder.recordByHand(binding, Effect(), QStringLiteral("%1%2 an %3 gebunden (vorher %4)").arg(prefix, bindingName(binding), handler, before));
}

void ProgramChanger::applyBreakpoint(int binding, bool on, const QString &prefix)
{
    // The entry carries an empty Effect, since a breakpoint changes no value of the program.
    session.recorder().setBreakpoint(binding, on);
    session.recorder().recordByHand(binding, Effect(), QStringLiteral("%1Haltepunkt an %2 %3").arg(prefix, bindingName(binding),
                                                                                                   on ? QStringLiteral("gesetzt") : QStringLiteral("entfernt")));
}
