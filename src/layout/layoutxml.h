// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

class QIODevice;

// The XML of a stored layout, read strictly: UTF-8 of at most 1 MiB, an optional XML
// declaration, then one tree of elements without namespaces. Between elements stand
// only white space and comments; an element holds either elements, or text, or
// nothing. A document type, processing instructions and CDATA sections are refused,
// and so are entities beyond XML's own. QXmlStreamReader would pass over most of these.
//
// Every function throws LayoutError for what it cannot take; line() then tells where.
class LayoutXml
{
public:
    static constexpr qint64 largestLayout = 1 << 20;
    static constexpr qsizetype longestText = 1024;

    // Reads the layout from device and stands on its root element.
    void open(QIODevice &device);
    // Moves to the next child of the current element; false at the element's end.
    bool nextElement();
    // Reads the text of the current element, which holds nothing else.
    QString readText();
    // Reads the current element, which holds nothing.
    void readEmpty();
    // Reads what follows the root element: nothing but white space and comments.
    void readEnd();

    QString name() const { return reader.qualifiedName().toString(); }
    QXmlStreamAttributes attributes() const { return reader.attributes(); }
    qint64 line() const { return badLine > 0 ? badLine : reader.lineNumber(); }
    // The layout's bytes, once open has read them.
    const QByteArray &text() const { return bytes; }

private:
    void readBytes(QIODevice &device);
    bool isBlank() const;
    [[noreturn]] void refuseToken();

    QByteArray bytes;
    QBuffer buffer;
    QXmlStreamReader reader;
    qint64 badLine = 0;
};
