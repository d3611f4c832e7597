// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "createform.h"

#include "layouterror.h"
#include "layoutreader.h"

#include <QFile>

void loadLayout(TForm &form, QIODevice &device, const QString &source)
{
    LayoutReader(&form).read(device, source);
    form.loaded();
}

void loadLayout(TForm &form)
{
    const QString source = QStringLiteral(":/layouts/%1.xml").arg(form.metaObject()->className());
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(QStringLiteral("Das Layout %1 fehlt.").arg(source));
    loadLayout(form, file, source);
}
