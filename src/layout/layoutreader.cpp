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

#include <QIODevice>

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

bool isLayerClass(const QMetaObject *meta)
{
    return meta == &TForm::staticMetaObject || controlClasses().contains(meta);
}

// The property of that name declared by one of the layer's classes that object is.
QMetaProperty layerProperty(const QObject *object, const char *name)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const int index = meta->indexOfProperty(name);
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
    const QByteArray signature = name + "(QObject*)";
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const int index = meta->indexOfSignal(signature.constData());
        if (isLayerClass(meta) && index >= meta->methodOffset())
            return meta->method(index);
    }
    return QMetaMethod();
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

void LayoutReader::read(QIODevice &device, const QString &sourceName)
{
    source = sourceName;
    xml.setDevice(&device);
    if (!xml.readNextStartElement())
        fail(xml.hasError() ? xml.errorString() : QStringLiteral("das Layout ist leer"));
    readRoot();
    xml.readNext();
    while (!xml.atEnd() && (xml.isWhitespace() || xml.isComment()))
        xml.readNext();
    if (xml.hasError() || !xml.atEnd())
        fail(xml.hasError() ? xml.errorString() : QStringLiteral("nach dem Formular folgt noch etwas"));
    checkFields();
    resolveReferences();
    bindEvents();
    setTabOrder();
}

void LayoutReader::readRoot()
{
    if (xml.name() != u"object")
        fail(QStringLiteral("das Layout beginnt nicht mit <object>"));
    rootLine = xml.lineNumber();
    allowAttributes({QLatin1String("class"), QLatin1String("name")});
    const QString kind = attribute("class");
    if (kind != QLatin1String(form->metaObject()->className()))
        fail(QStringLiteral("das Layout beschreibt %1, nicht %2").arg(kind, form->metaObject()->className()));
    form->setObjectName(attribute("name"));
    readMembers(form);
}

void LayoutReader::readObject(QWidget *parent)
{
    allowAttributes({QLatin1String("class"), QLatin1String("name")});
    const QString name = attribute("name");
    if (named.contains(name) || name == form->objectName())
        fail(QStringLiteral("der Name %1 kommt zweimal vor").arg(name));
    QObject *control = createControl(attribute("class"), parent);
    control->setObjectName(name);
    named.insert(name, control);
    if (auto *widget = qobject_cast<QWidget *>(control))
        controlsOf[parent].append(widget);
    assignField(control);
    readMembers(control);
}

void LayoutReader::readMembers(QObject *object)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"object") {
            readProperty(object);
            continue;
        }
        auto *container = qobject_cast<QWidget *>(object);
        if (!container)
            fail(QStringLiteral("%1 kann keine Steuerelemente enthalten").arg(describe(object)));
        readObject(container);
    }
    if (xml.hasError())
        fail(xml.errorString());
}

void LayoutReader::readProperty(QObject *object)
{
    const QByteArray name = xml.name().toUtf8();
    if (readEvent(object, name))
        return;
    const QMetaProperty own = layerProperty(object, name.constData());
    const QMetaProperty common = controlProperty(object, name.constData());
    bool written = false;
    if (own.isWritable() && own.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        allowAttributes({});
        references.append({object, own, xml.readElementText(), xml.lineNumber()});
        return;
    }
    if (own.isWritable()) {
        written = own.write(object, readValue(object, own));
    } else if (common.isWritable()) {
        TControl control(static_cast<QWidget *>(object));
        written = common.writeOnGadget(&control, readValue(object, common));
    } else {
        fail(QStringLiteral("%1 hat keine Eigenschaft %2").arg(describe(object), name));
    }
    if (!written)
        fail(QStringLiteral("%1 nimmt diesen Wert für %2 nicht an").arg(describe(object), name));
}

QVariant LayoutReader::readValue(QObject *object, const QMetaProperty &property)
{
    try {
        return readLayoutValue(xml, property.metaType(), property.enumerator());
    } catch (const LayoutError &error) {
        fail(QStringLiteral("%1.%2: %3").arg(object->objectName(), property.name(), QString::fromUtf8(error.what())));
    }
}

