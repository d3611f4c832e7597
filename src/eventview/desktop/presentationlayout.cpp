// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "presentationlayout.h"

#include "codeview.h"
#include "elidedlabel.h"

#include <QAction>
#include <QBoxLayout>
#include <QStringList>
#include <QToolBar>

namespace {

// What the tool bar's keys do, for a ticker, which hides it: "Tasten: Alt+A Anhalten, …".
QString keysOf(const QToolBar &buttons)
{
    QStringList keys;
    for (const QAction *action : buttons.actions()) {
        if (!action->shortcut().isEmpty())
            keys.append(QStringLiteral("%1 %2").arg(action->shortcut().toString(QKeySequence::NativeText), action->text().remove(u'&')));
    }
    return QStringLiteral("Tasten: %1; ein Rechtsklick zeigt die Knöpfe").arg(keys.join(QStringLiteral(", ")));
}

} // namespace

PresentationLayout::PresentationLayout(const Parts &parts)
    : parts(parts)
    , margin(parts.column->contentsMargins().left())
    , spacing(parts.column->spacing())
{
}

PresentationLayout::Form PresentationLayout::formFor(bool presenting, int height, int lineHeight)
{
    if (!presenting)
        return Form::Full;
    return height < 8 * lineHeight ? Form::Ticker : Form::Column;
}

void PresentationLayout::arrange(Form form)
{
    const bool ticker = form == Form::Ticker;
    if (form != shown)
        parts.buttons->setVisible(!ticker);
    shown = form;
    // The event's words once while presenting: in the title, not again in what a screen
    // reader is told, which it is told all the same, nor in the status, whose next event
    // the title and the line of what waits name.
    parts.announcements->setVisible(form == Form::Full);
    parts.status->setVisible(form == Form::Full);
    parts.title->setOneLine(ticker);
    parts.changes->setOneLine(ticker);
    parts.waiting->setOneLine(ticker);
    // For a class the whole of each line, wrapped where the window is narrow; what each
    // lit line changed stands below the code, as a window beside the game leaves no
    // room beside it for letters that large.
    parts.code->setWrapped(form != Form::Full);
    parts.code->setGlossesBeside(form == Form::Full);
    const int around = ticker ? 0 : margin;
    parts.column->setContentsMargins(around, around, around, around);
    parts.column->setSpacing(ticker ? 0 : spacing);
    parts.column->parentWidget()->setToolTip(ticker ? keysOf(*parts.buttons) : QString());
}
