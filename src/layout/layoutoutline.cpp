// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "layoutoutline.h"

#include "layouterror.h"
#include "tform.h"

#include <QHash>

namespace {

// The outline of each form made from a layout, while it lives; forms live on the main
// thread alone.
QHash<const TForm *, LayoutOutline> &outlines()
{
    static QHash<const TForm *, LayoutOutline> kept;
    return kept;
}

} // namespace

const LayoutOutline &LayoutOutline::of(const TForm &form)
{
    const auto found = outlines().constFind(&form);
    if (found == outlines().cend())
        throw LayoutError(QStringLiteral("%1 wurde nicht aus einem Layout gemacht").arg(form.objectName()));
    return *found;
}

void LayoutOutline::keep(const TForm &form, LayoutOutline outline)
{
    if (!outlines().contains(&form))
        QObject::connect(&form, &QObject::destroyed, &form, [form = &form] { outlines().remove(form); });
    outlines()[&form] = std::move(outline);
}
