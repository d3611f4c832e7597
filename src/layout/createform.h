// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tform.h"

#include <memory>

// Reads the stored layout of form's class, the resource ":/layouts/<class name>.xml",
// into form and then raises its OnCreate. Throws LayoutError when the layout is missing
// or cannot be read.
void loadLayout(TForm &form);

// Makes a form of class Form from its stored layout, as the application and the tests
// do.
template <class Form>
std::unique_ptr<Form> createForm()
{
    auto form = std::make_unique<Form>();
    loadLayout(*form);
    return form;
}
