// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "handlercode.h"

#include "controlstate.h"
#include "layoutoutline.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

// "void TForm1::Button1Click(QObject *)", "void hit(TForm1 &form, TImage *target)".
const QRegularExpression &definition()
{
    // Matches only from the first column to the line's end, which keeps out indented statements
    // and declarations closed by a semicolon. It captures the name without its class, then the
    // parameters as one text.
    static const QRegularExpression pattern(QStringLiteral(R"(^[A-Za-z_][\w:<>,*& ]*?\b(?:\w+::)?(\w+)\(([^()]*)\)\s*(?:const\s*)?$)"));
    return pattern;
}

// A property set through a pointer: "Button1->setEnabled(", "form.Edit1->setText(".
const QRegularExpression &propertySet()
{
    // Captures the word right before the arrow and the property after "set", so
    // "form.Edit1->setText(" gives "Edit1" and "Text". The property must be spelled as
    // ControlState::propertyOf() spells it for changedLines() to find it.
    static const QRegularExpression pattern(QStringLiteral(R"(\b(\w+)->set(\w+)\()"));
    return pattern;
}

// A call of a function by its name alone, with what it is given.
const QRegularExpression &call()
{
    // The arguments may hold no parentheses, so in f(g(x)) it is g(x) that is found. Method calls
    // match too; both users look the name up in byName and drop what the unit does not define.
    static const QRegularExpression pattern(QStringLiteral(R"(\b(\w+)\(([^()]*)\))"));
    return pattern;
}

const QRegularExpression &word()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\b[A-Za-z_]\w*\b)"));
    return pattern;
}

// Whether line counts variable up or down or assigns it: "++HitCount", "HitCount = 0".
bool assigns(const QString &line, const QString &variable)
{
    // Each match fills one of the two groups, the first for a leading ++ or --, the second for the
    // other forms. The lookahead keeps "HitCount == 5" out, and whole words are captured, so
    // "MaxHitCount = 1" does not count for HitCount.
    static const QRegularExpression assigned(QStringLiteral(R"((?:\+\+|--)\s*(\w+)\b|\b(\w+)\s*(?:\+\+|--|[-+*/]?=(?!=)))"));
    QRegularExpressionMatchIterator matches = assigned.globalMatch(line);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.captured(1) == variable || match.captured(2) == variable)
            return true;
    }
    return false;
}

} // namespace

// Loads the source of the form's class from the resources, named after the first control's kind,
// and splits it into functions once; listing() and changedLines() work from that. With no controls
// or no such file there are no functions, and listings come out empty.
HandlerCode::HandlerCode(const LayoutOutline &outline, const ControlState &controlState)
    : outline(outline)
    , controlState(controlState)
{
    if (outline.controls().isEmpty())
        return;
    QFile unit(QStringLiteral(":/sources/%1.cpp").arg(outline.controls().first().kind));
    if (unit.open(QIODevice::ReadOnly))
        read(QString::fromUtf8(unit.readAll()));
}

// Finds functions by layout, not by parsing: a head on one line, then a line that is just "{", and
// an end at the first line that is just "}". Source formatted otherwise is not found.
void HandlerCode::read(const QString &unit)
{
    unitLines = unit.split(u'\n');
    for (int line = 0; line + 1 < unitLines.size(); ++line) {
        const QRegularExpressionMatch head = definition().match(unitLines.at(line));
        if (!head.hasMatch() || unitLines.at(line + 1) != QLatin1String("{"))
            continue;
        Function function;
        function.name = head.captured(1);
        function.head = line;
        for (const QString &parameter : head.captured(2).split(u',', Qt::SkipEmptyParts)) {
            static const QRegularExpression apart(QStringLiteral(R"([\s*&])"));
            // The name is what follows the last blank, * or &: "TForm1 &form" gives "form", and
            // "QObject *" gives an empty text, which is skipped.
            const QString last = parameter.section(apart, -1);
            // The test for emptiness is needed because a failed match also captures an empty text,
            // which would compare equal.
            if (word().match(last).captured() == last && !last.isEmpty())
                function.parameters.append(last);
        }
        // Comment lines directly above the head belong to the function and are listed with it; a
        // blank line ends them.
        function.first = line;
        while (function.first > 0 && unitLines.at(function.first - 1).startsWith(QLatin1String("//")))
            --function.first;
        function.last = line + 1;
        while (function.last < unitLines.size() && unitLines.at(function.last) != QLatin1String("}"))
            ++function.last;
        // The text ran out before a closing brace, so this function is dropped and reading ends.
        if (function.last == unitLines.size())
            break;
        // The index is taken before the append, so it is the place the function is about to get.
        // Of two functions with one name, the later one is found.
        byName.insert(function.name, int(functions.size()));
        functions.append(function);
        // Goes on after the closing brace, so no line of a body is tried as a head.
        line = function.last;
    }
}

