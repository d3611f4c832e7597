// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayList>

// The benchmark's words where there is no command line: a page gives them in its
// global zielfeldBench ("game 10"). One file for a page and one for the native
// programs, chosen by the build.
namespace BenchWords {

// The mode and the seconds, each empty where none is given.
QByteArrayList fromPage();

} // namespace BenchWords
