// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/handlercode.h"

#include <QPlainTextEdit>

// A handler's code as the events view shows it: monospaced, coloured as a code editor
// colours C++, zoomed with the rest of the view, and the lines that changed state marked
// so that a projector shows them (bold on a strong ground, a bar and a mark in the
// margin, a gloss of what each did beside it). The marks are the text's own formats, so
// that a screen reader reading the text line by line finds them in its attributes, and
// the view's description names the marked lines.
class CodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeView(QWidget *parent = nullptr);

    // Shows listing, its lines lit (indexes into its lines), each with the gloss of the
    // same index beside it where there is one; the text itself is set anew only where it
    // is another listing.
    void showListing(const HandlerCode::Listing &listing, const QList<int> &lit, const QStringList &glosses = {});
    const QList<int> &litLines() const { return litNow; }
    // The font's size in percent of its size unzoomed.
    void setZoom(int percent);
    // Each line wrapped to the view's width where a reader of code breaks it, never
    // scrolled sideways; or each on one line.
    void setWrapped(bool wrapped);
    // The gloss of each lit line beside it, or nowhere where the view's owner says it
    // elsewhere.
    void setGlossesBeside(bool beside);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Margin;

    void showText();
    void markLines(const QList<int> &lines, bool lit);
    void rewrap();
    void fitViewport();
    int columns() const;
    void keepLitInView();
    int marginWidth() const;
    void paintMargin(QPaintEvent *event);

    QStringList listingLines;
    QString shownText;
    QList<int> litNow;
    QStringList glossesNow;
    bool glossesBeside = true;
    // The columns the lines are wrapped to, none where they are not.
    int wrappedColumns = 0;
    qreal unzoomedPoints = 12;
    QWidget *margin = nullptr;
};
