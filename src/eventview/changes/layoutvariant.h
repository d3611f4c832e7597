// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "programchanger.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The variant a class made of the running program, kept as a layout of the program's
// own format: the layout the form was built from with the values and bindings changed
// by hand and still in force, not what the game's own events changed since. Opened in
// the running program, such a file is read as strictly as the layout reader reads one,
// and taken whole or not at all.
namespace LayoutVariant {

// The layout as built, with changer's changes in force.
QByteArray write(const ProgramChanger &changer);
// What of the variant's changes the layout cannot keep, in words ("HitCount"), or none.
QString notKept(const ProgramChanger &changer);

// Takes back every change by hand and makes, by hand, those that the layout in device
// (named source in the words) makes to the layout the form was built from, each one of
// them, where the game's own events have made a value so already too. Refused,
// with nothing changed, where the file is no layout, or one the layout reader would
// refuse, or one that differs from the form's in more than a change by hand can change
// while the program runs; the words name the place and the fault.
ProgramChanger::Outcome open(ProgramChanger &changer, QIODevice &device, const QString &source);

} // namespace LayoutVariant
