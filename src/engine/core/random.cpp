#include "engine/core/random.h"

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(std::random_device{}());
    return gen;
}
}  // namespace

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Our own mapping (not std::uniform_int_distribution) so that a seed gives the same draws
    // with every standard library.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Gen()(); while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::Range(float lo, float hi) {
    // 24 random bits give every float step of [0, 1] including both ends.
    uint64_t bits = Gen()() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * t;
}

void Random::Seed(uint64_t seed) { Gen().seed(seed); }
std::mt19937_64& Random::Generator() { return Gen(); }

}  // namespace engine
