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
    if (auto *image = qobject_cast<TImage *>(object))
        return new ImageAccessible(image);
    // Asked for as soon as a container is made, before any image is put on it. A form is
    // a window of its own; Qt would call any other top-level widget a filler.
    if (auto *form = qobject_cast<TForm *>(object))
        return new ContainerAccessible(form, QAccessible::Window);
    if (auto *box = qobject_cast<TGroupBox *>(object))
        return new ContainerAccessible(box, QAccessible::Grouping);
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new ContainerAccessible(panel, QAccessible::Pane);
    return nullptr;
}
