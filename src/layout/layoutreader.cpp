// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutreader.h"

#include "eventsource.h"
#include "layoutvalues.h"
#include "tbitbtn.h"
#include "tbutton.h"
#include "tcontrol.h"
#include "tedit.h"
#include "tform.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tpanel.h"
#include "tscrollbar.h"
#include "tstatictext.h"
#include "tstatusbar.h"
#include "ttimer.h"

#include <QSet>

#include <algorithm>

namespace {

// The control classes a layout may name; each is made through its invokable
// constructor, which takes the parent.
const QList<const QMetaObject *> &controlClasses()
{
    static const QList<const QMetaObject *> classes{
        &TPanel::staticMetaObject,     &TGroupBox::staticMetaObject,   &TImage::staticMetaObject,
        &TButton::staticMetaObject,    &TBitBtn::staticMetaObject,     &TScrollBar::staticMetaObject,
        &TStaticText::staticMetaObject, &TEdit::staticMetaObject,      &TStatusBar::staticMetaObject,
        &TTimer::staticMetaObject,
    };
    return classes;
}

// Compares meta-objects by address, so a class derived from a listed one does not count. A form
// class derived from TForm is such a case: its fields are no properties that a layout may set,
// while those TForm declares are.
bool isLayerClass(const QMetaObject *meta)
{
    return meta == &TForm::staticMetaObject || controlClasses().contains(meta);
}

// The property of that name declared by one of the layer's classes that object is.
QMetaProperty layerProperty(const QObject *object, const char *name)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const int index = meta->indexOfProperty(name);
        // indexOfProperty finds inherited properties too; those lie below propertyOffset, as does
        // the -1 for none. Only a property that meta itself declares passes, so one from a Qt base
        // class is refused at every step of the walk.
        if (isLayerClass(meta) && index >= meta->propertyOffset())
            return meta->property(index);
    }
    return QMetaProperty();
}

// The property of that name that every windowed control has, if object is one.
QMetaProperty controlProperty(const QObject *object, const char *name)
{
    const QMetaObject &common = TControl::staticMetaObject;
    return object->isWidgetType() ? common.property(common.indexOfProperty(name)) : QMetaProperty();
}

// The event of that name declared by one of the layer's classes that object is: a
// signal that passes the sender.
QMetaMethod layerEvent(const QObject *object, const QByteArray &name)
{
    // OnClick becomes OnClick(QObject*), so a signal of the same name with other parameters is not
    // found.
    const QByteArray signature = name + "(QObject*)";
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const int index = meta->indexOfSignal(signature.constData());
        if (isLayerClass(meta) && index >= meta->methodOffset())
            return meta->method(index);
    }
    return QMetaMethod();
}

// Where a member gives part of a control's place: the edges of a control's rectangle in
// its parent, or the size of the form's client area.
void setEdge(QRect &place, const QString &member, int value, bool isForm)
{
    // setWidth keeps the left edge and moveLeft keeps the width, so the members may come in any
    // order: Left 32 and Width 100 give 32 and 100 either way. setLeft would move one edge alone
    // and change the width.
    if (isForm ? member == u"ClientWidth" : member == u"Width")
        place.setWidth(value);
    else if (isForm ? member == u"ClientHeight" : member == u"Height")
        place.setHeight(value);
    else if (!isForm && member == u"Left")
        place.moveLeft(value);
    else if (!isForm && member == u"Top")
        place.moveTop(value);
}

bool isPlace(const QString &member, bool isForm)
{
    return isForm ? member == u"ClientWidth" || member == u"ClientHeight"
                  : member == u"Left" || member == u"Top" || member == u"Width" || member == u"Height";
}

QString describe(const QObject *object)
{
    return QStringLiteral("%1 (%2)").arg(object->objectName(), object->metaObject()->className());
}

} // namespace

LayoutReader::LayoutReader(TForm *form)
    : form(form)
{
}

