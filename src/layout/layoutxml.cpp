// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutxml.h"

#include "layouterror.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// The first line that is not UTF-8, or 0. Qt's decoder would report bad bytes at the
// start of whatever block it was decoding; no character but the line feed itself
// spans a line feed, so the lines can be checked one by one. Stateless, so that a
// character cut at a line's end is an error there rather than completed by the next.
qint64 lineWithBadBytes(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 256> decoded;
    qint64 line = 1;
    for (qsizetype start = 0; start <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView text = QByteArrayView(bytes).sliced(start, end - start);
        decoded.resize(decoder.requiredSpace(text.size()));
        decoder.appendToBuffer(decoded.data(), text);
        if (decoder.hasError())
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

void LayoutXml::open(QIODevice &device)
{
    readBytes(device);
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    // Names are taken as they stand, so that a prefixed name is no name of the layout and
    // a namespace declaration an attribute like any other. Set after the device, which
    // turns namespace processing back on.
    reader.setNamespaceProcessing(false);
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentEncoding().isEmpty()
                && reader.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                throw LayoutError(QStringLiteral("das Layout ist nicht in UTF-8 geschrieben, sondern in %1")
                                      .arg(quoted(reader.documentEncoding())));
            break;
        case QXmlStreamReader::StartElement:
            return;
        default:
            if (!isBlank())
                refuseToken();
        }
    }
}

void LayoutXml::readBytes(QIODevice &device)
{
    bytes = device.read(largestLayout + 1);
    if (bytes.size() > largestLayout) {
        badLine = bytes.left(largestLayout).count('\n') + 1;
        throw LayoutError(QStringLiteral("das Layout ist größer als 1 MiB"));
    }
    badLine = lineWithBadBytes(bytes);
    if (badLine > 0)
        throw LayoutError(QStringLiteral("in dieser Zeile steht kein gültiges UTF-8"));
}

bool LayoutXml::nextElement()
{
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        default:
            if (!isBlank())
                refuseToken();
        }
    }
}

QString LayoutXml::readText()
{
    QString text;
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                refuseToken();
            text += reader.text();
            if (text.size() > longestText)
                throw LayoutError(QStringLiteral("der Text ist länger als %1 Zeichen").arg(longestText));
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::EndElement:
            return text;
        default:
            refuseToken();
        }
    }
}

void LayoutXml::readEmpty()
{
    while (reader.readNext() != QXmlStreamReader::EndElement) {
        if (!isBlank())
            refuseToken();
    }
}

void LayoutXml::readEnd()
{
    while (reader.readNext() != QXmlStreamReader::EndDocument) {
        if (!isBlank())
            refuseToken();
    }
}

// What may stand between elements: a comment, or white space outside a CDATA section.
bool LayoutXml::isBlank() const
{
    return reader.isComment() || (reader.isWhitespace() && !reader.isCDATA());
}

void LayoutXml::refuseToken()
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::Invalid:
        throw LayoutError(quoted(reader.errorString(), 120));
    case QXmlStreamReader::StartElement:
        throw LayoutError(QStringLiteral("<%1> gehört nicht hierher").arg(quoted(reader.qualifiedName())));
    case QXmlStreamReader::Characters: {
        // Qt counts the lines up to the end of the text; told is where it starts.
        const QStringView text = reader.text();
        const auto start = std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
        badLine = reader.lineNumber() - QStringView(start, text.end()).count(u'\n');
        throw LayoutError(QStringLiteral("der Text \"%1\" gehört nicht hierher").arg(quoted(text.trimmed())));
    }
    case QXmlStreamReader::DTD:
        throw LayoutError(QStringLiteral("ein DOCTYPE ist im Layout nicht erlaubt"));
    case QXmlStreamReader::ProcessingInstruction:
        throw LayoutError(QStringLiteral("die Anweisung <?%1?> ist im Layout nicht erlaubt")
                              .arg(quoted(reader.processingInstructionTarget())));
    case QXmlStreamReader::EntityReference:
        throw LayoutError(QStringLiteral("&%1; ist im Layout nicht erlaubt").arg(quoted(reader.name())));
    default:
        throw LayoutError(QStringLiteral("das Layout endet zu früh"));
    }
}