// An unknown handler gives a listing with its name but no lines.
HandlerCode::Listing HandlerCode::listing(const QString &handler) const
{
    Listing shown;
    shown.handler = handler;
    const auto found = byName.constFind(handler);
    if (found == byName.constEnd())
        return shown;
    // The handler, then each helper of the unit it calls, and theirs, once each.
    QList<int> parts{*found};
    // parts grows while it is walked, so the loop goes by index and reads the size anew. The check
    // for known parts also ends it when functions call each other in a circle.
    for (int part = 0; part < parts.size(); ++part) {
        const Function &function = functions.at(parts.at(part));
        // Starts past the head and the opening brace; otherwise the head would look like a call of
        // the function itself.
        for (int line = function.head + 2; line < function.last; ++line) {
            QRegularExpressionMatchIterator calls = call().globalMatch(unitLines.at(line));
            while (calls.hasNext()) {
                const auto helper = byName.constFind(calls.next().captured(1));
                if (helper != byName.constEnd() && !parts.contains(*helper))
                    parts.append(*helper);
            }
        }
    }
    for (const int part : parts) {
        const Function &function = functions.at(part);
        if (!shown.lines.isEmpty())
            shown.lines.append({QString(), 0, {}});
        // Taken after the blank separator, so it is the index of the part's first line. The starts
        // ascend and run parallel to shown.functions, which changedLines() relies on.
        shown.parts.append(int(shown.lines.size()));
        shown.functions.append(function.name);
        for (int line = function.first; line <= function.last; ++line)
            shown.lines.append({unitLines.at(line), line + 1, tokens(unitLines.at(line))});
    }
    return shown;
}

// Maps what the source would name, a control and its property or a variable and an empty property,
// to the watched value that changed. It uses layout names, since those stand in the code, not the
// player's names.
QHash<std::pair<QString, QString>, int> HandlerCode::changes(const Effect &effect) const
{
    QHash<std::pair<QString, QString>, int> changed;
    const QList<ControlState::WatchedValue> &values = controlState.watchedValues();
    for (int index = 0; index < values.size(); ++index) {
        const ControlState::WatchedValue &value = values.at(index);
        // Images are checked against the effect's masks here; the other values come from its list
        // of changes below.
        const quint64 bit = value.image >= 0 ? quint64(1) << value.image : 0;
        const bool imageChanged = (value.kind == ControlState::Kind::ImageLeft && (effect.movedLeft & bit))
            || (value.kind == ControlState::Kind::ImageTop && (effect.movedTop & bit))
            || (value.kind == ControlState::Kind::ImageVisible && ((effect.shown | effect.hidden) & bit));
        if (imageChanged)
            changed.insert({outline.controls().at(value.control).name, ControlState::propertyOf(value.kind)}, index);
    }
    for (int index = 0; index < effect.changeCount; ++index) {
        const int valueIndex = effect.changes[index].valueIndex;
        const ControlState::WatchedValue &value = values.at(valueIndex);
        if (value.kind == ControlState::Kind::Variable)
            changed.insert({controlState.variableNames().at(value.variableIndex), QString()}, valueIndex);
        else
            changed.insert({outline.controls().at(value.control).name, ControlState::propertyOf(value.kind)}, valueIndex);
    }
    return changed;
}