// Runs in phases that build on each other: first the whole XML, then what needs every control to
// exist. Nothing is reset between calls and outline is moved out at the end, so each layout needs
// a LayoutReader of its own. The outline is kept last, so a form whose layout failed on the way
// gets none from this call.
void LayoutReader::read(QIODevice &device, const QString &sourceName)
{
    source = sourceName;
    try {
        xml.open(device);
        readRoot();
        xml.readEnd();
    } catch (const LayoutError &error) {
        throw located(xml.line(), QString::fromUtf8(error.what()));
    }
    checkFields();
    resolveReferences();
    // After the references, since writing those runs property setters too, and no handler is to be
    // called by loading.
    bindEvents();
    setTabOrder();
    outline.layoutText = xml.text();
    LayoutOutline::keep(*form, std::move(outline));
}

void LayoutReader::readRoot()
{
    if (xml.name() != u"object")
        throw LayoutError(QStringLiteral("das Layout beginnt nicht mit <object>"));
    rootLine = xml.line();
    allowAttributes({QLatin1String("class"), QLatin1String("name")});
    const QString kind = attribute("class");
    if (kind != QLatin1String(form->metaObject()->className()))
        throw LayoutError(QStringLiteral("das Layout beschreibt %1, nicht %2").arg(kind, form->metaObject()->className()));
    form->setObjectName(attribute("name"));
    // The form is outlined before any control, so it takes index 0, where
    // LayoutOutline::clientSize looks for it.
    readMembers(form, outlineControl(form, kind), QPoint());
}

void LayoutReader::readObject(QWidget *parent, QPoint parentOrigin)
{
    allowAttributes({QLatin1String("class"), QLatin1String("name")});
    const QString name = attribute("name");
    // The form itself is not in named, so its name is compared apart. The check comes before
    // createControl, so a repeated name makes no control.
    if (named.contains(name) || name == form->objectName())
        throw LayoutError(QStringLiteral("der Name %1 kommt zweimal vor").arg(name));
    const QString kind = attribute("class");
    QObject *control = createControl(kind, parent);
    control->setObjectName(name);
    // Entered before the members are read, so that an object nested in this one cannot take its
    // name.
    named.insert(name, control);
    if (auto *widget = qobject_cast<QWidget *>(control))
        controlsOf[parent].append(widget);
    assignField(control);
    readMembers(control, outlineControl(control, kind), parentOrigin);
}

void LayoutReader::readMembers(QObject *object, int index, QPoint parentOrigin)
{
    // A control's place is its parent's; the form's Left and Top are on the screen, and
    // its size is its client area's, which its frame's (Width, Height) is not.
    const bool isForm = object == form;
    QRect place;
    bool placed = false;
    QSet<QString> given;
    while (xml.nextElement()) {
        const QString member = xml.name();
        if (member == u"object") {
            auto *container = qobject_cast<QWidget *>(object);
            if (!container)
                throw LayoutError(QStringLiteral("%1 kann keine Steuerelemente enthalten").arg(describe(object)));
            // The child's origin uses the Left and Top read so far, so these have to stand before
            // the first child. A panel at 32, 20 in the form with a button at 8, 4 hands on the
            // origin 32, 20, and the button's place starts at 40, 24.
            readObject(container, isForm ? QPoint() : parentOrigin + place.topLeft());
            continue;
        }
        if (given.contains(member))
            throw LayoutError(QStringLiteral("%1.%2 kommt zweimal vor").arg(object->objectName(), quoted(member)));
        given.insert(member);
        const QVariant value = readMember(object, member, index);
        if (isPlace(member, isForm)) {
            setEdge(place, member, value.toInt(), isForm);
            placed = true;
        }
    }
    // Looked up by index only now: nested objects have appended to controlList meanwhile, which
    // could have moved its items. Without a place member the outline's empty QRect stays.
    if (placed)
        outline.controlList[index].place = place.translated(parentOrigin);
}

// Copies the object's name, so the name has to be set before. The place is filled in by
// readMembers, and events refer to the control by the index returned.
int LayoutReader::outlineControl(QObject *object, const QString &kind)
{
    outline.controlList.append({object, kind, object->objectName(), QRect()});
    return int(outline.controlList.size()) - 1;
}

