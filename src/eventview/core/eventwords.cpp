// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventwords.h"

#include "controlstate.h"
#include "layoutoutline.h"
#include "timage.h"
#include "tstatictext.h"

#include <QAbstractButton>

#include <QLocale>
#include <QMetaMethod>
#include <QMetaObject>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

// Puts recorded effects, bindings and log entries into German text for lists, titles and CSV rows.
// The constructor settles the name and title of every control once, and the methods look them up
// by the control's index in the outline. effect() and gloss() both turn an effect's image bits
// into grouped phrases through addImages() and word the other values through change() or
// glossOf(). logLine() and csvRow() set number, time, source and handler around effect(). Nothing
// is altered after construction, but the outline and control state are held by reference and must
// outlive the object.
const QLocale &german()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

// The plural of the names the game's images are numbered by; any other is counted as
// "18 × Name".
QString plural(const QString &stem, int count)
{
    // Stems listed here take their irregular plural, others the neutral form with ×. addImages()
    // asks only for counts of two or more, since a single image keeps its full name.
    static const std::map<QString, QString> plurals{{QStringLiteral("Huhn"), QStringLiteral("Hühner")}};
    const auto found = plurals.find(stem);
    if (found != plurals.end())
        return QStringLiteral("%1 %2").arg(count).arg(found->second);
    return QStringLiteral("%1 × %2").arg(count).arg(stem);
}

// "Huhn 7" is one of the images called "Huhn".
QString stemOf(const QString &name)
{
    // The stem must end in a non-blank and be parted from the number by blanks: "Reihe 2 Huhn 7"
    // gives "Reihe 2 Huhn", while "Image7" or a bare "7" stays whole.
    static const QRegularExpression numbered(QStringLiteral("^(.*\\S)\\s+\\d+$"));
    const QRegularExpressionMatch match = numbered.match(name);
    return match.hasMatch() ? match.captured(1) : name;
}

// Quotes a field only where a semicolon, quote or line break would otherwise break the row,
// doubling the quotes inside it: a"b becomes "a""b". The text comes by value because replace()
// works in place.
QString csvField(QString text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(csvField(field));
    return quoted.join(u';') + u'\n';
}

} // namespace

// Works in three passes whose order matters: the images' accessible names first, then the labels'
// texts, which override them, and last the titles, which need the finished names. Both names and
// titles run parallel to outline.controls().
EventWords::EventWords(const LayoutOutline &outline, const ControlState &controlState)
    : outline(outline)
    , controlState(controlState)
{
    const QList<LayoutOutline::Control> &controls = outline.controls();
    // Handler numbers are looked up as method indexes in the class of the first control. Without
    // controls form stays null, and handlerName() then answers "(keiner)".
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
        // The buddy is known only as an object, so its index is found by comparing pointers; a
        // buddy that is not in the outline gives no name to anything.
        const auto labelled = std::find_if(controls.cbegin(), controls.cend(), [label](const LayoutOutline::Control &other) {
            return other.object == label->buddy();
        });
        if (labelled != controls.cend())
            names[int(labelled - controls.cbegin())] = QString(label->text()).remove(u'&');
    }
    for (int control = 0; control < controls.size(); ++control) {
        const QString &name = controls.at(control).name;
        const QString caption = captionOf(control);
        const QString said = caption.isEmpty() ? names.at(control) : caption;
        // Both texts go in with one arg() call, so a caption that happens to hold "%1" is not
        // taken for a placeholder.
        titles.append(said == name ? name : QStringLiteral("%1 – %2").arg(name, said));
    }
}

// Needs a valid control index. The accelerator's mark is removed from a copy, leaving the button's
// own text as it is.
QString EventWords::captionOf(int control) const
{
    const auto *button = qobject_cast<const QAbstractButton *>(outline.controls().at(control).object);
    if (!button || button->text().isEmpty())
        return QString();
    return QStringLiteral("„%1“").arg(QString(button->text()).remove(u'&'));
}

QString EventWords::controlTitle(int control) const
{
    return titles.at(control);
}

