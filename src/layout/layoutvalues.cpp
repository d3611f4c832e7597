// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutvalues.h"

#include "layouterror.h"
#include "systemcolours.h"
#include "systemfonts.h"
#include "tfont.h"
#include "tpicture.h"

#include <QColor>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The lowest and highest value a property takes, both included. A null property marks the entry
// for names not listed.
struct Range
{
    const char *property;
    int lowest;
    int highest;
};

// Beyond ±32767, Qt's rectangle arithmetic overflows; the windows systems keep their
// coordinates within it too. Integers not listed here take the first range.
const Range ranges[] = {
    {nullptr, -32767, 32767},     {"Width", 0, 32767},    {"Height", 0, 32767},
    {"ClientWidth", 0, 32767},    {"ClientHeight", 0, 32767}, {"PageSize", 0, 32767},
    {"Interval", 0, INT_MAX},
};
// Apart from ranges because it limits an attribute of a font, not a property of a control.
const Range fontHeight{"height", 1, 256};

const QLatin1String ownPictures(":/assets/");

const Range &rangeOf(const char *property)
{
    // The null entry is passed over, as strcmp needs a string, and is returned below when nothing
    // matches, so it has to stay first. Width gives 0 to 32767, Left the first range.
    const auto found = std::find_if(std::begin(ranges), std::end(ranges), [property](const Range &range) {
        return range.property && std::strcmp(range.property, property) == 0;
    });
    return found == std::end(ranges) ? ranges[0] : *found;
}

int readInteger(const QString &text, const Range &range)
{
    bool ok = false;
    // Read as 64 bits, so 3000000000 is refused for its range, not as no number. Every range lies
    // within int, so the cast below loses nothing.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw LayoutError(QStringLiteral("\"%1\" ist keine ganze Zahl").arg(quoted(text)));
    if (value < range.lowest || value > range.highest)
        throw LayoutError(QStringLiteral("%1 liegt nicht zwischen %2 und %3").arg(quoted(text)).arg(range.lowest).arg(range.highest));
    return int(value);
}

bool readBoolean(const QString &text)
{
    // Exact and without trimming: True or a space beside the word is refused.
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    throw LayoutError(QStringLiteral("\"%1\" ist weder true noch false").arg(quoted(text)));
}

int readEnumeration(const QString &text, const QMetaEnum &enumeration)
{
    bool ok = false;
    // The flag is needed because -1, returned for an unknown key, could be a key's value too.
    const int value = enumeration.keyToValue(text.toUtf8().constData(), &ok);
    if (!ok)
        throw LayoutError(QStringLiteral("\"%1\" ist kein Wert von %2").arg(quoted(text), enumeration.name()));
    return value;
}

QColor readColour(const QString &name)
{
    const QColor colour = SystemColours::named(name);
    if (!colour.isValid())
        throw LayoutError(QStringLiteral("\"%1\" ist keine bekannte Farbe").arg(quoted(name)));
    return colour;
}

// Qt works in Unicode throughout; the character sets only say which the layout meant.
void checkCharset(const QString &charset)
{
    static const QStringList known{QStringLiteral("DEFAULT_CHARSET"), QStringLiteral("ANSI_CHARSET")};
    if (!known.contains(charset))
        throw LayoutError(QStringLiteral("\"%1\" ist kein bekannter Zeichensatz").arg(quoted(charset)));
}

// charset and height have to be given, as the empty text of a missing attribute fails their
// checks; a missing style means not bold. The charset is checked but goes into no part of the
// TFont.
TFont readFont(const QXmlStreamAttributes &attributes)
{
    checkAttributes(attributes, {QLatin1String("name"), QLatin1String("height"), QLatin1String("charset"),
                                 QLatin1String("color"), QLatin1String("style")});
    checkCharset(attributes.value(QLatin1String("charset")).toString());
    const QString style = attributes.value(QLatin1String("style")).toString();
    if (!style.isEmpty() && style != u"fsBold")
        throw LayoutError(QStringLiteral("\"%1\" ist kein bekannter Schriftstil").arg(quoted(style)));

    const QString name = attributes.value(QLatin1String("name")).toString();
    const QString family = SystemFonts::family(name);
    if (family.isEmpty())
        throw LayoutError(QStringLiteral("\"%1\" ist keine bekannte Schrift").arg(quoted(name)));
    TFont font;
    font.font.setFamily(family);
    // The height is a size in pixels, from 1 to 256; Qt takes no pixel size of 0.
    font.font.setPixelSize(readInteger(attributes.value(QLatin1String("height")).toString(), fontHeight));
    font.font.setBold(style == u"fsBold");
    font.color = readColour(attributes.value(QLatin1String("color")).toString());
    return font;
}

TPicture readPicture(const QXmlStreamAttributes &attributes)
{
    checkAttributes(attributes, {QLatin1String("source"), QLatin1String("mirrored")});
    const QString source = attributes.value(QLatin1String("source")).toString();
    // Checked before TPicture is made, so only a resource path with this prefix gets that far.
    if (!source.startsWith(ownPictures))
        throw LayoutError(QStringLiteral("das Bild \"%1\" ist keines der eigenen unter %2").arg(quoted(source), ownPictures));
    // Without the attribute the picture is not mirrored; an attribute that is there has to say
    // true or false, so an empty one is refused.
    const bool mirrored = attributes.hasAttribute(QLatin1String("mirrored"))
        && readBoolean(attributes.value(QLatin1String("mirrored")).toString());
    TPicture picture(source, mirrored);
    if (!picture.isValid())
        throw LayoutError(QStringLiteral("das Bild \"%1\" lässt sich nicht lesen").arg(quoted(source)));
    return picture;
}

} // namespace

// The same bounds that readInteger enforces for the property: Interval gives 0 and INT_MAX.
std::pair<int, int> integerBounds(const char *property)
{
    const Range &range = rangeOf(property);
    return {range.lowest, range.highest};
}

// Decides which form an element takes, and has to agree with valueOfAttributes, which reads
// whatever is no TFont as a picture.
bool isGivenByAttributes(const QMetaProperty &property)
{
    return property.metaType() == QMetaType::fromType<TFont>() || property.metaType() == QMetaType::fromType<TPicture>();
}

QVariant valueOfAttributes(const QXmlStreamAttributes &attributes, const QMetaProperty &property)
{
    if (property.metaType() == QMetaType::fromType<TFont>())
        return QVariant::fromValue(readFont(attributes));
    return QVariant::fromValue(readPicture(attributes));
}

QVariant valueOfText(const QString &text, const QMetaProperty &property)
{
    // Asked first because an enumeration has a type id of its own and would otherwise end in the
    // default case.
    if (property.isEnumType())
        return readEnumeration(text, property.enumerator());
    switch (property.metaType().id()) {
    case QMetaType::Int:
        return readInteger(text, rangeOf(property.name()));
    case QMetaType::Bool:
        return readBoolean(text);
    case QMetaType::QString:
        return text;
    case QMetaType::QColor:
        return readColour(text);
    default:
        throw LayoutError(QStringLiteral("Werte vom Typ %1 sind im Layout nicht vorgesehen").arg(property.typeName()));
    }
}

// Refuses names outside the list but does not notice missing ones; an empty list allows no
// attribute at all.
void checkAttributes(const QXmlStreamAttributes &attributes, std::initializer_list<QLatin1String> names)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (std::find(names.begin(), names.end(), attribute.qualifiedName()) == names.end())
            throw LayoutError(QStringLiteral("unbekanntes Attribut %1").arg(quoted(attribute.qualifiedName())));
    }
}
