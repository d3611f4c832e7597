// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// The one random source of the process.

// Seeds it from the time of day, in milliseconds since midnight.
void Randomize();

// A uniformly distributed integer r with 0 <= r < range; range must be above 0. A seed
// gives the same numbers on every platform: the remainder of the engine's next number
// (a 32-bit Mersenne twister) by range, drawn again while that number is at or above the
// highest multiple of range that fits in 32 bits.
int Random(int range);

// Fixes the seed, so that tests can replay the draws; the program itself never calls it.
void RandSeed(quint32 seed);