QString EventWords::nameOf(int control) const
{
    return names.at(control);
}

QString EventWords::effect(const Effect &effect) const
{
    // Besides this early way out, an effect whose only changes are variables also ends as "keine
    // Änderung", by way of the empty list at the end.
    if (effect.isEmpty())
        return QStringLiteral("keine Änderung");
    QList<Phrase> phrases;
    addImages(phrases, effect.hidden, QStringLiteral("versteckt"));
    addImages(phrases, effect.shown, QStringLiteral("sichtbar"));
    addImages(phrases, effect.moved(), QStringLiteral("versetzt"));
    for (int index = 0; index < effect.changeCount; ++index) {
        const Effect::Change &changed = effect.changes[index];
        // A variable follows what the player sees (HitCount the number in its box), which
        // says it already.
        if (controlState.watchedValues().at(changed.valueIndex).kind != ControlState::Kind::Variable)
            phrases.append({controlState.watchedValues().at(changed.valueIndex).control, change(changed)});
    }
    // In the order of the layout, as the window shows the controls.
    std::stable_sort(phrases.begin(), phrases.end(), [](const Phrase &first, const Phrase &second) {
        // The sort is stable, so the phrases of one control keep the order they were added in:
        // hidden, shown, moved, then its other values.
        return first.control < second.control;
    });
    QStringList texts;
    for (const Phrase &phrase : std::as_const(phrases))
        texts.append(phrase.text);
    // Lost changes have only a count, no values, so they come after the sorted phrases and are
    // told as a number.
    if (effect.changesLost == 1)
        texts.append(QStringLiteral("1 weitere Änderung"));
    else if (effect.changesLost)
        texts.append(QStringLiteral("%1 weitere Änderungen").arg(effect.changesLost));
    return texts.isEmpty() ? QStringLiteral("keine Änderung") : texts.join(QStringLiteral(", "));
}

// One phrase for each kind of image, in the place of its first: "Huhn 7 versteckt",
// "18 Hühner versetzt".
void EventWords::addImages(QList<Phrase> &phrases, quint64 images, const QString &what) const
{
    // The three lists run in parallel, one entry for each stem in order of first appearance.
    QList<QString> stems;
    QList<Phrase> groups;
    QList<int> counts;
    // Bit n stands for image n. Shifting the mask down ends the loop at the highest set bit: 0b101
    // visits images 0 and 2 and stops.
    for (int image = 0; images; ++image, images >>= 1) {
        if (!(images & 1))
            continue;
        const int control = controlState.imageControl(image);
        const QString stem = stemOf(nameOf(control));
        const qsizetype group = stems.indexOf(stem);
        if (group < 0) {
            stems.append(stem);
            // The first image of a stem lends the group its control, which places the phrase in
            // effect()'s sort, and its full name, used if it stays alone.
            groups.append({control, nameOf(control)});
            counts.append(1);
        } else {
            ++counts[group];
        }
    }
    for (qsizetype group = 0; group < groups.size(); ++group) {
        // With images "Huhn 3" and "Huhn 7" the count is 2 and the subject "2 Hühner"; with "Huhn
        // 7" alone it is "Huhn 7".
        const QString subject = counts[group] == 1 ? groups[group].text : plural(stems[group], counts[group]);
        // The phrase must end in a blank and a single word, because gloss() splits it at the last
        // blank to put the verb in.
        phrases.append({groups[group].control, subject + u' ' + what});
    }
}

