// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "programchanger.h"

#include <QString>

// The variant a class made, carried by a link for a tablet that keeps no files: the
// values and bindings changed by hand and in force, the unit's variables too (a link is
// no layout), as plain text, "Button1.Enabled=true&Image7.OnClick=Button2Click", each
// name and value percent-encoded. Opened, a link's changes are checked as a layout's
// are and taken whole or not at all; its text is only ever read, never run.
namespace VariantLink {

// The most a link's changes may hold, in characters: all of them at once fit in far
// less, and a link longer than a few thousand characters is no link a person sends.
constexpr int longest = 4096;

// The changes in force, as a link carries them; none where there are none.
QString write(const ProgramChanger &changer);
// Takes back every change by hand and makes those of text instead. Refused, with
// nothing changed, where text is too long, or a part of it is no change a change by
// hand may make; the words name the part and the fault.
ProgramChanger::Outcome open(ProgramChanger &changer, const QString &text);

} // namespace VariantLink
