// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "accessiblebridge.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

// Qt 6.4's web platform has no accessibility of its own: a page's QAccessible is never
// active, so no object announces a change. The page's mirror is therefore compared with
// the accessible objects a few times a second, and at once after an action from the
// page, and only what differs is written into the page.

namespace {

constexpr int comparedEveryMilliseconds = 100;

// Writes the mirror into the page: one element per object, under a hidden element after
// the canvas that screen readers reach but nobody sees, made at the first call. Each
// object of the JSON list (in tree order, a parent before its children) names its id,
// its parent's (0 for the top), its kind and what that kind shows; an element whose
// object has gone is removed. A button calls Module.zielfeldPress(id), a slider
// Module.zielfeldSetValue(id, value). (No line comments below, as the macro joins the
// lines, and no destructuring, which Emscripten's optimiser of this release misreads.)
EM_JS(void, writeMirror, (const char *json), {
    const objects = JSON.parse(UTF8ToString(json));
    let mirror = document.getElementById("zielfeld-accessible");
    if (!mirror) {
        mirror = document.createElement("div");
        mirror.id = "zielfeld-accessible";
        mirror.style.cssText = "position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden;"
            + "clip-path:inset(50%);white-space:nowrap";
        const canvas = document.querySelector("canvas");
        if (canvas)
            canvas.after(mirror);
        else
            document.body.appendChild(mirror);
        mirror.elements = new Map();
    }
    const make = object => {
        let element;
        switch (object.kind) {
        case "window":
            element = document.createElement("section");
            element.heading = element.appendChild(document.createElement("h1"));
            break;
        case "group":
            element = document.createElement("div");
            element.setAttribute("role", "group");
            break;
        case "button":
            element = document.createElement("button");
            element.type = "button";
            element.addEventListener("click", () => Module.zielfeldPress(object.id));
            break;
        case "slider":
            element = document.createElement("input");
            element.type = "range";
            element.step = "1";
            element.addEventListener("input", () => Module.zielfeldSetValue(object.id, Number(element.value)));
            break;
        case "status":
            element = document.createElement("div");
            element.setAttribute("role", "status");
            element.setAttribute("aria-live", "polite");
            break;
        case "image":
            element = document.createElement("div");
            element.setAttribute("role", "img");
            break;
        default:
            element = document.createElement("p");
        }
        element.kind = object.kind;
        return element;
    };
    const set = (element, property, value) => {
        if (element[property] !== value)
            element[property] = value;
    };
    const label = (element, name) => {
        if (element.getAttribute("aria-label") !== name)
            element.setAttribute("aria-label", name);
    };
    const seen = new Set();
    for (const object of objects) {
        seen.add(object.id);
        let element = mirror.elements.get(object.id);
        if (!element || element.kind !== object.kind) {
            if (element)
                element.remove();
            element = make(object);
            mirror.elements.set(object.id, element);
        }
        const parent = mirror.elements.get(object.parent) || mirror;
        if (element.parentNode !== parent)
            parent.appendChild(element);
        set(element, "hidden", object.hidden);
        switch (object.kind) {
        case "window":
            set(element.heading, "textContent", object.name);
            break;
        case "group":
        case "image":
            label(element, object.name);
            break;
        case "button":
            set(element, "textContent", object.name);
            set(element, "disabled", object.disabled);
            break;
        case "slider":
            label(element, object.name);
            element.setAttribute("aria-orientation", object.vertical ? "vertical" : "horizontal");
            set(element, "min", String(object.minimum));
            set(element, "max", String(object.maximum));
            set(element, "value", String(object.value));
            set(element, "disabled", object.disabled);
            break;
        case "status":
            set(element, "textContent", object.name + ": " + object.text);
            break;
        default:
            set(element, "textContent", object.name);
        }
    }
    mirror.elements.forEach((element, id) => {
        if (!seen.has(id)) {
            element.remove();
            mirror.elements.delete(id);
        }
    });
});

// What the page mirrors of an object, or an empty string for an object it passes over
// (its children then stand under its parent): a container without a name, a status bar,
// whatever has no role in a game.
QString kindOf(QAccessibleInterface *object)
{
    const QString name = object->text(QAccessible::Name);
    switch (object->role()) {
    case QAccessible::Window:
        return QStringLiteral("window");
    case QAccessible::Grouping:
    case QAccessible::Pane:
        return name.isEmpty() ? QString() : QStringLiteral("group");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
        return object->valueInterface() ? QStringLiteral("slider") : QString();
    case QAccessible::EditableText:
    {
        // A field the player cannot type into shows what the game counts.
        const QAccessible::State state = object->state();
        return state.readOnly || state.disabled ? QStringLiteral("status") : QString();
    }
    case QAccessible::StaticText:
        return name.isEmpty() ? QString() : QStringLiteral("text");
    case QAccessible::Graphic:
        // A picture that takes a click is pressed like a button.
        return object->actionInterface() ? QStringLiteral("button") : QStringLiteral("image");
    default:
        return QString();
    }
}

QString textOf(QAccessibleInterface *object)
{
    if (QAccessibleTextInterface *text = object->textInterface())
        return text->text(0, text->characterCount());
    return object->text(QAccessible::Value);
}

// Adds object and the objects under it to the list, in tree order.
void describe(QAccessibleInterface *object, QAccessible::Id parent, bool parentHidden, QJsonArray &list)
{
    const QString kind = kindOf(object);
    const QAccessible::State state = object->state();
    const bool hidden = parentHidden || state.invisible;
    QAccessible::Id under = parent;
    if (!kind.isEmpty()) {
        under = QAccessible::uniqueId(object);
        QJsonObject entry{
            {QStringLiteral("id"), qint64(under)},
            {QStringLiteral("parent"), qint64(parent)},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("name"), object->text(QAccessible::Name)},
            {QStringLiteral("hidden"), hidden},
            {QStringLiteral("disabled"), bool(state.disabled)},
        };
        if (kind == QLatin1String("status"))
            entry.insert(QStringLiteral("text"), textOf(object));
        if (QAccessibleValueInterface *value = object->valueInterface()) {
            entry.insert(QStringLiteral("value"), value->currentValue().toDouble());
            entry.insert(QStringLiteral("minimum"), value->minimumValue().toDouble());
            entry.insert(QStringLiteral("maximum"), value->maximumValue().toDouble());
            // A slider standing upright is one the player moves up and down.
            const QRect place = object->rect();
            entry.insert(QStringLiteral("vertical"), place.height() > place.width());
        }
        list.append(entry);
    }
    for (int index = 0; index < object->childCount(); ++index) {
        if (QAccessibleInterface *child = object->child(index))
            describe(child, under, hidden, list);
    }
}

