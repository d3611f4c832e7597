/*
 * Brings mouse clicks and Enter together in QAbstractButton's clicked signal, which leads to the
 * virtual clickEvent and from there to OnClick behind the guard.
 */
#include "tbutton.h"

#include "eventguard.h"

#include <QKeyEvent>
#include <QKeySequence>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    // The call is virtual, so a subclass changes what a click does by overriding clickEvent.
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
    const QKeySequence mnemonic = QKeySequence::mnemonic(text());
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is therefore ignored; Ctrl+Enter goes to
    // the base class.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::clickEvent()
{
    raiseGuarded([this] { emit OnClick(this); });
}
