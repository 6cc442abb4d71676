// The one seedable random generator of the game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Uniform whole number in [lo, hi); answers lo when the range is empty.
    static int Range(int lo, int hi);
    // Uniform number in the closed range [lo, hi].
    static float Range(float lo, float hi);
    // Uniform in [0, 1].
    static float value() { return Range(0.0f, 1.0f); }
    static void Seed(uint64_t seed);
    static std::mt19937_64& Generator();
};

}  // namespace engine