class Mirror
{
public:
    void follow(QWidget *shown)
    {
        window = shown;
        auto *comparing = new QTimer(shown);
        QObject::connect(comparing, &QTimer::timeout, shown, [this] { compare(); });
        comparing->start(comparedEveryMilliseconds);
        // Apart from the window's first drawing, which the page waits for.
        QTimer::singleShot(0, shown, [this] { compare(); });
    }

    // Brings the page's mirror up to date where it differs from the objects.
    void compare()
    {
        QJsonArray list;
        if (window) {
            if (QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window))
                describe(top, 0, !window->isVisible(), list);
        }
        QByteArray json = QJsonDocument(list).toJson(QJsonDocument::Compact);
        if (json == written)
            return;
        written = std::move(json);
        writeMirror(written.constData());
    }

private:
    QPointer<QWidget> window;
    QByteArray written;
};

Mirror &mirror()
{
    static Mirror theMirror;
    return theMirror;
}

// A press from the page, as a screen reader gives it: the object's own press action,
// which follows the same rules as a click.
void pressFromPage(unsigned int id)
{
    if (QAccessibleInterface *object = QAccessible::accessibleInterface(id)) {
        QAccessibleActionInterface *actions = object->actionInterface();
        if (actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            actions->doAction(QAccessibleActionInterface::pressAction());
    }
    mirror().compare();
}

// A value set from the page, as a screen reader moves a slider: the control's own value,
// which raises its change as a key would.
void setValueFromPage(unsigned int id, double value)
{
    if (QAccessibleInterface *object = QAccessible::accessibleInterface(id)) {
        if (QAccessibleValueInterface *values = object->valueInterface())
            values->setCurrentValue(value);
    }
    mirror().compare();
}

} // namespace

EMSCRIPTEN_BINDINGS(zielfeld_accessible_bridge)
{
    emscripten::function("zielfeldPress", &pressFromPage);
    emscripten::function("zielfeldSetValue", &setValueFromPage);
}

namespace AccessibleBridge {

void follow(QWidget *window)
{
    mirror().follow(window);
}

} // namespace AccessibleBridge
