// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutoutline.h"

#include "createform.h"
#include "layouterror.h"
#include "layoutxml.h"
#include "tform.h"

#include <QFile>
#include <QMetaMethod>

// Walks the layout's tree as the layout reader does, keeping only names, places and
// events; whatever the reader took when it made the form is read here without checks
// of its own, but the XML's.
class LayoutOutline::Reader
{
public:
    Reader(const TForm &form, LayoutOutline &outline)
        : form(form)
        , outline(outline)
    {
    }

    void read(QIODevice &device)
    {
        xml.open(device);
        readObject(QPoint());
        xml.readEnd();
    }

private:
    void readObject(QPoint parentOrigin)
    {
        const int index = int(outline.controlList.size());
        Control control;
        control.kind = xml.attributes().value(QLatin1String("class")).toString();
        control.name = xml.attributes().value(QLatin1String("name")).toString();
        control.object = index == 0 ? const_cast<TForm *>(&form) : form.findChild<QObject *>(control.name);
        if (!control.object)
            throw LayoutError(QStringLiteral("%1 hat kein Steuerelement %2").arg(form.objectName(), quoted(control.name)));
        outline.controlList.append(control);

        // A control's place is its parent's; the form's Left and Top are on the screen,
        // and its size is its client area's, which its frame's (Width, Height) is not.
        const bool isForm = index == 0;
        QRect place;
        bool placed = false;
        while (xml.nextElement()) {
            const QString member = xml.name();
            if (member == u"object") {
                readObject(isForm ? QPoint() : parentOrigin + place.topLeft());
                continue;
            }
            const QString text = xml.readText();
            if (isForm ? member == u"ClientWidth" || member == u"ClientHeight"
                       : member == u"Left" || member == u"Top" || member == u"Width" || member == u"Height") {
                setEdge(place, member, text.toInt());
                placed = true;
            } else if (isEvent(control.object, member)) {
                const QByteArray signature = member.toUtf8() + "(QObject*)";
                outline.bindingList.append({index, member, text,
                                            control.object->metaObject()->indexOfSignal(signature.constData())});
            }
        }
        if (placed)
            outline.controlList[index].place = place.translated(parentOrigin);
    }

    static void setEdge(QRect &place, const QString &member, int value)
    {
        if (member == u"Left")
            place.moveLeft(value);
        else if (member == u"Top")
            place.moveTop(value);
        else if (member == u"Width" || member == u"ClientWidth")
            place.setWidth(value);
        else
            place.setHeight(value);
    }

    static bool isEvent(const QObject *object, const QString &member)
    {
        const QByteArray signature = member.toUtf8() + "(QObject*)";
        return object->metaObject()->indexOfSignal(signature.constData()) >= 0;
    }

    const TForm &form;
    LayoutOutline &outline;
    LayoutXml xml;
};

LayoutOutline::LayoutOutline(const TForm &form)
{
    QFile file;
    openStoredLayout(form, file);
    Reader(form, *this).read(file);
}

LayoutOutline::LayoutOutline(const TForm &form, QIODevice &device)
{
    Reader(form, *this).read(device);
}
