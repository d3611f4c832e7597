// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tapplication.h"

#include <QTest>

// How long a test waits for what should come at once, a tick or a paint: far longer
// than a busy machine delays it, and short enough that a failing test reports in
// seconds.
constexpr int eventWait = 5000;

// Like QTEST_MAIN, but with the game's own application object, so that tests see the
// same fonts, title and error handling as the program.
#define ZIELFELD_TEST_MAIN(TestObject)                    \
    int main(int argc, char *argv[])                      \
    {                                                     \
        TApplication application("zielfeld");   \
        application.setTitle(QStringLiteral("Zielfeld")); \
        TestObject test;                                  \
        return QTest::qExec(&test, argc, argv);           \
    }
