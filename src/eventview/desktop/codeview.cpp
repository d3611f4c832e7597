// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "codeview.h"

#include <QFontDatabase>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include <algorithm>

namespace {

// The colours of a code editor on a light ground, each dark enough to read there.
class CodeColours : public QSyntaxHighlighter
{
public:
    explicit CodeColours(QTextDocument *document)
        : QSyntaxHighlighter(document)
    {
        keyword.setForeground(QColor(0x00, 0x00, 0xa0));
        keyword.setFontWeight(QFont::Bold);
        number.setForeground(QColor(0x80, 0x00, 0x80));
        text.setForeground(QColor(0x00, 0x60, 0x00));
        comment.setForeground(QColor(0x55, 0x55, 0x55));
        comment.setFontItalic(true);
    }

protected:
    void highlightBlock(const QString &line) override
    {
        for (const HandlerCode::Token &token : HandlerCode::tokens(line)) {
            const QTextCharFormat *format = nullptr;
            switch (token.kind) {
            case HandlerCode::Kind::Keyword:
                format = &keyword;
                break;
            case HandlerCode::Kind::Number:
                format = &number;
                break;
            case HandlerCode::Kind::Text:
                format = &text;
                break;
            case HandlerCode::Kind::Comment:
                format = &comment;
                break;
            case HandlerCode::Kind::Name:
            case HandlerCode::Kind::Plain:
                break;
            }
            if (format)
                setFormat(token.start, token.length, *format);
        }
    }

private:
    QTextCharFormat keyword, number, text, comment;
};

} // namespace

CodeView::CodeView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAccessibleName(QStringLiteral("Quelltext"));
    QFont code = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    code.setPointSizeF(std::max(code.pointSizeF(), 12.0));
    setFont(code);
    new CodeColours(document());
}

void CodeView::show(const HandlerCode::Listing &listing, const QList<int> &lit)
{
    QStringList lines;
    for (const HandlerCode::Line &line : listing.lines)
        lines.append(line.text);
    const QString text = lines.join(u'\n');
    if (text != shownText) {
        shownText = text;
        setPlainText(text);
    }
    QList<QTextEdit::ExtraSelection> marks;
    QColor light = palette().color(QPalette::Highlight);
    light.setAlphaF(0.25f);
    for (const int line : lit) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document()->findBlockByNumber(line));
        mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        mark.format.setBackground(light);
        mark.format.setFontWeight(QFont::Bold);
        marks.append(mark);
    }
    setExtraSelections(marks);
    if (!lit.isEmpty()) {
        setTextCursor(QTextCursor(document()->findBlockByNumber(lit.first())));
        ensureCursorVisible();
    }
}
