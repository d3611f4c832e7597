// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tform.h"

#include "systemcolours.h"
#include "tbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>

TForm::TForm()
{
    setPalette(SystemColours::classicPalette());
    setAutoFillBackground(true);
}

void TForm::loaded()
{
    raiseEvent(this, &TForm::OnCreate);
}

void TForm::setOuterWidth(int width)
{
    resize(width - (frameGeometry().width() - QWidget::width()), height());
}

void TForm::setOuterHeight(int height)
{
    resize(width(), height - (frameGeometry().height() - QWidget::height()));
}

QColor TForm::color() const
{
    return palette().color(QPalette::Window);
}

void TForm::setColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // An accelerator answers to Alt and its letter anywhere in the window, and to the
    // letter alone while a button has the focus, which takes no typing of its own.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::ShiftModifier;
    const bool withAlt = modifiers == Qt::AltModifier;
    const bool alone = modifiers == Qt::NoModifier
        && qobject_cast<QAbstractButton *>(focusWidget()) != nullptr;
    if ((withAlt || alone) && pressAccelerator(event->key()))
        return;
    QWidget::keyPressEvent(event);
}

bool TForm::pressAccelerator(int key)
{
    if (key < Qt::Key_A || key > Qt::Key_Z)
        return false;
    const QList<TButton *> buttons = findChildren<TButton *>();
    for (TButton *button : buttons) {
        if (button->accelerator() == key && button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}
