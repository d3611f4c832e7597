// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventwords.h"

#include "controlstate.h"
#include "layoutoutline.h"
#include "timage.h"
#include "tstatictext.h"

#include <QLocale>
#include <QMetaMethod>
#include <QMetaObject>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

const QLocale &german()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

// The plural of the names the game's images are numbered by; any other is counted as
// "18 × Name".
QString plural(const QString &stem, int count)
{
    static const std::map<QString, QString> plurals{{QStringLiteral("Huhn"), QStringLiteral("Hühner")}};
    const auto found = plurals.find(stem);
    if (found != plurals.end())
        return QStringLiteral("%1 %2").arg(count).arg(found->second);
    return QStringLiteral("%1 × %2").arg(count).arg(stem);
}

// "Huhn 7" is one of the images called "Huhn".
QString stemOf(const QString &name)
{
    static const QRegularExpression numbered(QStringLiteral("^(.*\\S)\\s+\\d+$"));
    const QRegularExpressionMatch match = numbered.match(name);
    return match.hasMatch() ? match.captured(1) : name;
}

QString csvField(QString text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

EventWords::EventWords(const LayoutOutline &outline, const ControlState &state)
    : outline(outline)
    , state(state)
{
    const QList<LayoutOutline::Control> &controls = outline.controls();
    if (!controls.isEmpty())
        form = controls.first().object->metaObject();
    for (const LayoutOutline::Control &control : controls) {
        QString name = control.name;
        if (const auto *image = qobject_cast<const TImage *>(control.object); image && !image->accessibleName().isEmpty())
            name = image->accessibleName();
        names.append(name);
    }
    // A label's text names the control it labels, without its accelerator's mark.
    for (const LayoutOutline::Control &control : controls) {
        const auto *label = qobject_cast<const TStaticText *>(control.object);
        if (!label || !label->buddy())
            continue;
        const auto labelled = std::find_if(controls.cbegin(), controls.cend(), [label](const LayoutOutline::Control &other) {
            return other.object == label->buddy();
        });
        if (labelled != controls.cend())
            names[int(labelled - controls.cbegin())] = QString(label->text()).remove(u'&');
    }
}

QString EventWords::nameOf(int control) const
{
    return names.at(control);
}

QString EventWords::effect(const Effect &effect) const
{
    if (effect.isEmpty())
        return QStringLiteral("keine Änderung");
    QList<Phrase> phrases;
    addImages(phrases, effect.hidden, QStringLiteral("versteckt"));
    addImages(phrases, effect.shown, QStringLiteral("sichtbar"));
    addImages(phrases, effect.moved, QStringLiteral("versetzt"));
    for (int index = 0; index < effect.changeCount; ++index) {
        const Effect::Change &changed = effect.changes[index];
        // A variable follows what the player sees (HitCount the number in its box), which
        // says it already.
        if (state.watched().at(changed.watched).kind != ControlState::Kind::Variable)
            phrases.append({state.watched().at(changed.watched).control, change(changed)});
    }
    // In the order of the layout, as the window shows the controls.
    std::stable_sort(phrases.begin(), phrases.end(), [](const Phrase &first, const Phrase &second) {
        return first.control < second.control;
    });
    QStringList texts;
    for (const Phrase &phrase : std::as_const(phrases))
        texts.append(phrase.text);
    if (effect.changesLost)
        texts.append(QStringLiteral("%1 weitere Änderungen").arg(effect.changesLost));
    return texts.isEmpty() ? QStringLiteral("keine Änderung") : texts.join(QStringLiteral(", "));
}

// One phrase for each kind of image, in the place of its first: "Huhn 7 versteckt",
// "18 Hühner versetzt".
void EventWords::addImages(QList<Phrase> &phrases, quint64 images, const QString &what) const
{
    QList<QString> stems;
    QList<Phrase> groups;
    QList<int> counts;
    for (int image = 0; images; ++image, images >>= 1) {
        if (!(images & 1))
            continue;
        const int control = state.imageControl(image);
        const QString stem = stemOf(nameOf(control));
        const qsizetype group = stems.indexOf(stem);
        if (group < 0) {
            stems.append(stem);
            groups.append({control, nameOf(control)});
            counts.append(1);
        } else {
            ++counts[group];
        }
    }
    for (qsizetype group = 0; group < groups.size(); ++group) {
        const QString subject = counts[group] == 1 ? groups[group].text : plural(stems[group], counts[group]);
        phrases.append({groups[group].control, subject + u' ' + what});
    }
}

QString EventWords::change(const Effect::Change &change) const
{
    const ControlState::Watched &watched = state.watched().at(change.watched);
    QString name = nameOf(watched.control);
    const auto value = [](qint32 number) {
        return number == ControlState::notANumber ? QStringLiteral("…") : QString::number(number);
    };
    switch (watched.kind) {
    case ControlState::Kind::WidgetEnabled:
        return name + (change.after ? QStringLiteral(" freigegeben") : QStringLiteral(" gesperrt"));
    case ControlState::Kind::TimerEnabled:
        return name + (change.after ? QStringLiteral(" an") : QStringLiteral(" aus"));
    case ControlState::Kind::TimerInterval:
        return QStringLiteral("Intervall %1 → %2 ms").arg(value(change.before), value(change.after));
    case ControlState::Kind::EditNumber:
    case ControlState::Kind::BarPosition:
        return QStringLiteral("%1 %2 → %3").arg(name, value(change.before), value(change.after));
    case ControlState::Kind::ImageLeft:
    case ControlState::Kind::ImageTop:
    case ControlState::Kind::ImageVisible:
    case ControlState::Kind::Variable:
        break;
    }
    return name;
}

QString EventWords::binding(int binding) const
{
    const LayoutOutline::Binding &bound = outline.bindings().at(binding);
    return QStringLiteral("%1 – %2 – %3").arg(outline.controls().at(bound.control).name, bound.event, bound.handler);
}

QString EventWords::binding(int binding, int handler) const
{
    const LayoutOutline::Binding &bound = outline.bindings().at(binding);
    return QStringLiteral("%1 – %2 – %3").arg(outline.controls().at(bound.control).name, bound.event, handlerName(handler));
}

QString EventWords::handlerName(int handler) const
{
    if (handler < 0 || !form)
        return QStringLiteral("(keiner)");
    return QString::fromLatin1(form->method(handler).name());
}

QString EventWords::logLine(const EventRecorder::Entry &entry) const
{
    if (entry.byHand)
        return QStringLiteral("%1  %2  von Hand  %3").arg(number(entry.number), seconds(entry.started), *entry.byHand);
    const LayoutOutline::Binding &bound = outline.bindings().at(entry.binding);
    QString handler = handlerName(entry.handler);
    if (entry.repeat > 1)
        handler += QStringLiteral(" ×%1").arg(number(entry.repeat));
    return QStringLiteral("%1  %2  %3  %4  %5  %6")
        .arg(number(entry.number), seconds(entry.started), outline.controls().at(bound.control).name, bound.event,
             handler, effect(entry.effect));
}

QString EventWords::csvHeader()
{
    return QStringLiteral("Nr.,Zeit (s),Quelle,Ereignis,Behandler,Anzahl,Wirkung\n");
}

QString EventWords::csvRow(const EventRecorder::Entry &entry) const
{
    const LayoutOutline::Binding *bound = entry.binding >= 0 ? &outline.bindings().at(entry.binding) : nullptr;
    QString source = QStringLiteral("von Hand");
    QString event;
    if (bound) {
        event = bound->event;
        if (entry.byHand)
            event = QStringLiteral("%1.%2").arg(outline.controls().at(bound->control).name, bound->event);
        else
            source = outline.controls().at(bound->control).name;
    }
    const QStringList fields{QString::number(entry.number),
                             QString::number(double(entry.started) / 1e9, 'f', 3),
                             source,
                             event,
                             bound ? handlerName(entry.handler) : QString(),
                             QString::number(entry.repeat),
                             entry.byHand ? *entry.byHand : effect(entry.effect)};
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(csvField(field));
    return quoted.join(u',') + u'\n';
}

QString EventWords::number(quint64 value)
{
    return german().toString(value);
}

QString EventWords::seconds(qint64 nanoseconds)
{
    return german().toString(double(nanoseconds) / 1e9, 'f', 3) + QStringLiteral(" s");
}
