// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutvariant.h"

#include "layouterror.h"
#include "layoutoutline.h"
#include "layouttree.h"
#include "tform.h"


namespace LayoutVariant {

namespace {

bool same(const LayoutTree::Member *first, const LayoutTree::Member *second)
{
    // A member absent on either side never counts as the same, so one that the file leaves out or
    // adds goes on to planMember.
    return first && second && first->text == second->text && first->attributes == second->attributes;
}

// What a file changes of the layout as built, found object by object, each change one a
// change by hand can make; or the place and the words of the first that is none.
class Plan
{
public:
    Plan(const ProgramChanger &changer, const LayoutTree &file, const LayoutTree &built)
        : changer(changer), file(file), built(built)
    {
    }

    // Why the file's object at index differs from the built one more than by hand, or none.
    QString planObject(int index);

    // Its values first, then its bindings.
    QList<ProgramChanger::VariantChange> values;
    // Kept apart from the values so that open can put all values before all bindings, whatever
    // order the file has them in.
    QList<ProgramChanger::VariantChange> bindings;
    // Where the fault stands.
    qint64 line = 0;

private:
    // The same for a member the file gives as given, or leaves out.
    QString planMember(const QString &control, const QString &name, const LayoutTree::Member *given);

    // References, not copies: the changer and both trees must outlive the plan.
    const ProgramChanger &changer;
    const LayoutTree &file;
    const LayoutTree &built;
};

QString Plan::planObject(int index)
{
    const LayoutTree::Object &given = file.objects().at(index);
    // Set before the first check, so that a fault in the object itself is reported at the object's
    // line.
    line = given.line;
    if (index >= built.objects().size())
        return QStringLiteral("%1 gibt es im laufenden Spiel nicht").arg(quoted(given.name));
    const LayoutTree::Object &running = built.objects().at(index);
    // Objects are paired by index alone, so kind, name and number of children have to agree before
    // their members can be compared. A control renamed or moved in the file is refused here.
    if (given.kind != running.kind || given.name != running.name || given.children.size() != running.children.size())
        return QStringLiteral("hier steht im laufenden Spiel %1 (%2), nicht %3 (%4)")
            .arg(running.name, running.kind, quoted(given.name), quoted(given.kind));
    QStringList names;
    for (const LayoutTree::Member &member : given.members)
        names.append(member.name);
    // Members that only the built layout has are added after the file's own. Without them, a
    // binding deleted from the file would go unnoticed and stay in force.
    for (const LayoutTree::Member &member : running.members) {
        if (!names.contains(member.name))
            names.append(member.name);
    }
    for (const QString &name : std::as_const(names)) {
        const LayoutTree::Member *member = file.member(index, name);
        if (same(member, built.member(index, name)))
            continue;
        // A member left out of the file has no line of its own, so its fault is reported at the
        // line of its object.
        line = member ? member->line : given.line;
        QString fault = planMember(given.name, name, member);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

QString Plan::planMember(const QString &control, const QString &name, const LayoutTree::Member *given)
{
    const QString member = QStringLiteral("%1.%2").arg(control, name);
    const int binding = changer.bindingOf(member);
    // Bindings are tried before values, because only a binding may be left out of the file: that
    // means the event has no handler. A value left out gives no text to set and ends in the
    // refusal at the bottom.
    if (binding >= 0) {
        const QString handler = given ? given->text : ProgramChanger::noHandler();
        if (!changer.handlersFor(binding).contains(handler)) {
            const QObject *form = changer.outline().controls().first().object;
            return QStringLiteral("%1: %2 hat keinen Handler %3").arg(member, form->metaObject()->className(), quoted(handler));
        }
        bindings.append({true, binding, handler});
        return QString();
    }
    const int setting = changer.settingOf(member);
    // A change by hand sets a member's text only, so a member with attributes cannot be made this
    // way.
    if (setting >= 0 && given && given->attributes.isEmpty()) {
        // The same check as for a value typed by hand, run now while nothing has been changed yet.
        QString refusal = changer.refusal(setting, given->text);
        if (!refusal.isEmpty())
            return refusal;
        values.append({false, setting, given->text});
        return QString();
    }
    return QStringLiteral("%1 lässt sich im laufenden Spiel nicht ändern; mit diesem Layout startet das Spiel "
                          "so: zielfeld --layout DATEI").arg(member);
}

} // namespace

QByteArray write(const ProgramChanger &changer)
{
    // The built layout is read afresh on each call, so the edits below touch this tree alone and
    // neither the outline nor the running form.
    LayoutTree tree = LayoutTree::read(changer.outline().text(), QStringLiteral("Layout"));
    const QList<ProgramChanger::Kept> kept = changer.kept();
    for (const ProgramChanger::Kept &change : kept) {
        const int object = tree.indexOf(change.control);
        // kept gives an unbound event as an empty text, and the layout says that by leaving the
        // member out. An empty text of a value, such as an emptied edit field, is written as it
        // is.
        if (change.isEvent && change.text.isEmpty())
            tree.remove(object, change.member);
        else
            tree.setText(object, change.member, change.text);
    }
    return tree.write();
}

QString notKept(const ProgramChanger &changer)
{
    QStringList sentences;
    const QStringList names = changer.unkept();
    if (!names.isEmpty())
        sentences.append(QStringLiteral("%1 gehört nicht zum Layout und bleibt, wie es beim Start des Spiels ist.").arg(names.join(QStringLiteral(", "))));
    // A bar's position set by hand raised its OnChange, whose handler changed more; a
    // layout read at the start sets the position and raises nothing, as it always has.
    const QList<ProgramChanger::Kept> kept = changer.kept();
    for (const ProgramChanger::Kept &change : kept) {
        const QString name = QStringLiteral("%1.%2").arg(change.control, change.member);
        // A changed binding gets -1 here and is skipped below; only values can be a bar's
        // position.
        const int setting = change.isEvent ? -1 : changer.settingOf(name);
        const int raised = changer.bindingOf(QStringLiteral("%1.OnChange").arg(change.control));
        // The sentence is due only where OnChange has a handler now; with none bound, setting the
        // position changed nothing further.
        if (setting < 0 || changer.settings().at(setting).kind != ControlState::Kind::BarPosition || raised < 0
            || changer.handlerOf(raised) == ProgramChanger::noHandler())
            continue;
        sentences.append(QStringLiteral("Mit diesem Layout gestartet steht %1 auf %2, ohne dass %3 läuft: Was %3 "
                                        "von Hand geändert hat, ist dann, wie das Layout es sagt.")
                             .arg(change.control, change.text, changer.handlerOf(raised)));
    }
    return sentences.join(u' ');
}

ProgramChanger::Outcome open(ProgramChanger &changer, QIODevice &device, const QString &source)
{
    LayoutTree file;
    try {
        file = LayoutTree::read(device, source);
    } catch (const LayoutError &error) {
        return {false, QString::fromUtf8(error.what())};
    }
    // The comparison is with the layout as built, not with the form's present state, so earlier
    // changes by hand do not count as differences.
    const LayoutTree built = LayoutTree::read(changer.outline().text(), source);
    Plan plan(changer, file, built);
    // The first fault returns before makeVariant is reached, which is what leaves the program
    // untouched by a refused file.
    for (int index = 0; index < file.objects().size(); ++index) {
        const QString fault = plan.planObject(index);
        if (!fault.isEmpty())
            return {false, QStringLiteral("%1, Zeile %2: %3").arg(source).arg(plan.line).arg(fault)};
    }
    // The loop has matched every object of the file, so the first one missing is at the index
    // equal to the file's count: with 8 objects against 10, at(8) is the ninth.
    if (file.objects().size() < built.objects().size())
        return {false, QStringLiteral("%1: %2 fehlt").arg(source, built.objects().at(file.objects().size()).name)};

    // Values go before bindings, so a bar position that raises OnChange is set before the file's
    // own handler is bound to it.
    const int made = changer.makeVariant(plan.values + plan.bindings);
    return {true, QStringLiteral("%1 geöffnet: %2.").arg(source, ProgramChanger::changesByHand(made))};
}

} // namespace LayoutVariant