// Words one value for effect(), before and after. The name is looked up ahead of the switch, so
// the value needs a valid control; effect() leaves variables out before calling.
QString EventWords::change(const Effect::Change &change) const
{
    const ControlState::WatchedValue &watched = controlState.watchedValues().at(change.valueIndex);
    QString name = nameOf(watched.control);
    // A value that could not be read as a number shows as an ellipsis, so an edit going from such
    // a text to 5 reads "… → 5".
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

// Tells what the given values became, images first and then the rest in the order of values.
// Unlike effect(), it gives only the new state and includes variables.
QString EventWords::gloss(const QList<int> &values, const Effect &effect) const
{
    const QList<ControlState::WatchedValue> &watched = controlState.watchedValues();
    quint64 moved = 0;
    quint64 shown = 0;
    quint64 hidden = 0;
    QList<Phrase> phrases;
    for (const int index : values) {
        const ControlState::WatchedValue &value = watched.at(index);
        // The one is widened before shifting, since an int could not reach images from 32 on.
        // Values without an image get an empty mask.
        const quint64 bit = value.image >= 0 ? quint64(1) << value.image : 0;
        switch (value.kind) {
        case ControlState::Kind::ImageLeft:
        case ControlState::Kind::ImageTop:
            // Left and top set the same bit, so an image moved both ways counts once. The effect
            // is not asked here: a listed position is taken as changed.
            moved |= bit;
            break;
        case ControlState::Kind::ImageVisible:
            // One visibility value covers both directions; the effect's two masks decide which
            // phrase the image joins.
            shown |= effect.shown & bit;
            hidden |= effect.hidden & bit;
            break;
        default: {
            // Only the first changeCount entries of the array are filled, so the search stops
            // there. A value with no entry adds no phrase.
            const auto change = std::find_if(effect.changes.cbegin(), effect.changes.cbegin() + effect.changeCount,
                                             [index](const Effect::Change &made) { return made.valueIndex == index; });
            if (change != effect.changes.cbegin() + effect.changeCount)
                phrases.append({value.control, glossOf(*change)});
        }
        }
    }
    QList<Phrase> images;
    addImages(images, hidden, QStringLiteral("versteckt"));
    addImages(images, shown, QStringLiteral("gezeigt"));
    addImages(images, moved, QStringLiteral("versetzt"));
    QStringList texts;
    // "Huhn 7 wird versteckt", "18 Hühner werden versetzt".
    for (const Phrase &image : std::as_const(images)) {
        // For "Huhn 7 versteckt" the last blank is at 6: "Huhn 7", then " wird", then "
        // versteckt".
        const qsizetype verb = image.text.lastIndexOf(u' ');
        // A leading digit is the sign of a counted group, which relies on image names starting
        // with something else.
        const bool many = image.text.at(0).isDigit();
        texts.append(image.text.left(verb) + (many ? QStringLiteral(" werden") : QStringLiteral(" wird")) + image.text.mid(verb));
    }
    for (const Phrase &phrase : std::as_const(phrases))
        texts.append(phrase.text);
    return texts.join(QStringLiteral(", "));
}

QString EventWords::glossOf(const Effect::Change &change) const
{
    const ControlState::WatchedValue &value = controlState.watchedValues().at(change.valueIndex);
    const auto number = [](qint32 made) {
        return made == ControlState::notANumber ? QStringLiteral("…") : QString::number(made);
    };
    // A value may have no control, marked by a negative index, and captionOf() cannot take one.
    const QString caption = value.control >= 0 ? captionOf(value.control) : QString();
    switch (value.kind) {
    case ControlState::Kind::WidgetEnabled:
        return QStringLiteral("Knopf %1 wird %2").arg(caption.isEmpty() ? nameOf(value.control) : caption,
                                                      change.after ? QStringLiteral("freigegeben") : QStringLiteral("gesperrt"));
    case ControlState::Kind::TimerEnabled:
        return QStringLiteral("Zeitgeber %1 wird %2").arg(nameOf(value.control),
                                                         change.after ? QStringLiteral("eingeschaltet") : QStringLiteral("ausgeschaltet"));
    case ControlState::Kind::TimerInterval:
        return QStringLiteral("Zeitgeber %1 tickt alle %2 ms").arg(nameOf(value.control), number(change.after));
    case ControlState::Kind::Variable:
        // A variable goes by its name in the code, so "++HitCount" can be explained as "HitCount
        // wird 5".
        return QStringLiteral("%1 wird %2").arg(controlState.variableNames().at(value.variableIndex), number(change.after));
    default:
        return QStringLiteral("%1 wird %2").arg(nameOf(value.control), number(change.after));
    }
}

QString EventWords::binding(int binding) const
{
    const LayoutOutline::Binding &bound = outline.bindings().at(binding);
    return QStringLiteral("%1 – %2 – %3").arg(outline.controls().at(bound.control).name, bound.event, bound.handler);
}

// Differs from the other overload only in the handler, which is looked up by index instead of
// taken from the layout. Both use the control's layout name, not the player's.
QString EventWords::binding(int binding, int handler) const
{
    const LayoutOutline::Binding &bound = outline.bindings().at(binding);
    return QStringLiteral("%1 – %2 – %3").arg(outline.controls().at(bound.control).name, bound.event, handlerName(handler));
}

QString EventWords::handlerName(int handler) const
{
    if (handler < 0 || !form)
        return QStringLiteral("(keiner)");
    // QMetaObject::method() counts inherited methods too, so the index must be an absolute one,
    // not an offset into the form's own methods.
    return QString::fromLatin1(form->method(handler).name());
}

QString EventWords::logLine(const EventRecorder::Entry &entry) const
{
    // Answered before the binding is read, as a change by hand may have none. byHand holds the
    // finished text, so effect() is not needed.
    if (entry.byHand)
        return QStringLiteral("%1  %2  von Hand  %3").arg(number(entry.number), seconds(entry.started), *entry.byHand);
    const LayoutOutline::Binding &bound = outline.bindings().at(entry.binding);
    QString handler = handlerName(entry.handler);
    // A group of 18 equal calls shows as "Timer1Timer ×18"; a single call gets no count.
    if (entry.repeat > 1)
        handler += QStringLiteral(" ×%1").arg(number(entry.repeat));
    return QStringLiteral("%1  %2  %3  %4  %5  %6")
        .arg(number(entry.number), seconds(entry.started), outline.controls().at(bound.control).name, bound.event,
             handler, effect(entry.effect));
}

QString EventWords::csvHeader()
{
    // csvRow() and csvBefore() must give the same seven fields in this order, or their values land
    // under the wrong headings.
    return csvLine({QStringLiteral("Nr."), QStringLiteral("Zeit (s)"), QStringLiteral("Quelle"), QStringLiteral("Ereignis"),
                    QStringLiteral("Ereignisbehandler"), QStringLiteral("Anzahl"), QStringLiteral("Wirkung")});
}

QString EventWords::csvRow(const EventRecorder::Entry &entry) const
{
    // An entry by hand may still have a binding. Its source then remains "von Hand", and control
    // and event share the event field, as in "Button1.OnClick"; without a binding, event and
    // handler stay empty.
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
    // Without the thousands' dots of number(), which a spreadsheet may read as text.
    static const QLocale plain = [] {
        // A copy is changed, so the shared locale keeps its grouping for the log.
        QLocale locale = german();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    return csvLine({QString::number(entry.number), plain.toString(double(entry.started) / 1e9, 'f', 3), source, event,
                    bound ? handlerName(entry.handler) : QString(), QString::number(entry.repeat),
                    entry.byHand ? *entry.byHand : effect(entry.effect)});
}

QString EventWords::csvBefore(quint64 calls)
{
    // For 250 calls the row is "1;;;;;250;vor Beginn der Aufzeichnung": time, source, event and
    // handler are empty, as the row stands for many calls.
    return csvLine({QStringLiteral("1"), QString(), QString(), QString(), QString(), QString::number(calls), beforeRecording()});
}

QString EventWords::beforeRecording()
{
    return QStringLiteral("vor Beginn der Aufzeichnung");
}

QString EventWords::number(quint64 value)
{
    return german().toString(value);
}

QString EventWords::seconds(qint64 nanoseconds)
{
    // Long times are grouped as well: 12345.6 seconds become "12.345,600 s".
    return german().toString(double(nanoseconds) / 1e9, 'f', 3) + QStringLiteral(" s");
}
