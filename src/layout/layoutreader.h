// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "layouterror.h"
#include "layoutoutline.h"
#include "layoutxml.h"

#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPoint>
#include <QString>

#include <initializer_list>

class EventSource;
class QIODevice;
class QWidget;
class TForm;

// Reads a stored layout into its form. The layout is one tree of <object class="Kind"
// name="Name"> elements, the form's own at the root; inside each, property elements
// in stored order (<Left>32</Left>) and then its children. A property element named
// after an event binds it to the form's handler of that name (<OnClick>Image1Click</OnClick>).
//
// The layout's words are exactly the layer's: its control classes, the properties and
// events those classes declare, and the properties every windowed control has
// (TControl). Qt's own properties of the widgets beneath are not among them. Each
// property is given once at most, each name is at most 64 characters long, and there
// are no more objects than the form has fields.
//
// Each control is created in stored order, given its properties in stored order, and
// put into the form's field of its name. Events are bound only when the whole layout
// has been read, so that loading a property never calls a handler. Last, the keyboard
// focus order is set from the controls' TabOrder, depth first, and what the layout said
// of the controls' places and events is kept with the form (LayoutOutline::of).
class LayoutReader
{
public:
    explicit LayoutReader(TForm *form);

    // Throws LayoutError naming the line and what is wrong.
    void read(QIODevice &device, const QString &source);

private:
    static constexpr qsizetype longestName = 64;

    // A property that names another control, set once every control exists.
    struct Reference
    {
        QObject *object;
        QMetaProperty property;
        QString name;
        qint64 line;
    };

    struct Binding
    {
        EventSource *source;
        QMetaMethod event;
        QMetaMethod handler;
    };

    void readRoot();
    void readObject(QWidget *parent, QPoint parentOrigin);
    // Reads object's members, object being the outline's control at index, placed from
    // parentOrigin in the form's client area.
    void readMembers(QObject *object, int index, QPoint parentOrigin);
    // The value given, where the member is a property of a value.
    QVariant readMember(QObject *object, const QString &member, int index);
    QVariant readProperty(QObject *object, const QMetaProperty &property, bool common);
    void readEvent(EventSource *source, const QMetaMethod &event, int index, const QString &member);
    int outlineControl(QObject *object, const QString &kind);
    QVariant readValue(const QMetaProperty &property);
    QObject *createControl(const QString &kind, QWidget *parent);
    void assignField(QObject *control);
    void checkFields() const;
    void resolveReferences() const;
    void bindEvents() const;
    void setTabOrder();
    void appendTabStops(QWidget *parent, QWidget *&previous);
    QString attribute(const char *name) const;
    void allowAttributes(std::initializer_list<QLatin1String> names) const;
    LayoutError located(qint64 line, const QString &message) const;

    TForm *form;
    LayoutXml xml;
    QString source;
    qint64 rootLine = 0;
    QList<Reference> references;
    QList<Binding> bindings;
    QHash<QString, QObject *> named;
    QHash<QWidget *, QList<QWidget *>> controlsOf;
    LayoutOutline outline;
};
