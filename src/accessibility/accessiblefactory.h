// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Qt describes every widget to assistive technology by itself; the images are no
// widgets but drawn on their container's canvas, so this factory describes them and the
// containers that hold them. Installed once, by the application.
QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object);
