// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "pagechanges.h"

#include "changes/experiments.h"
#include "changes/layoutvariant.h"
#include "changes/variantlink.h"
#include "core/eventsession.h"

#include <QBuffer>
#include <QJsonArray>

namespace {

// Serves the panel's JSON requests through a ProgramChanger on the watched session. offered() is
// the opening description; after that change() picks an action by the request's "do", and
// openLayout() takes a file's bytes. Apart from the plain question "value", each request ends in
// answer(), which joins the action's outcome with now(), so the panel gets handlers, breakpoints
// and undo state along with the words. Bindings and experiments are named by their index in the
// lists offered() sent, so those orders must stay the same.
QString kindOf(ControlState::Kind kind)
{
    switch (kind) {
    case ControlState::Kind::ImageVisible:
    case ControlState::Kind::WidgetEnabled:
    case ControlState::Kind::TimerEnabled:
        return QStringLiteral("flag");
    case ControlState::Kind::EditNumber:
        return QStringLiteral("text");
    // Any kind not named above counts as a number, and offered() then asks the changer for its
    // bounds.
    default:
        return QStringLiteral("number");
    }
}

} // namespace

PageChanges::PageChanges(EventSession &session)
    : session(session)
    , changer(session)
{
}

QJsonObject PageChanges::offered() const
{
    QJsonArray settings, handlers, experiments;
    for (int setting = 0; setting < changer.settings().size(); ++setting) {
        const QString kind = kindOf(changer.settings().at(setting).kind);
        // Bounds are asked for numbers only; a flag or text sends 0 and 0, which keeps each entry
        // at five elements.
        const auto [lowest, highest] = kind == u"number" ? changer.bounds(setting) : std::pair<int, int>{0, 0};
        settings.append(QJsonArray{changer.settings().at(setting).name, changer.allowed(setting), kind, lowest, highest});
    }
    for (int binding = 0; binding < changer.outline().bindings().size(); ++binding)
        handlers.append(QJsonArray::fromStringList(changer.handlersFor(binding)));
    for (const Experiment &experiment : Experiment::all())
        experiments.append(QJsonArray{experiment.question, experiment.watch});
    return {{QStringLiteral("settings"), settings},
            {QStringLiteral("handlers"), handlers},
            {QStringLiteral("experiments"), experiments},
            {QStringLiteral("now"), now()}};
}

QJsonObject PageChanges::change(const QJsonObject &asked)
{
    const QString what = asked.value(QStringLiteral("do")).toString();
    const QString name = asked.value(QStringLiteral("name")).toString();
    const QString value = asked.value(QStringLiteral("value")).toString();
    // A missing or non-integer binding becomes -1, which the range check refuses; with three
    // bindings, 2 passes and 3 does not.
    const int binding = asked.value(QStringLiteral("binding")).toInt(-1);
    const bool isBinding = binding >= 0 && binding < changer.outline().bindings().size();
    if (what == u"set")
        return answer(changer.set(name, value), false);
    // A question gets no "made" key, so PageView sends no update for it. An unknown name yields an
    // empty value.
    if (what == u"value") {
        const int setting = changer.settingOf(name);
        return {{QStringLiteral("value"), setting >= 0 ? changer.valueOf(setting) : QString()}};
    }
    if (what == u"bind" && isBinding)
        return answer(changer.bind(binding, value), false);
    if (what == u"call" && isBinding)
        return answer(changer.call(binding), false);
    if (what == u"halt" && isBinding)
        return answer(changer.setBreakpoint(binding, asked.value(QStringLiteral("on")).toBool()), false);
    if (what == u"undo")
        return answer(changer.undo(), false);
    if (what == u"undoAll")
        return answer(changer.undoAll(), false);
    if (what == u"try")
        return tryExperiment(asked.value(QStringLiteral("experiment")).toInt(-1));
    if (what == u"save")
        return saved();
    if (what == u"link")
        return linked();
    if (what == u"openLink")
        return answer(VariantLink::open(changer, value), false);
    // An unknown "do" ends here too, not only a binding out of range.
    return answer({false, ProgramChanger::noBindingChosen()}, false);
}

QJsonObject PageChanges::openLayout(const QString &source, const QByteArray &bytes)
{
    QBuffer file;
    // The bytes go in before opening, since QBuffer refuses setData while open.
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    return answer(LayoutVariant::open(changer, file, source), false);
}

void PageChanges::takeAllBack()
{
    if (changer.canUndo())
        changer.undoAll();
}

QJsonObject PageChanges::tryExperiment(int experiment)
{
    const QList<Experiment> &all = Experiment::all();
    // Also catches the -1 that change() passes when the request has no experiment number.
    if (experiment < 0 || experiment >= all.size())
        return answer({false, QStringLiteral("Wählt zuerst einen Versuch.")}, false);
    const Experiment &tried = all.at(experiment);
    const QString lead = QStringLiteral("%1 %2 ").arg(tried.question, tried.watch);
    // Read out before what the changes by hand did, which the log tells.
    session.tell(lead);
    // The lead was told above, so here it only goes before the words in the JSON; answer() never
    // tells it.
    return answer(tried.tryOn(changer), false, lead);
}

QJsonObject PageChanges::saved()
{
    const QString unkept = LayoutVariant::notKept(changer);
    const QString words = QStringLiteral("Als Layout gespeichert: variante.xml. Mit „Layout öffnen …“ spielt ihr diese Variante wieder.");
    // What the variant lacks first, as the desktop says it: what the class would miss.
    QJsonObject answered = answer({true, unkept.isEmpty() ? words : QStringLiteral("%1 %2").arg(unkept, words)}, true);
    answered.insert(QStringLiteral("layout"), QString::fromUtf8(LayoutVariant::write(changer)));
    return answered;
}

QJsonObject PageChanges::linked()
{
    const QString link = VariantLink::write(changer);
    const QString words = link.isEmpty()
        ? QStringLiteral("Es ist keine Änderung von Hand in Kraft: Der Link zeigt das Spiel, wie es gebaut ist.")
        : QStringLiteral("Dieser Link öffnet das Spiel mit den Änderungen von Hand, die jetzt in Kraft sind.");
    QJsonObject answered = answer({true, words}, true);
    // The link is inserted even when empty, with "made" still true, so an empty string is how the
    // panel can tell that no change is in force.
    answered.insert(QStringLiteral("link"), link);
    return answered;
}

QJsonObject PageChanges::now() const
{
    QJsonArray handlers, breakpoints;
    // Both arrays get one entry per binding, in binding order, matching the "handlers" list of
    // offered().
    for (int binding = 0; binding < changer.outline().bindings().size(); ++binding) {
        handlers.append(changer.handlerOf(binding));
        breakpoints.append(session.recorder().hasBreakpoint(binding));
    }
    return {{QStringLiteral("handlers"), handlers},
            {QStringLiteral("breakpoints"), breakpoints},
            {QStringLiteral("canUndo"), changer.canUndo()}};
}

QJsonObject PageChanges::answer(const ProgramChanger::Outcome &outcome, bool told, const QString &lead)
{
    // A refusal is told even with told false; a change made is told only with told true, and empty
    // words never.
    if (!outcome.words.isEmpty() && (told || !outcome.made))
        session.tell(outcome.words);
    // The callers have already carried out the change, so this reads the state after it.
    QJsonObject answered = now();
    // Present even when false: PageView looks only for the key, so a refusal is followed by an
    // update as well.
    answered.insert(QStringLiteral("made"), outcome.made);
    answered.insert(QStringLiteral("words"), lead + outcome.words);
    return answered;
}
