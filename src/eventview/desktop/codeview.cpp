// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "codeview.h"

#include "core/viewfacts.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

// The colours of a code editor on a light ground.
class CodeColours : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &line) override
    {
        for (const HandlerCode::Token &token : HandlerCode::tokens(line)) {
            const ViewFacts::TokenLook &look = ViewFacts::tokenLook(token.kind);
            if (look.colour == 0 && !look.bold && !look.italic)
                continue;
            QTextCharFormat format;
            format.setForeground(QColor::fromRgb(look.colour));
            if (look.bold)
                format.setFontWeight(QFont::Bold);
            format.setFontItalic(look.italic);
            setFormat(token.start, token.length, format);
        }
    }
};

QTextCursor wholeLine(const QTextBlock &block)
{
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

// The strip left of the text where a lit line has its bar and its mark.
class CodeView::Margin : public QWidget
{
public:
    explicit Margin(CodeView *code)
        : QWidget(code)
        , code(code)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override { code->paintMargin(event); }

private:
    CodeView *code;
};

CodeView::CodeView(QWidget *parent)
    : QPlainTextEdit(parent)
    , margin(new Margin(this))
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAccessibleName(ViewFacts::regionName(ViewFacts::Region::Code));
    setAccessibleDescription(ViewFacts::regionDescription(ViewFacts::Region::Code));
    // The marks change the text's formats at every refresh; none of that is to be undone.
    document()->setUndoRedoEnabled(false);
    const QFont code = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    unzoomedPoints = std::max(code.pointSizeF(), 12.0);
    setFont(code);
    setZoom(ViewFacts::smallestZoom);
    new CodeColours(document());
    connect(this, &QPlainTextEdit::updateRequest, margin, [this](const QRect &area, int scrolled) {
        if (scrolled)
            margin->scroll(0, scrolled);
        else
            margin->update(0, area.y(), margin->width(), area.height());
    });
}

void CodeView::setZoom(int percent)
{
    QFont zoomed = font();
    zoomed.setPointSizeF(unzoomedPoints * percent / 100);
    setFont(zoomed);
    setViewportMargins(marginWidth(), 0, 0, 0);
    margin->setFont(zoomed);
}

int CodeView::marginWidth() const
{
    return fontMetrics().horizontalAdvance(ViewFacts::litLineMark()) + fontMetrics().height() / 2;
}

void CodeView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    margin->setGeometry(area.left(), area.top(), marginWidth(), area.height());
}

void CodeView::showListing(const HandlerCode::Listing &listing, const QList<int> &lit, const QStringList &glosses)
{
    QStringList lines;
    for (const HandlerCode::Line &line : listing.lines)
        lines.append(line.text);
    const QString text = lines.join(u'\n');
    // Unmarked first: a new text keeps the first line's formats.
    markLines(litNow, false);
    if (text != shownText) {
        shownText = text;
        setPlainText(text);
    }
    litNow = lit;
    glossesNow = glosses;
    markLines(litNow, true);

    QStringList named;
    for (int index = 0; index < lit.size(); ++index) {
        const QString gloss = glosses.value(index);
        named.append(gloss.isEmpty() ? QStringLiteral("Zeile %1").arg(lit.at(index) + 1)
                                     : QStringLiteral("Zeile %1: %2").arg(lit.at(index) + 1).arg(gloss));
    }
    QString description = ViewFacts::regionDescription(ViewFacts::Region::Code);
    if (!named.isEmpty())
        description += QStringLiteral(". Markiert: %1").arg(named.join(QStringLiteral("; ")));
    if (accessibleDescription() != description)
        setAccessibleDescription(description);

    if (!lit.isEmpty()) {
        setTextCursor(QTextCursor(document()->findBlockByNumber(lit.first())));
        ensureCursorVisible();
    }
    margin->update();
    viewport()->update();
}

void CodeView::markLines(const QList<int> &lines, bool lit)
{
    QTextCharFormat letters;
    QTextBlockFormat ground;
    if (lit) {
        letters.setFontWeight(ViewFacts::litLineBold ? QFont::Bold : QFont::Normal);
        letters.setBackground(QColor::fromRgb(ViewFacts::litLineGround));
        ground.setBackground(QColor::fromRgb(ViewFacts::litLineGround));
    }
    for (const int line : lines) {
        const QTextBlock block = document()->findBlockByNumber(line);
        if (!block.isValid())
            continue;
        QTextCursor cursor = wholeLine(block);
        cursor.setCharFormat(letters);
        cursor.setBlockFormat(ground);
    }
}

void CodeView::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    QFont italic = font();
    italic.setItalic(true);
    painter.setFont(italic);
    painter.setPen(QColor::fromRgb(ViewFacts::litLineBar));
    const int gap = fontMetrics().horizontalAdvance(u' ') * 2;
    for (int index = 0; index < litNow.size() && index < glossesNow.size(); ++index) {
        const QTextBlock block = document()->findBlockByNumber(litNow.at(index));
        if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
            continue;
        const QRectF line = block.layout()->lineAt(0).naturalTextRect().translated(
            blockBoundingGeometry(block).translated(contentOffset()).topLeft() + block.layout()->position());
        const QRectF room(line.right() + gap, line.top(), viewport()->width(), line.height());
        if (room.intersects(event->rect()))
            painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("← %1").arg(glossesNow.at(index)));
    }
}

void CodeView::paintMargin(QPaintEvent *event)
{
    QPainter painter(margin);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    const QColor bar = QColor::fromRgb(ViewFacts::litLineBar);
    const int barWidth = std::max(3, fontMetrics().height() / 6);
    for (const int line : litNow) {
        const QTextBlock block = document()->findBlockByNumber(line);
        if (!block.isValid())
            continue;
        const QRect place = blockBoundingGeometry(block).translated(contentOffset()).toAlignedRect();
        const QRect row(0, place.top(), margin->width(), place.height());
        if (!row.intersects(event->rect()))
            continue;
        painter.fillRect(QRect(0, row.top(), barWidth, row.height()), bar);
        painter.setPen(bar);
        painter.drawText(row.adjusted(barWidth, 0, 0, 0), Qt::AlignCenter, ViewFacts::litLineMark());
    }
}
