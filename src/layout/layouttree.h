// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

class LayoutXml;
class QIODevice;
class QXmlStreamWriter;

// A stored layout as a tree of its objects and their members, without their meaning:
// read as strictly as the layout reader reads its XML (LayoutXml), for whoever compares
// two layouts or writes a variant of one in the program's own format. A member with
// attributes (a font, a picture) is an empty element; any other holds text.
class LayoutTree
{
public:
    struct Member
    {
        QString name;
        QString text;
        QXmlStreamAttributes attributes;
        qint64 line = 0;
    };

    struct Object
    {
        QString kind;
        QString name;
        qint64 line = 0;
        QList<Member> members;
        // Indexes into objects(), in stored order.
        QList<int> children;
    };

    // Throws LayoutError naming source, the line and what is wrong.
    static LayoutTree read(QIODevice &device, const QString &source);
    static LayoutTree read(const QByteArray &layout, const QString &source);

    // Depth first, the root's first.
    const QList<Object> &objects() const { return objectList; }
    // The index of the object of that name, -1 for none.
    int indexOf(const QString &name) const;
    // The member of object, nullptr where it has none of that name.
    const Member *member(int object, const QString &name) const;

    // Gives object's member that text, after its other members where it had none.
    void setText(int object, const QString &name, const QString &text);
    void remove(int object, const QString &name);

    // UTF-8, an element a line, indented.
    QByteArray write() const;

private:
    void readObject(LayoutXml &xml, int parent);
    void writeObject(QXmlStreamWriter &writer, int index) const;

    QList<Object> objectList;
};
