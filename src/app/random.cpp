// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 Generator(12345u);
}

int Random(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n)(Generator);
}

void SeedRandom(unsigned seed) { Generator.seed(seed); }

void SeedRandomFromSystem() {
    // The whole state of the generator is filled, not just 32 bits of it.
    try {
        std::random_device entropy;
        std::seed_seq seeds{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
        Generator.seed(seeds);
    } catch (const std::exception&) {
        // No entropy source at all: the clock still differs from one run to the next.
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seeds{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
        Generator.seed(seeds);
    }
}
