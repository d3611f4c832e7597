// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the faces that stand for the layouts' fonts come from: on Linux from the
// distribution's package, on Windows from the folder "fonts" beside the program, which
// the zip and the installer bring along, in a page from the program itself. One file
// per platform, chosen by the build; the faces are added and used in systemfonts.cpp.
namespace ShippedFonts {

// The folder of the faces that come with the program, or an empty string where the
// system's font configuration finds them itself.
QString folder();

// Where the player finds the faces, for a message that names one missing.
QString source();

// Whether what Qt draws of its own (the speed bar's menu, a message box) takes the
// captions' face, where the platform has no desktop font for it.
bool lendsApplicationFont();

} // namespace ShippedFonts
