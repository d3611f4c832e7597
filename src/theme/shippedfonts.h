// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the faces that stand for the layouts' fonts come from: on Linux from the
// distribution's package, on Windows from the folder "fonts" beside the program, which
// the zip and the installer bring along, in a page from the program itself. One file
// per platform, chosen by the build.
namespace ShippedFonts {

// Makes the faces that come with the program known to Qt, before they are looked up.
void add();

// Where the player finds the faces, for a message that names one missing.
QString source();

} // namespace ShippedFonts
