// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "variantlink.h"

#include "layoutoutline.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace VariantLink {

namespace {

// A value set or a binding changed, as the link names it.
struct Part
{
    int setting = -1;
    int binding = -1;
    QString value;
};

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// What the part "name=value" changes, or why it is none, in words.
QString plan(const ProgramChanger &changer, const QString &given, Part &part)
{
    const qsizetype equals = given.indexOf(u'=');
    if (equals < 0)
        return QStringLiteral("„%1“ ist keine Änderung der Form NAME=WERT").arg(decoded(given));
    const QString name = decoded(given.left(equals));
    part.value = decoded(given.mid(equals + 1));
    part.binding = changer.bindingOf(name);
    if (part.binding >= 0) {
        if (changer.handlersFor(part.binding).contains(part.value))
            return QString();
        const QObject *form = changer.outline().controls().first().object;
        return QStringLiteral("%1: %2 hat keinen Handler „%3“").arg(name, form->metaObject()->className(), part.value);
    }
    part.setting = changer.settingOf(name);
    if (part.setting < 0)
        return QStringLiteral("„%1“ lässt sich nicht von Hand ändern").arg(name);
    return changer.refusal(part.setting, part.value);
}

} // namespace

QString write(const ProgramChanger &changer)
{
    QStringList parts;
    const QList<ProgramChanger::Kept> kept = changer.kept(true);
    for (const ProgramChanger::Kept &change : kept) {
        const QString name = change.control.isEmpty() ? change.member : QStringLiteral("%1.%2").arg(change.control, change.member);
        const QString value = change.isEvent && change.text.isEmpty() ? ProgramChanger::noHandler() : change.text;
        parts.append(QStringLiteral("%1=%2").arg(encoded(name), encoded(value)));
    }
    return parts.join(u'&');
}

ProgramChanger::Outcome open(ProgramChanger &changer, const QString &text)
{
    if (text.size() > longest)
        return {false, QStringLiteral("Link: länger als %1 Zeichen").arg(longest)};
    const QStringList given = text.split(u'&');
    QList<Part> parts;
    QList<int> settings, bindings;
    for (qsizetype index = 0; index < given.size(); ++index) {
        Part part;
        QString fault = plan(changer, given.at(index), part);
        if (fault.isEmpty() && (settings.contains(part.setting) || bindings.contains(part.binding)))
            fault = QStringLiteral("%1 steht zweimal im Link").arg(decoded(given.at(index).section(u'=', 0, 0)));
        if (!fault.isEmpty())
            return {false, QStringLiteral("Link, Teil %1: %2").arg(index + 1).arg(fault)};
        (part.binding >= 0 ? bindings : settings).append(part.binding >= 0 ? part.binding : part.setting);
        parts.append(part);
    }

    changer.undoAll();
    int made = 0;
    for (const Part &part : std::as_const(parts))
        made += (part.binding >= 0 ? changer.bind(part.binding, part.value) : changer.setAsVariant(part.setting, part.value)).made ? 1 : 0;
    return {true, QStringLiteral("Link geöffnet: %1.").arg(ProgramChanger::changesByHand(made))};
}

} // namespace VariantLink
