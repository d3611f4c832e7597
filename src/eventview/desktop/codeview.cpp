// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "codeview.h"

#include "codewrap.h"
#include "core/viewfacts.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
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
    margin->setFont(zoomed);
    fitViewport();
    rewrap();
}

void CodeView::setWrapped(bool wrapped)
{
    setLineWrapMode(wrapped ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(wrapped ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The lit lines are kept in view; a scroll bar would take two columns of a dozen.
    setVerticalScrollBarPolicy(wrapped ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    rewrap();
}

// The lines wrapped anew to the columns in view, the lit ones lit again.
void CodeView::rewrap()
{
    markLines(litNow, false);
    showText();
    markLines(litNow, true);
    keepLitInView();
}

int CodeView::columns() const
{
    const qreal room = viewport()->width() - 2 * document()->documentMargin();
    return int(room / QFontMetricsF(font()).horizontalAdvance(u' '));
}

void CodeView::setGlossesBeside(bool beside)
{
    glossesBeside = beside;
    viewport()->update();
}

int CodeView::marginWidth() const
{
    return fontMetrics().horizontalAdvance(ViewFacts::litLineMark()) + fontMetrics().height() / 2;
}

// Wrapped for a class, the code shows whole lines only: a projected half line is read as
// a line of its own, so what is left below the last whole one stays empty.
void CodeView::fitViewport()
{
    const int left = marginWidth();
    int below = 0;
    if (lineWrapMode() != QPlainTextEdit::NoWrap) {
        // The document's margin stands above its first line only.
        const int above = verticalScrollBar()->value() == 0 ? int(document()->documentMargin()) : 0;
        const int room = contentsRect().height() - above;
        const int line = fontMetrics().height();
        if (room > line)
            below = room % line;
    }
    if (viewportMargins() != QMargins(left, 0, 0, below))
        setViewportMargins(left, 0, 0, below);
    const QRect area = contentsRect();
    margin->setGeometry(area.left(), area.top(), left, area.height() - below);
}

void CodeView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    if (lineWrapMode() != QPlainTextEdit::NoWrap && columns() != wrappedColumns)
        rewrap();
    else
        keepLitInView();
}

void CodeView::showListing(const HandlerCode::Listing &listing, const QList<int> &lit, const QStringList &glosses)
{
    listingLines.clear();
    for (const HandlerCode::Line &line : listing.lines)
        listingLines.append(line.text);
    // Unmarked first: a new text keeps the first line's formats.
    markLines(litNow, false);
    showText();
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

    if (!lit.isEmpty())
        setTextCursor(QTextCursor(document()->findBlockByNumber(lit.first())));
    keepLitInView();
    margin->update();
    viewport()->update();
}

void CodeView::showText()
{
    QStringList lines = listingLines;
    wrappedColumns = lineWrapMode() != QPlainTextEdit::NoWrap ? columns() : 0;
    if (wrappedColumns > 0) {
        std::transform(lines.cbegin(), lines.cend(), lines.begin(),
                       [this](const QString &line) { return wrappedCode(line, wrappedColumns); });
    }
    const QString text = lines.join(u'\n');
    if (text == shownText)
        return;
    shownText = text;
    setPlainText(text);
}

// The first lit line in view, at a new listing, zoom, width or wrap: the handler's head
// too where it fits with all the lit lines, else the line before the first lit one
// where the view holds more than a few.
void CodeView::keepLitInView()
{
    // The code of the event that runs next, which has lit nothing yet, from its head.
    if (litNow.isEmpty()) {
        verticalScrollBar()->setValue(0);
        fitViewport();
        return;
    }
    const QTextBlock first = document()->findBlockByNumber(litNow.first());
    const QTextBlock last = document()->findBlockByNumber(litNow.last());
    if (!first.isValid() || !last.isValid())
        return;
    // Where a line stands counts the wrapped lines before it, known once each is laid out.
    for (QTextBlock block = document()->begin(); block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        blockBoundingRect(block);
    const int linesInView = std::max(1, viewport()->height() / fontMetrics().lineSpacing());
    const bool allInView = last.firstLineNumber() + last.lineCount() <= linesInView;
    verticalScrollBar()->setValue(allInView ? 0 : std::max(0, first.firstLineNumber() - (linesInView > 4 ? 1 : 0)));
    horizontalScrollBar()->setValue(0);
    fitViewport();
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
    for (int index = 0; glossesBeside && index < litNow.size() && index < glossesNow.size(); ++index) {
        const QTextBlock block = document()->findBlockByNumber(litNow.at(index));
        if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
            continue;
        // After the line's end, where a wrapped line ends.
        const QTextLine last = block.layout()->lineAt(block.layout()->lineCount() - 1);
        const QRectF line = last.naturalTextRect().translated(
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