QVariant LayoutReader::readMember(QObject *object, const QString &member, int index)
{
    const QByteArray name = member.toUtf8();
    const QMetaMethod event = layerEvent(object, name);
    auto *eventSource = dynamic_cast<EventSource *>(object);
    const bool isEvent = event.isValid() && eventSource;
    const QMetaProperty own = layerProperty(object, name.constData());
    const QMetaProperty common = controlProperty(object, name.constData());
    if (!isEvent && !own.isWritable() && !common.isWritable())
        throw LayoutError(QStringLiteral("%1 hat keine Eigenschaft %2").arg(describe(object), quoted(member)));
    // Whatever is wrong with a member's value is told with the member's name.
    try {
        // A property declared by the object's own layer class goes before the one of TControl with
        // the same name; the last argument says that TControl's is meant.
        if (!isEvent)
            return readProperty(object, own.isWritable() ? own : common, !own.isWritable());
        readEvent(eventSource, event, index, member);
        return QVariant();
    } catch (const LayoutError &error) {
        throw LayoutError(QStringLiteral("%1.%2: %3").arg(object->objectName(), member, QString::fromUtf8(error.what())));
    }
}

QVariant LayoutReader::readProperty(QObject *object, const QMetaProperty &property, bool common)
{
    if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        allowAttributes({});
        // The named control may come later in the layout, so only its name and line are noted
        // here; resolveReferences writes the property.
        references.append({object, property, xml.readText(), xml.line()});
        return QVariant();
    }
    QVariant value = readValue(property);
    bool written = false;
    if (common) {
        // The property belongs to TControl, a gadget wrapped around the widget for this one write.
        // The cast holds because controlProperty finds nothing for an object that is no widget.
        TControl control(static_cast<QWidget *>(object));
        written = property.writeOnGadget(&control, value);
    } else {
        written = property.write(object, value);
    }
    if (!written)
        throw LayoutError(QStringLiteral("dieser Wert wird nicht angenommen"));
    return value;
}

QVariant LayoutReader::readValue(const QMetaProperty &property)
{
    if (isGivenByAttributes(property)) {
        QVariant value = valueOfAttributes(xml.attributes(), property);
        xml.readEmpty();
        return value;
    }
    allowAttributes({});
    return valueOfText(xml.readText(), property);
}

void LayoutReader::readEvent(EventSource *eventSource, const QMetaMethod &event, int index, const QString &member)
{
    allowAttributes({});
    const QString handlerName = xml.readText();
    const QMetaObject *handlers = form->metaObject();
    // Image1Click is looked up as Image1Click(QObject*), slots inherited by the form's class
    // included. It is checked now, while the line is known, and connected in bindEvents.
    const int handlerIndex = handlers->indexOfSlot((handlerName + QStringLiteral("(QObject*)")).toUtf8().constData());
    if (handlerIndex < 0)
        throw LayoutError(QStringLiteral("%1 hat keinen Handler %2").arg(handlers->className(), quoted(handlerName)));
    bindings.append({eventSource, event, handlers->method(handlerIndex)});
    outline.bindingList.append({index, member, handlerName, event.methodIndex()});
}

QObject *LayoutReader::createControl(const QString &kind, QWidget *parent)
{
    const auto &classes = controlClasses();
    const auto found = std::find_if(classes.cbegin(), classes.cend(), [&kind](const QMetaObject *meta) {
        return kind == QLatin1String(meta->className());
    });
    if (found == classes.cend())
        throw LayoutError(QStringLiteral("unbekannte Art von Steuerelement: %1").arg(kind));
    // newInstance returns null where no invokable constructor takes a QWidget*, and readObject
    // uses the result at once, so a class added to controlClasses needs such a constructor.
    return (*found)->newInstance(Q_ARG(QWidget*, parent));
}

