// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "benchwords.h"

#include <emscripten/val.h>

#include <string>

namespace BenchWords {

QByteArrayList fromPage()
{
    const emscripten::val words = emscripten::val::global("zielfeldBench");
    if (words.isString())
        return QByteArray::fromStdString(words.as<std::string>()).split(' ') << "";
    return {"", ""};
}

} // namespace BenchWords
