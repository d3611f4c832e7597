// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutvariant.h"

#include "layouterror.h"
#include "layoutoutline.h"
#include "layouttree.h"
#include "tform.h"

#include <QPair>

namespace LayoutVariant {

namespace {

// What a file changes of the layout as built, once every change is known to be one a
// change by hand can make.
struct Plan
{
    QList<QPair<int, QString>> values;
    QList<QPair<int, QString>> bindings;
};

bool same(const LayoutTree::Member *first, const LayoutTree::Member *second)
{
    return first && second && first->text == second->text && first->attributes == second->attributes;
}

// The words of why member, which the file gives as given (or leaves out), cannot be
// taken in the running program; none where it can, in plan.
QString planMember(const ProgramChanger &changer, const QString &control, const QString &name,
                   const LayoutTree::Member *given, Plan &plan)
{
    const QString member = QStringLiteral("%1.%2").arg(control, name);
    const int binding = changer.bindingOf(member);
    if (binding >= 0) {
        const QString handler = given ? given->text : ProgramChanger::noHandler();
        if (!changer.handlersFor(binding).contains(handler)) {
            const QObject *form = changer.outline().controls().first().object;
            return QStringLiteral("%1: %2 hat keinen Handler %3").arg(member, form->metaObject()->className(), quoted(handler));
        }
        plan.bindings.append({binding, handler});
        return QString();
    }
    const int setting = changer.settingOf(member);
    if (setting >= 0 && given && given->attributes.isEmpty()) {
        QString refusal = changer.refusal(setting, given->text);
        if (!refusal.isEmpty())
            return refusal;
        plan.values.append({setting, given->text});
        return QString();
    }
    return QStringLiteral("%1 lässt sich im laufenden Spiel nicht ändern; mit diesem Layout startet das Spiel "
                          "so: zielfeld --layout DATEI").arg(member);
}

// Why the file's object differs from the built one more than by hand, or none.
QString planObject(const ProgramChanger &changer, const LayoutTree::Object &file, const LayoutTree::Object &built,
                   qint64 &line, Plan &plan, const LayoutTree &fileTree, const LayoutTree &builtTree, int index)
{
    line = file.line;
    if (file.kind != built.kind || file.name != built.name || file.children.size() != built.children.size())
        return QStringLiteral("hier steht im laufenden Spiel %1 (%2), nicht %3 (%4)").arg(built.name, built.kind, quoted(file.name), quoted(file.kind));
    QStringList names;
    for (const LayoutTree::Member &member : file.members)
        names.append(member.name);
    for (const LayoutTree::Member &member : built.members) {
        if (!names.contains(member.name))
            names.append(member.name);
    }
    for (const QString &name : std::as_const(names)) {
        const LayoutTree::Member *given = fileTree.member(index, name);
        if (same(given, builtTree.member(index, name)))
            continue;
        line = given ? given->line : file.line;
        QString fault = planMember(changer, file.name, name, given, plan);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

} // namespace

QByteArray write(const ProgramChanger &changer)
{
    LayoutTree tree = LayoutTree::read(changer.outline().text(), QStringLiteral("Layout"));
    const QList<ProgramChanger::Kept> kept = changer.kept();
    for (const ProgramChanger::Kept &change : kept) {
        const int object = tree.indexOf(change.control);
        if (change.isEvent && change.text.isEmpty())
            tree.remove(object, change.member);
        else
            tree.setText(object, change.member, change.text);
    }
    return tree.write();
}

QString notKept(const ProgramChanger &changer)
{
    const QStringList names = changer.unkept();
    if (names.isEmpty())
        return QString();
    return QStringLiteral("%1 gehört nicht zum Layout und bleibt, wie es beim Start des Spiels ist.").arg(names.join(QStringLiteral(", ")));
}

ProgramChanger::Outcome open(ProgramChanger &changer, QIODevice &device, const QString &source)
{
    LayoutTree file;
    try {
        file = LayoutTree::read(device, source);
    } catch (const LayoutError &error) {
        return {false, QString::fromUtf8(error.what())};
    }
    const LayoutTree built = LayoutTree::read(changer.outline().text(), source);
    Plan plan;
    for (int index = 0; index < file.objects().size(); ++index) {
        qint64 line = file.objects().at(index).line;
        QString fault = index < built.objects().size()
            ? planObject(changer, file.objects().at(index), built.objects().at(index), line, plan, file, built, index)
            : QStringLiteral("%1 gibt es im laufenden Spiel nicht").arg(quoted(file.objects().at(index).name));
        if (!fault.isEmpty())
            return {false, QStringLiteral("%1, Zeile %2: %3").arg(source).arg(line).arg(fault)};
    }
    if (file.objects().size() < built.objects().size())
        return {false, QStringLiteral("%1: %2 fehlt").arg(source, built.objects().at(file.objects().size()).name)};

    changer.undoAll();
    int made = 0;
    for (const auto &[setting, value] : std::as_const(plan.values))
        made += changer.set(setting, value).made ? 1 : 0;
    for (const auto &[binding, handler] : std::as_const(plan.bindings))
        made += changer.bind(binding, handler).made ? 1 : 0;
    return {true, QStringLiteral("%1 geöffnet: %2 Änderungen von Hand.").arg(source).arg(made)};
}

} // namespace LayoutVariant