// Goes through the listing once, top to bottom. A call notes its arguments in passed before the
// helper's lines are reached, as listing() puts a helper after the function it was first found in.
QList<HandlerCode::LitLine> HandlerCode::changedLines(const Listing &listing, const Effect &effect) const
{
    const QHash<std::pair<QString, QString>, int> changed = changes(effect);
    QHash<QString, QList<int>> changedNames;
    for (auto change = changed.cbegin(); change != changed.cend(); ++change)
        changedNames[change.key().first].append(change.value());

    // What the handler's calls pass each helper's parameters: helper -> parameter -> names.
    QHash<QString, QHash<QString, QSet<QString>>> passed;
    QList<LitLine> lit;
    for (int line = 0; line < int(listing.lines.size()); ++line) {
        const QString &text = listing.lines.at(line).text;
        QList<int> values;
        // One value can be met several ways on a line, say by a setter and by a call, but is kept
        // once.
        const auto add = [&values](int value) {
            if (!values.contains(value))
                values.append(value);
        };
        QRegularExpressionMatchIterator sets = propertySet().globalMatch(text);
        while (sets.hasNext()) {
            const QRegularExpressionMatch set = sets.next();
            const QString receiver = set.captured(1), property = set.captured(2);
            if (const auto found = changed.constFind({receiver, property}); found != changed.cend())
                add(*found);
            // A helper's parameter: what the calls passed it.
            const auto part = std::upper_bound(listing.parts.cbegin(), listing.parts.cend(), line) - listing.parts.cbegin() - 1;
            const QSet<QString> names = passed.value(listing.functions.at(part)).value(receiver);
            for (const QString &name : names) {
                if (const auto found = changed.constFind({name, property}); found != changed.cend())
                    add(*found);
            }
        }
        for (const QString &variable : controlState.variableNames()) {
            if (const auto found = changed.constFind({variable, QString()}); found != changed.cend() && assigns(text, variable))
                add(*found);
        }
        // A call that passes a control whose state changed.
        QRegularExpressionMatchIterator calls = call().globalMatch(text);
        while (calls.hasNext()) {
            const QRegularExpressionMatch called = calls.next();
            const auto helper = byName.constFind(called.captured(1));
            if (helper == byName.constEnd())
                continue;
            // Empty arguments are kept, so each position still matches its parameter.
            const QStringList arguments = called.captured(2).split(u',');
            const QStringList &parameters = functions.at(*helper).parameters;
            for (int argument = 0; argument < arguments.size() && argument < parameters.size(); ++argument) {
                const QString name = word().match(arguments.at(argument)).captured();
                // Names from several calls add up, so a helper's line lights up if it fits any of
                // the controls passed to it.
                passed[called.captured(1)][parameters.at(argument)].insert(name);
                // The call's own line takes every changed value of the control, whatever its
                // property, since the helper does the setting.
                for (const int value : changedNames.value(name))
                    add(value);
            }
        }
        if (!values.isEmpty()) {
            // Sorted by index, the values follow the order of watchedValues(), and so does the
            // text gloss() makes of them.
            std::sort(values.begin(), values.end());
            lit.append({line, values});
        }
    }
    return lit;
}

// Splits one line for colouring, knowing nothing of the lines around it. Blanks and operators give
// no token: "++HitCount; // 1" yields a name at 2 of length 8 and a comment at 12 of length 4.
QList<HandlerCode::Token> HandlerCode::tokens(const QString &line)
{
    static const QSet<QString> keywords{
        QStringLiteral("void"), QStringLiteral("if"), QStringLiteral("else"), QStringLiteral("for"),
        QStringLiteral("while"), QStringLiteral("return"), QStringLiteral("true"), QStringLiteral("false"),
        QStringLiteral("const"), QStringLiteral("auto"), QStringLiteral("int"), QStringLiteral("bool"),
        QStringLiteral("namespace"), QStringLiteral("this"), QStringLiteral("nullptr"), QStringLiteral("switch"),
        QStringLiteral("case"), QStringLiteral("break"), QStringLiteral("static"), QStringLiteral("quint8")};
    // The earliest match wins and takes its whole piece, so // inside a string stays text and a
    // quote inside a comment stays comment. The word boundaries keep the digit of Button1 from
    // becoming a number.
    static const QRegularExpression pieces(QStringLiteral(R"((//.*$)|("(?:[^"\\]|\\.)*")|(\b\d+\b)|(\b[A-Za-z_]\w*\b))"));
    QList<Token> found;
    QRegularExpressionMatchIterator matches = pieces.globalMatch(line);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        Kind kind = Kind::Name;
        if (match.capturedLength(1))
            kind = Kind::Comment;
        else if (match.capturedLength(2))
            kind = Kind::Text;
        else if (match.capturedLength(3))
            kind = Kind::Number;
        else if (keywords.contains(match.captured(4)))
            kind = Kind::Keyword;
        found.append({int(match.capturedStart()), int(match.capturedLength()), kind});
    }
    return found;
}
