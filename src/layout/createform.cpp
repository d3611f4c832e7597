// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "createform.h"

#include "layouterror.h"
#include "layoutreader.h"

#include <QFile>

// Fills a form from a layout: the other two overloads open a file, stored or given by path, and
// hand it to this one, where a LayoutError from reading leaves loaded() uncalled.
void loadLayout(TForm &form, QIODevice &device, const QString &source)
{
    LayoutReader(&form).read(device, source);
    form.loaded();
}

void loadLayout(TForm &form)
{
    QFile file;
    openStoredLayout(form, file);
    loadLayout(form, file, file.fileName());
}

void loadLayoutFile(TForm &form, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(QStringLiteral("Das Layout %1 lässt sich nicht öffnen: %2").arg(path, file.errorString()));
    loadLayout(form, file, path);
}

void openStoredLayout(const TForm &form, QFile &file)
{
    // The name comes from the object's runtime meta-object, so a form of class TForm1 reads
    // ":/layouts/TForm1.xml" even through a TForm reference.
    file.setFileName(QStringLiteral(":/layouts/%1.xml").arg(form.metaObject()->className()));
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(QStringLiteral("Das Layout %1 fehlt.").arg(file.fileName()));
}
