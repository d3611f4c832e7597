// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class ImageCanvas;

// A container that draws images on its canvas, a form, a box or a panel, as assistive
// technology sees it: its images are its first children, in the order they are drawn,
// followed by its controls. The canvas itself, a drawing surface only, is left out.
class ContainerAccessible : public QAccessibleWidget
{
public:
    ContainerAccessible(QWidget *container, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;

private:
    ImageCanvas *canvas() const;
    QList<QObject *> children() const;
};
