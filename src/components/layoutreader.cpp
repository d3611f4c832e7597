// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutreader.h"

#include "controlproperties.h"
#include "layoutvalues.h"
#include "tbitbtn.h"
#include "tbutton.h"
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
#include <QMetaProperty>

#include <algorithm>
#include <functional>

namespace {

using Factory = std::function<QObject *(QWidget *parent)>;

// Wraps the constructor call in a lambda, since a constructor cannot itself be stored in a
// Factory.
template <class Control>
Factory factory()
{
    return [](QWidget *parent) { return new Control(parent); };
}

// Maps the class attribute of an <object> to its maker. The table is built at the first call; a
// control class without an entry is refused by createControl.
const QHash<QString, Factory> &factories()
{
    static const QHash<QString, Factory> kinds{
        {QStringLiteral("TPanel"), factory<TPanel>()},
        {QStringLiteral("TGroupBox"), factory<TGroupBox>()},
        {QStringLiteral("TImage"), factory<TImage>()},
        {QStringLiteral("TButton"), factory<TButton>()},
        {QStringLiteral("TBitBtn"), factory<TBitBtn>()},
        {QStringLiteral("TScrollBar"), factory<TScrollBar>()},
        {QStringLiteral("TStaticText"), factory<TStaticText>()},
        {QStringLiteral("TEdit"), factory<TEdit>()},
        {QStringLiteral("TStatusBar"), factory<TStatusBar>()},
        {QStringLiteral("TTimer"), factory<TTimer>()},
    };
    return kinds;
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

// Creates and fills the controls first, then checks the fields, connects the events and sets the
// tab order. Values written during the read therefore reach no handler bound by the layout, and
// the tab order is worked out once all siblings exist. The first fault throws LayoutError and
// leaves the form partly filled.
void LayoutReader::read(QIODevice &device, const QString &sourceName)
{
    source = sourceName;
    xml.setDevice(&device);
    if (!xml.readNextStartElement())
        fail(xml.hasError() ? xml.errorString() : QStringLiteral("das Layout ist leer"));
    readRoot();
    // readRoot stops at the root's end tag; after it, only white space and comments may follow.
    // atEnd is also true after an XML error, so hasError is tested as well.
    xml.readNext();
    while (!xml.atEnd() && (xml.isWhitespace() || xml.isComment()))
        xml.readNext();
    if (xml.hasError() || !xml.atEnd())
        fail(xml.hasError() ? xml.errorString() : QStringLiteral("nach dem Formular folgt noch etwas"));
    checkFields();
    bindEvents();
    setTabOrder();
}

void LayoutReader::readRoot()
{
    if (xml.name() != u"object")
        fail(QStringLiteral("das Layout beginnt nicht mit <object>"));
    const QString kind = attribute("class");
    if (kind != QLatin1String(form->metaObject()->className()))
        fail(QStringLiteral("das Layout beschreibt %1, nicht %2").arg(kind, form->metaObject()->className()));
    // Set before the members are read, because readObject refuses a control that has the form's
    // name.
    form->setObjectName(attribute("name"));
    readMembers(form);
}

void LayoutReader::readObject(QWidget *parent)
{
    const QString name = attribute("name");
    // Names must be unique in the whole form, not just among siblings, since each control is
    // stored in a field of that name.
    if (named.contains(name) || name == form->objectName())
        fail(QStringLiteral("der Name %1 kommt zweimal vor").arg(name));
    QObject *control = createControl(attribute("class"), parent);
    control->setObjectName(name);
    named.insert(name, control);
    // Keeps the order of the document for each parent, which appendTabStops uses to settle ties.
    // An object that is no widget takes no focus and is left out.
    if (auto *widget = qobject_cast<QWidget *>(control))
        controlsOf[parent].append(widget);
    assignField(control);
    readMembers(control);
}

// Runs to the object's own end tag; properties and nested objects may be mixed. Each branch has to
// consume its element completely, or the loop would take the wrong end tag for the object's.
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
    // An XML error ends the loop just as an end tag does, so the two are told apart here.
    if (xml.hasError())
        fail(xml.errorString());
}

// Tries the name as an event, then as a property of the object's class, then as TabOrder or a
// common property. A class can thus give a common name its own meaning.
void LayoutReader::readProperty(QObject *object)
{
    const QByteArray name = xml.name().toUtf8();
    if (readEvent(object, name))
        return;
    auto *widget = qobject_cast<QWidget *>(object);
    const QMetaObject *meta = object->metaObject();
    // An unknown name has index -1, which yields an invalid property that is not writable, so the
    // later branches get their turn.
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
    if (property.isWritable()) {
        if (!property.write(object, readValue(object, property.metaType(), property.enumerator())))
            fail(QStringLiteral("%1 nimmt diesen Wert für %2 nicht an").arg(describe(object), name));
    } else if (widget && name == "TabOrder") {
        // Just noted here, as siblings that come later in the layout do not exist yet.
        tabOrder.insert(widget, readValue(object, QMetaType::fromType<int>()).toInt());
    } else if (widget && ControlProperties::typeOf(name).isValid()) {
        ControlProperties::apply(widget, name, readValue(object, ControlProperties::typeOf(name)));
    } else {
        fail(QStringLiteral("%1 hat keine Eigenschaft %2").arg(describe(object), name));
    }
}

QVariant LayoutReader::readValue(QObject *object, QMetaType type, const QMetaEnum &enumeration)
{
    // Taken before the value is read, because xml may have moved off the element by the time an
    // error is reported.
    const QString property = xml.name().toString();
    try {
        return readLayoutValue(xml, type, enumeration);
    } catch (const LayoutError &error) {
        fail(QStringLiteral("%1.%2: %3").arg(object->objectName(), property, QString::fromUtf8(error.what())));
    }
}

// An element is an event if the class has a signal of that name taking a QObject*: OnClick is
// looked up as OnClick(QObject*). On false nothing has been consumed, so readProperty can still
// read the value.
bool LayoutReader::readEvent(QObject *object, const QByteArray &name)
{
    const QMetaObject *meta = object->metaObject();
    const int eventIndex = meta->indexOfSignal(name + "(QObject*)");
    if (eventIndex < 0)
        return false;
    const QString handlerName = xml.readElementText();
    const QMetaObject *handlers = form->metaObject();
    const int handlerIndex = handlers->indexOfSlot((handlerName + QStringLiteral("(QObject*)")).toUtf8().constData());
    if (handlerIndex < 0)
        fail(QStringLiteral("%1 hat keinen Handler %2 für %3.%4")
                 .arg(handlers->className(), handlerName, object->objectName(), name));
    // Kept for bindEvents, which connects once the whole layout is read.
    bindings.append({object, meta->method(eventIndex), handlers->method(handlerIndex)});
    return true;
}

QObject *LayoutReader::createControl(const QString &kind, QWidget *parent)
{
    const auto made = factories().constFind(kind);
    if (made == factories().constEnd())
        fail(QStringLiteral("unbekannte Art von Steuerelement: %1").arg(kind));
    return (*made)(parent);
}

void LayoutReader::assignField(QObject *control)
{
    const QByteArray name = control->objectName().toUtf8();
    const QMetaObject *meta = form->metaObject();
    const int index = meta->indexOfProperty(name.constData());
    // Refuses an unknown name (-1) and also the properties inherited up to TForm: a control named
    // objectName would find index 0 and must not overwrite it. Fields start at TForm's property
    // count.
    if (index < TForm::staticMetaObject.propertyCount())
        fail(QStringLiteral("%1 hat kein Feld %2").arg(meta->className(), name));
    // The write converts the QObject pointer to the field's own pointer type and fails if the
    // control is of another class.
    if (!meta->property(index).write(form, QVariant::fromValue(control)))
        fail(QStringLiteral("das Feld %1.%2 passt nicht zu %3").arg(meta->className(), name, describe(control)));
}

// The counterpart of assignField: together they ensure that every field of the form has its
// control. Any property declared below TForm counts as such a field, so a form class cannot
// declare one for another purpose.
void LayoutReader::checkFields() const
{
    const QMetaObject *meta = form->metaObject();
    for (int index = TForm::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        const QMetaProperty field = meta->property(index);
        if (!named.contains(QLatin1String(field.name())))
            fail(QStringLiteral("das Feld %1.%2 kommt im Layout nicht vor").arg(meta->className(), field.name()));
    }
}

void LayoutReader::bindEvents() const
{
    for (const Binding &binding : bindings)
        QObject::connect(binding.sender, binding.event, form, binding.handler);
}

void LayoutReader::setTabOrder()
{
    QWidget *previous = nullptr;
    appendTabStops(form, previous);
}

// Links the tab stops depth first: a control, then its children, then its next sibling. previous
// is passed by reference, so the chain runs on across the borders of containers.
void LayoutReader::appendTabStops(QWidget *parent, QWidget *&previous)
{
    QList<QWidget *> controls = controlsOf.value(parent);
    // A control without TabOrder counts as 0, and equal values keep the order of the document:
    // with 2, none and 0, the second control comes first, then the third, then the first.
    std::stable_sort(controls.begin(), controls.end(), [this](QWidget *first, QWidget *second) {
        return tabOrder.value(first) < tabOrder.value(second);
    });
    for (QWidget *control : std::as_const(controls)) {
        if (control->focusPolicy() & Qt::TabFocus) {
            if (previous)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
        // Done for controls that are no tab stop too, since a container that takes no focus may
        // hold some that do.
        appendTabStops(control, previous);
    }
}

// A missing attribute and an empty one read alike, and both are refused.
QString LayoutReader::attribute(const char *name)
{
    const QString value = xml.attributes().value(QLatin1String(name)).toString();
    if (value.isEmpty())
        fail(QStringLiteral("<%1> ohne Attribut %2").arg(xml.name(), QLatin1String(name)));
    return value;
}

// Does not return, and callers rely on it: createControl would otherwise dereference the end
// iterator. The line is where the reader stands now, so a field missed by checkFields is reported
// at the end of the layout.
void LayoutReader::fail(const QString &message) const
{
    throw LayoutError(QStringLiteral("%1, Zeile %2: %3").arg(source).arg(xml.lineNumber()).arg(message));
}
