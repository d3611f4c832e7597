// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "accessiblefactory.h"

#include "containeraccessible.h"
#include "imageaccessible.h"
#include "tform.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tpanel.h"

QAccessibleInterface *accessibleInterfaceFor(const QString &, QObject *object)
{
    // A form is a window of its own; Qt would call any other top-level widget a filler.
    if (auto *form = qobject_cast<TForm *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto *image = qobject_cast<TImage *>(object))
        return new ImageAccessible(image);
    // Asked for as soon as a container is made, before any picture is put on it.
    if (qobject_cast<TGroupBox *>(object) || qobject_cast<TPanel *>(object))
        return new ContainerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
