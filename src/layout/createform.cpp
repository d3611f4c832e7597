// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "createform.h"

#include "layouterror.h"
#include "layoutreader.h"

#include <QFile>

void loadLayout(TForm &form)
{
    const QString source = QStringLiteral(":/layouts/%1.xml").arg(form.metaObject()->className());
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(QStringLiteral("Das Layout %1 fehlt.").arg(source));
    LayoutReader(&form).read(file, source);
    form.loaded();
}
