// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tform.h"

#include <QString>

#include <memory>

class QFile;
class QIODevice;

// Reads a layout from device into form and then raises its OnCreate; source names the
// layout in the messages. Throws LayoutError naming the line and what is wrong.
void loadLayout(TForm &form, QIODevice &device, const QString &source);

// The same with the stored layout of form's class, the resource
// ":/layouts/<class name>.xml"; a missing one is an error too.
void loadLayout(TForm &form);

// The same with the layout in the file at path, in place of the stored one.
void loadLayoutFile(TForm &form, const QString &path);

// Opens the stored layout of form's class in file; throws LayoutError where it is
// missing.
void openStoredLayout(const TForm &form, QFile &file);

// Makes a form of class Form from its stored layout, or from the layout in the file at
// layoutFile, as the application and the tests do.
template <class Form>
std::unique_ptr<Form> createForm(const QString &layoutFile = QString())
{
    auto form = std::make_unique<Form>();
    if (layoutFile.isEmpty())
        loadLayout(*form);
    else
        loadLayoutFile(*form, layoutFile);
    return form;
}
