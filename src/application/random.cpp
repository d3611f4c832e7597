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
    // The distribution rejects the draws that would make some values likelier than
    // others, which a plain modulo would not.
    std::uniform_int_distribution<int> distribution(0, range - 1);
    return distribution(generator());
}

void RandSeed(quint32 seed)
{
    generator().seed(seed);
}
