/*
 * Draws an index by laying the weights end to end on a line and finding the stretch that a random
 * point falls in. All draws share one generator, which seeds itself on first use and can be
 * reseeded for a repeatable sequence.
 */
#include "framework/utils/lucky_draw_utils.h"

#include <algorithm>

namespace bistro {

std::mt19937_64& LuckyDrawUtils::rnd() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

float LuckyDrawUtils::ArraySum(const std::vector<float>& weights) {
    return TakeSum(static_cast<int>(weights.size()), weights);
}

float LuckyDrawUtils::TakeSum(int count, const std::vector<float>& weights) {
    float sum = 0;
    int n = std::min(count, static_cast<int>(weights.size()));
    for (int i = 0; i < n; ++i) sum += weights[static_cast<std::size_t>(i)];
    return sum;
}

// Weights {1, 3} give total 4000 and r from 0 to 3999: r = 999 is x = 0.999 and picks 0, r = 1000
// is x = 1 and picks 1. A zero weight spans an empty stretch, so the loop cannot pick it.
int LuckyDrawUtils::Get(const std::vector<float>& weights) {
    auto total = static_cast<int64_t>(ArraySum(weights) * 1000);
    int64_t r = total > 0 ? std::uniform_int_distribution<int64_t>(0, total - 1)(rnd()) : 0;
    float x = static_cast<float>(r) / 1000;
    for (int k = 0; k < static_cast<int>(weights.size()); ++k)
        if (TakeSum(k, weights) <= x && x < TakeSum(k + 1, weights)) return k;
    return 0;
}

}  // namespace bistro
