// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "variantlink.h"

#include "layoutoutline.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace VariantLink {

namespace {

// A value set or a binding changed, as the link names it.
struct Part
{
    // Both indexes stay -1 until plan finds the name, and at most one is set, since a setting is
    // sought only when no binding matched.
    int setting = -1;
    int binding = -1;
    QString value;
};

// Percent-encoding turns "=" and "&" within a name or value into %3D and %26, so the bare ones can
// only be separators: an edit's text "a=b&c" is carried as "a%3Db%26c".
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
    // The part is split before it is decoded; the other way round, an encoded "=" in the name
    // would be taken for the separator.
    const QString name = decoded(given.left(equals));
    part.value = decoded(given.mid(equals + 1));
    part.binding = changer.bindingOf(name);
    // handlersFor also lists "(keiner)", so a part that unbinds an event passes the same test as
    // one that names a handler.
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
        // An event left without a handler is kept with an empty text, which open would refuse;
        // "(keiner)" is the word plan accepts.
        const QString value = change.isEvent && change.text.isEmpty() ? ProgramChanger::noHandler() : change.text;
        parts.append(QStringLiteral("%1=%2").arg(encoded(name), encoded(value)));
    }
    return parts.join(u'&');
}

ProgramChanger::Outcome open(ProgramChanger &changer, const QString &text)
{
    if (text.size() > longest)
        return {false, QStringLiteral("Link: länger als %1 Zeichen").arg(longest)};
    // An empty text still gives one empty part, as does a trailing "&"; plan refuses it for want
    // of a "=".
    const QStringList given = text.split(u'&');
    QList<ProgramChanger::VariantChange> changes;
    for (qsizetype index = 0; index < given.size(); ++index) {
        Part part;
        QString fault = plan(changer, given.at(index), part);
        const ProgramChanger::VariantChange change{part.binding >= 0, part.binding >= 0 ? part.binding : part.setting, part.value};
        // Targets are compared rather than texts, so one name encoded in two ways still counts as
        // twice. The kind is compared too, because setting 3 and binding 3 are different things.
        const bool twice = std::any_of(changes.cbegin(), changes.cend(), [&change](const ProgramChanger::VariantChange &each) {
            return each.isBinding == change.isBinding && each.target == change.target;
        });
        if (fault.isEmpty() && twice)
            fault = QStringLiteral("%1 steht zweimal im Link").arg(decoded(given.at(index).section(u'=', 0, 0)));
        if (!fault.isEmpty())
            return {false, QStringLiteral("Link, Teil %1: %2").arg(index + 1).arg(fault)};
        changes.append(change);
    }

    // Reached only when every part has passed, so a fault in the last one leaves the program as it
    // was.
    const int made = changer.makeVariant(changes);
    return {true, QStringLiteral("Link geöffnet: %1.").arg(ProgramChanger::changesByHand(made))};
}

} // namespace VariantLink
