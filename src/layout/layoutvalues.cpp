// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutvalues.h"

#include "layouterror.h"
#include "systemcolours.h"
#include "tfont.h"
#include "tpicture.h"

#include <QColor>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

int readInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw LayoutError(QStringLiteral("\"%1\" ist keine ganze Zahl").arg(text));
    return value;
}

bool readBoolean(const QString &text)
{
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    throw LayoutError(QStringLiteral("\"%1\" ist weder true noch false").arg(text));
}

int readEnumeration(const QString &text, const QMetaEnum &enumeration)
{
    bool ok = false;
    const int value = enumeration.keyToValue(text.toUtf8().constData(), &ok);
    if (!ok)
        throw LayoutError(QStringLiteral("\"%1\" ist kein Wert von %2").arg(text, enumeration.name()));
    return value;
}

QColor readColour(const QString &name)
{
    const QColor colour = SystemColours::named(name);
    if (!colour.isValid())
        throw LayoutError(QStringLiteral("\"%1\" ist keine bekannte Farbe").arg(name));
    return colour;
}

// Qt works in Unicode throughout; the character sets only say which the layout meant.
void checkCharset(const QString &charset)
{
    static const QStringList known{QStringLiteral("DEFAULT_CHARSET"), QStringLiteral("ANSI_CHARSET")};
    if (!known.contains(charset))
        throw LayoutError(QStringLiteral("\"%1\" ist kein bekannter Zeichensatz").arg(charset));
}

TFont readFont(QXmlStreamReader &xml)
{
    checkAttributes(xml, {QLatin1String("name"), QLatin1String("height"), QLatin1String("charset"),
                          QLatin1String("color"), QLatin1String("style")});
    const QXmlStreamAttributes attributes = xml.attributes();
    checkCharset(attributes.value(QLatin1String("charset")).toString());
    const QString style = attributes.value(QLatin1String("style")).toString();
    if (!style.isEmpty() && style != u"fsBold")
        throw LayoutError(QStringLiteral("\"%1\" ist kein bekannter Schriftstil").arg(style));

    TFont font;
    font.font.setFamily(attributes.value(QLatin1String("name")).toString());
    font.font.setPixelSize(readInteger(attributes.value(QLatin1String("height")).toString()));
    font.font.setBold(style == u"fsBold");
    font.color = readColour(attributes.value(QLatin1String("color")).toString());
    xml.skipCurrentElement();
    return font;
}

TPicture readPicture(QXmlStreamReader &xml)
{
    checkAttributes(xml, {QLatin1String("source"), QLatin1String("mirrored")});
    const QXmlStreamAttributes attributes = xml.attributes();
    const bool mirrored = attributes.hasAttribute(QLatin1String("mirrored")) && readBoolean(attributes.value(QLatin1String("mirrored")).toString());
    TPicture picture(attributes.value(QLatin1String("source")).toString(), mirrored);
    if (!picture.isValid())
        throw LayoutError(QStringLiteral("das Bild \"%1\" lässt sich nicht lesen").arg(picture.source()));
    xml.skipCurrentElement();
    return picture;
}

} // namespace

void checkAttributes(const QXmlStreamReader &xml, std::initializer_list<QLatin1String> names)
{
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        if (std::find(names.begin(), names.end(), attribute.name()) == names.end())
            throw LayoutError(QStringLiteral("<%1> hat ein unbekanntes Attribut %2").arg(xml.name(), attribute.name()));
    }
}

QVariant readLayoutValue(QXmlStreamReader &xml, QMetaType type, const QMetaEnum &enumeration)
{
    if (type == QMetaType::fromType<TFont>())
        return QVariant::fromValue(readFont(xml));
    if (type == QMetaType::fromType<TPicture>())
        return QVariant::fromValue(readPicture(xml));

    checkAttributes(xml, {});
    const QString text = xml.readElementText();
    if (enumeration.isValid())
        return readEnumeration(text, enumeration);
    switch (type.id()) {
    case QMetaType::Int:
        return readInteger(text);
    case QMetaType::Bool:
        return readBoolean(text);
    case QMetaType::QString:
        return text;
    case QMetaType::QColor:
        return readColour(text);
    default:
        throw LayoutError(QStringLiteral("Werte vom Typ %1 sind im Layout nicht vorgesehen").arg(type.name()));
    }
}
