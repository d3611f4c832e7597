// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleObject>

class TImage;

// An image as assistive technology sees it: named as the layout names it, at the
// frame it occupies on the screen, showing or not as it is, and pressed by one action
// that raises exactly the event a left click on it raises, while it is shown.
class ImageAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ImageAccessible(TImage *image);

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType kind) override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TImage *image() const;
};
