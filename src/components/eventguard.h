// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <exception>

void reportHandlerError(const QString &message);

// Handlers run from inside Qt's own event delivery, which must never be unwound by an
// exception. Every event is raised behind this guard: whatever a handler throws stops
// that handler only, is shown in the application's error box, and the loop goes on.
template <typename Raise>
void raiseGuarded(Raise &&raise) noexcept
{
    try {
        raise();
    } catch (const std::exception &error) {
        reportHandlerError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportHandlerError(QStringLiteral("Unbekannter Fehler"));
    }
}