void LayoutReader::assignField(QObject *control)
{
    const QByteArray name = control->objectName().toUtf8();
    const QMetaObject *meta = form->metaObject();
    const int index = meta->indexOfProperty(name.constData());
    // The form class's own properties follow those of TForm. If TForm had 60 (0 to 59), the first
    // field would be 60, so this one comparison refuses an unknown name (-1) and a property of
    // TForm alike.
    if (index < TForm::staticMetaObject.propertyCount())
        throw LayoutError(QStringLiteral("%1 hat kein Feld %2").arg(meta->className(), name));
    if (!meta->property(index).write(form, QVariant::fromValue(control)))
        throw LayoutError(QStringLiteral("das Feld %1.%2 passt nicht zu %3").arg(meta->className(), name, describe(control)));
}

// The counterpart to assignField, which refuses a control without a field: together they make the
// layout's names and the form's fields match one to one.
void LayoutReader::checkFields() const
{
    const QMetaObject *meta = form->metaObject();
    for (int index = TForm::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        const QMetaProperty field = meta->property(index);
        if (!named.contains(QLatin1String(field.name())))
            throw located(rootLine, QStringLiteral("das Feld %1.%2 kommt im Layout nicht vor").arg(meta->className(), field.name()));
    }
}

void LayoutReader::resolveReferences() const
{
    for (const Reference &reference : references) {
        QObject *control = named.value(reference.name);
        const QMetaObject *wanted = reference.property.metaType().metaObject();
        if (!control || !control->metaObject()->inherits(wanted))
            throw located(reference.line, QStringLiteral("%1.%2: %3 ist kein %4 des Layouts")
                                              .arg(reference.object->objectName(), reference.property.name(),
                                                   quoted(reference.name), wanted->className()));
        // The variant takes the pointer as being of the property's type without a check of its
        // own, so the inherits test has to come first.
        reference.property.write(reference.object, QVariant(reference.property.metaType(), &control));
    }
}

void LayoutReader::bindEvents() const
{
    for (const Binding &binding : bindings)
        binding.source->bindEvent(binding.event, form, binding.handler);
}

void LayoutReader::setTabOrder()
{
    QWidget *previous = nullptr;
    appendTabStops(form, previous);
}

// Walks depth first; previous is handed on by reference, so the chain runs on from one container
// into the next. With a panel (0) that takes no focus and holds buttons A (0) and B (1), then an
// edit C (1) beside it, the calls are A to B and B to C.
void LayoutReader::appendTabStops(QWidget *parent, QWidget *&previous)
{
    QList<QWidget *> controls = controlsOf.value(parent);
    // Stable, so controls with the same TabOrder keep their stored order. The list is a copy, so
    // controlsOf keeps that order as well.
    std::stable_sort(controls.begin(), controls.end(), [](QWidget *first, QWidget *second) {
        return TControl(first).tabOrder() < TControl(second).tabOrder();
    });
    for (QWidget *control : std::as_const(controls)) {
        if (control->focusPolicy() & Qt::TabFocus) {
            if (previous)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
        appendTabStops(control, previous);
    }
}

QString LayoutReader::attribute(const char *name) const
{
    QString value = xml.attributes().value(QLatin1String(name)).toString();
    if (value.isEmpty())
        throw LayoutError(QStringLiteral("<%1> ohne Attribut %2").arg(quoted(xml.name()), QLatin1String(name)));
    if (value.size() > longestName)
        throw LayoutError(QStringLiteral("%1 \"%2\" ist länger als %3 Zeichen").arg(QLatin1String(name), quoted(value)).arg(longestName));
    return value;
}

void LayoutReader::allowAttributes(std::initializer_list<QLatin1String> names) const
{
    try {
        checkAttributes(xml.attributes(), names);
    } catch (const LayoutError &error) {
        throw LayoutError(QStringLiteral("<%1>: %2").arg(quoted(xml.name()), QString::fromUtf8(error.what())));
    }
}

LayoutError LayoutReader::located(qint64 line, const QString &message) const
{
    return LayoutError(QStringLiteral("%1, Zeile %2: %3").arg(source).arg(line).arg(message));
}
