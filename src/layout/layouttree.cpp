// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layouttree.h"

#include "layouterror.h"
#include "layoutxml.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <algorithm>

// Turns a stored layout into a flat list of objects linked by indexes, and such a list back into
// XML. Both read functions end in readObject, which recurses through the elements and appends an
// object before its children, so the root is at 0, where write begins. In between, callers find an
// object by name and use its index to look up, set or remove its members. Values and class names
// are taken as they stand, and an absent class or name becomes an empty string.
LayoutTree LayoutTree::read(QIODevice &device, const QString &source)
{
    LayoutTree tree;
    LayoutXml xml;
    try {
        xml.open(device);
        if (xml.name() != u"object")
            throw LayoutError(QStringLiteral("das Layout beginnt nicht mit <object>"));
        tree.readObject(xml, -1);
        xml.readEnd();
    } catch (const LayoutError &error) {
        throw LayoutError(QStringLiteral("%1, Zeile %2: %3").arg(source).arg(xml.line()).arg(QString::fromUtf8(error.what())));
    }
    return tree;
}

LayoutTree LayoutTree::read(const QByteArray &layout, const QString &source)
{
    QBuffer buffer;
    buffer.setData(layout);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, source);
}

void LayoutTree::readObject(LayoutXml &xml, int parent)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    // An index, not a reference: the recursion appends to objectList and may move its items.
    const int index = int(objectList.size());
    objectList.append({attributes.value(QLatin1String("class")).toString(), attributes.value(QLatin1String("name")).toString(),
                       xml.line(), {}, {}});
    if (parent >= 0)
        objectList[parent].children.append(index);
    while (xml.nextElement()) {
        if (xml.name() == u"object") {
            readObject(xml, index);
            continue;
        }
        Member member{xml.name(), QString(), xml.attributes(), xml.line()};
        // Without attributes the element is read as text, which may be empty; with them it has to
        // be empty.
        if (member.attributes.isEmpty())
            member.text = xml.readText();
        else
            xml.readEmpty();
        objectList[index].members.append(member);
    }
}

int LayoutTree::indexOf(const QString &name) const
{
    // A name given twice is not refused here; the first in stored order is found.
    const auto found = std::find_if(objectList.cbegin(), objectList.cend(), [&name](const Object &object) {
        return object.name == name;
    });
    return found == objectList.cend() ? -1 : int(found - objectList.cbegin());
}

const LayoutTree::Member *LayoutTree::member(int object, const QString &name) const
{
    const QList<Member> &members = objectList.at(object).members;
    const auto found = std::find_if(members.cbegin(), members.cend(), [&name](const Member &member) {
        return member.name == name;
    });
    // Points into the tree, so a later setText or remove can make it invalid.
    return found == members.cend() ? nullptr : &*found;
}

void LayoutTree::setText(int object, const QString &name, const QString &text)
{
    QList<Member> &members = objectList[object].members;
    for (Member &member : members) {
        if (member.name == name) {
            member.text = text;
            return;
        }
    }
    members.append({name, text, {}, 0});
}

void LayoutTree::remove(int object, const QString &name)
{
    objectList[object].members.removeIf([&name](const Member &member) { return member.name == name; });
}

QByteArray LayoutTree::write() const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    if (!objectList.isEmpty())
        writeObject(writer, 0);
    writer.writeEndDocument();
    return bytes;
}

void LayoutTree::writeObject(QXmlStreamWriter &writer, int index) const
{
    const Object &object = objectList.at(index);
    writer.writeStartElement(QStringLiteral("object"));
    writer.writeAttribute(QStringLiteral("class"), object.kind);
    writer.writeAttribute(QStringLiteral("name"), object.name);
    for (const Member &member : object.members) {
        if (member.attributes.isEmpty()) {
            writer.writeTextElement(member.name, member.text);
        } else {
            writer.writeEmptyElement(member.name);
            writer.writeAttributes(member.attributes);
        }
    }
    // Written after all members, however they were mixed when read, so that the layout reader
    // knows a container's Left and Top before its children.
    for (const int child : object.children)
        writeObject(writer, child);
    writer.writeEndElement();
}
