// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A line of code wrapped to columns of a monospaced font as a reader of code breaks it:
// at a space, after an opening parenthesis, a comma or "::", before "->" or a member's
// ".", never within a text; a piece wider than a line where it must. Each rest goes on
// a line of its own within the same line (after a line separator), one column right of
// where the line starts; the line's own indent is kept to a quarter of the columns, as
// a strip beside the game holds a dozen of them.
//
// Qt wraps a plain text by the rules of prose, which find no place to break in
// "Button1->setEnabled(false);" but anywhere, and indents no wrapped rest.
QString wrappedCode(const QString &line, int columns);
