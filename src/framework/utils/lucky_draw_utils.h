// A weighted draw: an index with probability in proportion to its weight, from a generator of
// its own (seedable for tests).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace bistro {

class LuckyDrawUtils {
public:
    // Weights are counted to thousandths; 0 when nothing matches (all weights 0).
    static int Get(const std::vector<float>& weights);
    static float ArraySum(const std::vector<float>& weights);
    // The sum of the first count weights.
    static float TakeSum(int count, const std::vector<float>& weights);
    static void Seed(uint64_t seed) { rnd().seed(seed); }

private:
    static std::mt19937_64& rnd();
};

}  // namespace bistro
