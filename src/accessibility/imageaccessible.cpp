// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "imageaccessible.h"

#include "timage.h"

#include <QWidget>

ImageAccessible::ImageAccessible(TImage *image)
    : QAccessibleObject(image)
{
}

TImage *ImageAccessible::image() const
{
    return static_cast<TImage *>(object());
}

QWindow *ImageAccessible::window() const
{
    return image()->container()->window()->windowHandle();
}

QAccessibleInterface *ImageAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(image()->container());
}

QString ImageAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? image()->accessibleName() : QString();
}

QRect ImageAccessible::rect() const
{
    const QRect frame = image()->geometry();
    return QRect(image()->container()->mapToGlobal(frame.topLeft()), frame.size());
}

QAccessible::State ImageAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !image()->isVisible() || !image()->container()->isVisible();
    return state;
}

void *ImageAccessible::interface_cast(QAccessible::InterfaceType kind)
{
    // A picture no handler takes clicks on offers none, which a screen reader would offer
    // the player as a button that does nothing.
    return kind == QAccessible::ActionInterface && image()->takesClicks() ? static_cast<QAccessibleActionInterface *>(this)
                                                                           : nullptr;
}

QStringList ImageAccessible::actionNames() const
{
    // A hidden image takes no clicks, so it offers nothing to press.
    return image()->isVisible() ? QStringList{pressAction()} : QStringList();
}

void ImageAccessible::doAction(const QString &action)
{
    if (action == pressAction() && image()->isVisible())
        image()->click();
}
