// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QIODevice;
class QObject;
class TForm;

// What a form's stored layout says of its controls and their events, read again from
// the layout beside the form it made, for whoever shows the form's structure: each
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

    // Reads form's stored layout, the one it was made from; throws LayoutError where it
    // cannot, or where form holds no control of a name the layout gives.
    explicit LayoutOutline(const TForm &form);
    // The same from device, for a form made from it.
    LayoutOutline(const TForm &form, QIODevice &device);

    const QList<Control> &controls() const { return controlList; }
    const QList<Binding> &bindings() const { return bindingList; }
    QSize clientSize() const { return controlList.isEmpty() ? QSize() : controlList.first().place.size(); }

private:
    class Reader;

    QList<Control> controlList;
    QList<Binding> bindingList;
};
