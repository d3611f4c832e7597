// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tbutton.h"

#include <QKeyEvent>
#include <QKeySequence>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::clickEvent);
}

void TButton::setCaption(const QString &caption)
{
    setText(caption);
    // Qt would bind Alt and the letter only; the form handles every accelerator itself.
    setShortcut(QKeySequence());
}

int TButton::accelerator() const
{
    // The letter after a single "&" ("&&" stands for "&" itself). Read here rather than
    // through QKeySequence::mnemonic, which is switched off on macOS.
    const QString caption = text();
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption.at(at + 1) != u'&')
            return caption.at(at + 1).toUpper().unicode();
    }
    return 0;
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::clickEvent()
{
    raiseEvent(this, &TButton::OnClick);
}
