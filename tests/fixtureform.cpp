// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "fixtureform.h"

#include <QFile>

#include <stdexcept>

void FixtureForm::handle(const QString &handler)
{
    // Count and mark come before the throw: a failing handler is still counted, a new name going
    // from 0 to 1, and leaves reached at "angefangen".
    ++calls[handler];
    reached = QStringLiteral("angefangen");
    if (handler == failingHandler) {
        if (standardFailure)
            throw std::runtime_error(failure.toStdString());
        throw 42;
    }
    reached = QStringLiteral("fertig");
}

QByteArray fixtureLayout()
{
    QFile layout(QStringLiteral(":/layouts/FixtureForm.xml"));
    if (!layout.open(QIODevice::ReadOnly))
        qFatal("the fixture's layout is missing");
    return layout.readAll();
}
