// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tapplication.h"

#include <QTest>

// Like QTEST_MAIN, but with the game's own application object, so that tests see the
// same fonts, title and error handling as the program.
#define ZIELFELD_TEST_MAIN(TestObject)              \
    int main(int argc, char *argv[])                \
    {                                               \
        TApplication application;                   \
        application.setTitle(QStringLiteral("Zielfeld")); \
        TestObject test;                            \
        return QTest::qExec(&test, argc, argv);     \
    }
