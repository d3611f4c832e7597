// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "codewrap.h"

#include "core/handlercode.h"

#include <QList>

#include <algorithm>

namespace {

// Whether a line may go on at at, within the code of line.
bool breaksBefore(const QString &line, int at)
{
    const QChar before = line.at(at - 1);
    const QChar now = line.at(at);
    if (before.isSpace())
        return !now.isSpace();
    if (now.isSpace())
        return false;
    if (line.mid(at, 2) == u"->" || now == u'.')
        return true;
    const bool afterScope = before == u':' && at >= 2 && line.at(at - 2) == u':';
    return (before == u'(' || before == u',' || afterScope) && now != u')';
}

// The pieces of code between the places it may go on at, each with the spaces after it.
QList<QString> piecesOf(const QString &code)
{
    QList<bool> sealed(code.size(), false);
    for (const HandlerCode::Token &token : HandlerCode::tokens(code)) {
        if (token.kind == HandlerCode::Kind::Text)
            std::fill(sealed.begin() + token.start + 1, sealed.begin() + token.start + token.length, true);
    }
    QList<QString> pieces;
    int start = 0;
    for (int at = 1; at < code.size(); ++at) {
        if (!sealed.at(at) && breaksBefore(code, at)) {
            pieces.append(code.mid(start, at - start));
            start = at;
        }
    }
    pieces.append(code.mid(start));
    return pieces;
}

// Its width on a line, without the spaces that end it.
int visibleWidth(const QString &piece)
{
    int width = int(piece.size());
    while (width > 0 && piece.at(width - 1).isSpace())
        --width;
    return width;
}

} // namespace

QString wrappedCode(const QString &line, int columns)
{
    columns = std::max(columns, 4);
    int indent = 0;
    while (indent < line.size() && line.at(indent) == u' ')
        ++indent;
    const int kept = std::min(indent, columns / 4);
    const QString rest = QChar(QChar::LineSeparator) + QString(kept + 1, u' ');
    QString wrapped(kept, u' ');
    int used = kept;
    bool started = false;
    for (QString piece : piecesOf(line.mid(indent))) {
        if (started && used + visibleWidth(piece) > columns) {
            wrapped += rest;
            used = kept + 1;
        }
        while (used + visibleWidth(piece) > columns) {
            const int room = std::max(1, columns - used);
            wrapped += piece.left(room) + rest;
            piece.remove(0, room);
            used = kept + 1;
        }
        wrapped += piece;
        used += int(piece.size());
        started = true;
    }
    return wrapped;
}
