// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The fonts a stored layout names (MS Sans Serif, Courier New). Each stands for a face of
// the same metrics, so that every caption keeps the width it was laid out for, found by
// its exact family in Qt's font database rather than through fontconfig's fallbacks,
// whose order differs from one machine to the next.
namespace SystemFonts {

// The family that stands for a layout's font name, or an empty string when layouts
// have no font of that name. Where the named face is missing, the narrowest face the
// machine has of the same kind (proportional, or of fixed pitch) stands in.
QString family(const QString &layoutName);

// One line that names the faces this machine lacks, where they come from and what
// stands in for them; empty when none is missing.
QString missingFaces();

} // namespace SystemFonts
