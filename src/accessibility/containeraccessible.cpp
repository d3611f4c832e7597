// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "containeraccessible.h"

#include "imagecanvas.h"
#include "timage.h"

#include <QGroupBox>

ContainerAccessible::ContainerAccessible(QWidget *container, QAccessible::Role role)
    : QAccessibleWidget(container, role)
{
}

ImageCanvas *ContainerAccessible::canvas() const
{
    // Only direct children are searched, or a nested container's canvas could be taken for this
    // one's; the result is null while the container has no canvas.
    return widget()->findChild<ImageCanvas *>(QString(), Qt::FindDirectChildrenOnly);
}

// Builds the list afresh at each call. childCount(), child() and indexOfChild() number by it, so
// its order decides the indexes they give or take.
QList<QObject *> ContainerAccessible::children() const
{
    QList<QObject *> all;
    ImageCanvas *surface = canvas();
    if (surface) {
        for (TImage *image : surface->images())
            all.append(image);
    }
    for (QObject *child : widget()->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        // A child that is a window of its own, such as a dialog, is no part of this container's
        // contents.
        if (control && control != surface && !control->isWindow())
            all.append(control);
    }
    return all;
}

int ContainerAccessible::childCount() const
{
    return int(children().size());
}

QAccessibleInterface *ContainerAccessible::child(int index) const
{
    const QList<QObject *> all = children();
    return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index)) : nullptr;
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(children().indexOf(child->object())) : -1;
}

QAccessibleInterface *ContainerAccessible::childAt(int x, int y) const
{
    const QPoint inside = widget()->mapFromGlobal(QPoint(x, y));
    // Images fail the cast to QWidget, so this loop tries controls only, and a visible control
    // wins over an image at the same point.
    for (QObject *child : children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && control->isVisible() && control->geometry().contains(inside))
            return QAccessible::queryAccessibleInterface(control);
    }
    ImageCanvas *surface = canvas();
    TImage *image = surface ? surface->imageAt(inside) : nullptr;
    return image ? QAccessible::queryAccessibleInterface(image) : nullptr;
}

QString ContainerAccessible::text(QAccessible::Text kind) const
{
    const auto *box = qobject_cast<const QGroupBox *>(widget());
    // An accessible name set on the box takes precedence over its title.
    if (kind == QAccessible::Name && box && widget()->accessibleName().isEmpty())
        return box->title();
    return QAccessibleWidget::text(kind);
}
