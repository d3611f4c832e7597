// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "random.h"

#include <QTime>

#include <random>

namespace {

std::mt19937 &generator()
{
    static std::mt19937 engine;
    return engine;
}

} // namespace

void Randomize()
{
    RandSeed(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
}

int Random(int range)
{
    Q_ASSERT(range > 0);
    // The engine's numbers are the same everywhere, but the standard leaves the mapping
    // of its distributions to each library: the game maps them itself, so that a seed
    // plays the same game whatever library built it. Of the 2^32 numbers the engine
    // gives, those at or above the last whole multiple of range are drawn again: each of
    // the range's values then stands for equally many, which a plain modulo would not.
    constexpr quint64 numbers = quint64(1) << 32;
    const quint64 accepted = numbers - numbers % quint64(range);
    quint64 number = generator()();
    while (number >= accepted)
        number = generator()();
    return int(number % quint64(range));
}

void RandSeed(quint32 seed)
{
    generator().seed(seed);
}