bool LayoutReader::readEvent(QObject *object, const QByteArray &name)
{
    const QMetaMethod event = layerEvent(object, name);
    auto *eventSource = dynamic_cast<EventSource *>(object);
    if (!event.isValid() || !eventSource)
        return false;
    allowAttributes({});
    const bool bound = std::any_of(bindings.cbegin(), bindings.cend(), [&](const Binding &binding) {
        return binding.source == eventSource && binding.event == event;
    });
    if (bound)
        fail(QStringLiteral("%1.%2 ist schon gebunden").arg(object->objectName(), name));
    const QString handlerName = xml.readElementText();
    const QMetaObject *handlers = form->metaObject();
    const int handlerIndex = handlers->indexOfSlot((handlerName + QStringLiteral("(QObject*)")).toUtf8().constData());
    if (handlerIndex < 0)
        fail(QStringLiteral("%1 hat keinen Handler %2 für %3.%4")
                 .arg(handlers->className(), handlerName, object->objectName(), name));
    bindings.append({eventSource, event, handlers->method(handlerIndex)});
    return true;
}

QObject *LayoutReader::createControl(const QString &kind, QWidget *parent)
{
    const auto &classes = controlClasses();
    const auto found = std::find_if(classes.cbegin(), classes.cend(), [&kind](const QMetaObject *meta) {
        return kind == QLatin1String(meta->className());
    });
    if (found == classes.cend())
        fail(QStringLiteral("unbekannte Art von Steuerelement: %1").arg(kind));
    return (*found)->newInstance(Q_ARG(QWidget*, parent));
}

void LayoutReader::assignField(QObject *control)
{
    const QByteArray name = control->objectName().toUtf8();
    const QMetaObject *meta = form->metaObject();
    const int index = meta->indexOfProperty(name.constData());
    if (index < TForm::staticMetaObject.propertyCount())
        fail(QStringLiteral("%1 hat kein Feld %2").arg(meta->className(), name));
    if (!meta->property(index).write(form, QVariant::fromValue(control)))
        fail(QStringLiteral("das Feld %1.%2 passt nicht zu %3").arg(meta->className(), name, describe(control)));
}

void LayoutReader::checkFields() const
{
    const QMetaObject *meta = form->metaObject();
    for (int index = TForm::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        const QMetaProperty field = meta->property(index);
        if (!named.contains(QLatin1String(field.name())))
            failAt(rootLine, QStringLiteral("das Feld %1.%2 kommt im Layout nicht vor").arg(meta->className(), field.name()));
    }
}

void LayoutReader::resolveReferences() const
{
    for (const Reference &reference : references) {
        QObject *control = named.value(reference.name);
        const QMetaObject *wanted = reference.property.metaType().metaObject();
        if (!control || !control->metaObject()->inherits(wanted))
            failAt(reference.line, QStringLiteral("%1.%2: %3 ist kein %4 des Layouts")
                                       .arg(reference.object->objectName(), reference.property.name(), reference.name,
                                            wanted->className()));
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

void LayoutReader::appendTabStops(QWidget *parent, QWidget *&previous)
{
    QList<QWidget *> controls = controlsOf.value(parent);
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

QString LayoutReader::attribute(const char *name)
{
    QString value = xml.attributes().value(QLatin1String(name)).toString();
    if (value.isEmpty())
        fail(QStringLiteral("<%1> ohne Attribut %2").arg(xml.name(), QLatin1String(name)));
    return value;
}

void LayoutReader::allowAttributes(std::initializer_list<QLatin1String> names)
{
    try {
        checkAttributes(xml, names);
    } catch (const LayoutError &error) {
        fail(QString::fromUtf8(error.what()));
    }
}

void LayoutReader::fail(const QString &message) const
{
    failAt(xml.lineNumber(), message);
}

void LayoutReader::failAt(qint64 line, const QString &message) const
{
    throw LayoutError(QStringLiteral("%1, Zeile %2: %3").arg(source).arg(line).arg(message));
}
