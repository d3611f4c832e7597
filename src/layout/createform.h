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

// Opens the stored layout of form's class in file; throws LayoutError where it is
// missing.
void openStoredLayout(const TForm &form, QFile &file);

// Makes a form of class Form from its stored layout, as the application and the tests
// do.
template <class Form>
std::unique_ptr<Form> createForm()
{
    auto form = std::make_unique<Form>();
    loadLayout(*form);
    return form;
}
