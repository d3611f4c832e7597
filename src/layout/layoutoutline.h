// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QObject;
class TForm;

// What a form's stored layout said of its controls and their events, as the layout
// reader found it while it made the form, for whoever shows the form's structure: each
// control with its place in the form's client area, and each event binding, all in
// stored order.
class LayoutOutline
{
public:
    struct Control
    {
        // The form's own control of that name, or the form itself.
        QObject *object = nullptr;
        QString kind;
        QString name;
        // Where it lies in the form's client area, as stored; empty for a control that
        // has no place (a timer), the whole client area for the form.
        QRect place;
    };

    struct Binding
    {
        // An index into controls().
        int control = -1;
        QString event;
        QString handler;
        // The event's signal, as an index into the control's meta-object.
        int eventIndex = -1;
    };

    // The outline of form as the layout reader left it (loadLayout); throws LayoutError
    // where form was not made from a layout. Kept until form is gone.
    static const LayoutOutline &of(const TForm &form);

    const QList<Control> &controls() const { return controlList; }
    const QList<Binding> &bindings() const { return bindingList; }
    QSize clientSize() const { return controlList.isEmpty() ? QSize() : controlList.first().place.size(); }
    // The layout as it was read, for whoever writes a variant of it.
    const QByteArray &text() const { return layoutText; }

private:
    friend class LayoutReader;

    // Keeps outline as form's, until form is gone.
    static void keep(const TForm &form, LayoutOutline outline);

    QList<Control> controlList;
    QList<Binding> bindingList;
    QByteArray layoutText;
};
