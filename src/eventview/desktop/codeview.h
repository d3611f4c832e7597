// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/handlercode.h"

#include <QPlainTextEdit>

// A handler's code as the events view shows it: monospaced, large enough for a class to
// read from a projected screen, coloured as a code editor colours C++, and the lines
// that changed state lit and set in bold. Read by a screen reader as text, line by line.
class CodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeView(QWidget *parent = nullptr);

    // Shows listing, its lines lit (indexes into its lines); the text itself is set anew
    // only where it is another listing.
    void show(const HandlerCode::Listing &listing, const QList<int> &lit);

private:
    QString shownText;
};
