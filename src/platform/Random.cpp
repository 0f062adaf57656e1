#include "platform/Random.h"

#include <random>

namespace randomness {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
std::uint64_t lastSeed = 0;
Source* installed = nullptr;
} // namespace

std::uint64_t LastSeed() {
    return lastSeed;
}

void Seed(std::uint64_t seed) {
    lastSeed = seed;
    Engine().seed(std::mt19937::result_type(seed ^ (seed >> 32)));
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    if (installed != nullptr)
        return installed->Range(min, max);
    // The span may exceed int, so draw in 64 bits.
    const auto span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    std::uniform_int_distribution<std::uint64_t> draw(0, span - 1);
    return int(std::int64_t(min) + std::int64_t(draw(Engine())));
}

float Unit() {
    if (installed != nullptr)
        return installed->Unit();
    // Dividing by the largest draw, not one past it, makes 1 as reachable as 0.
    return float(double(Engine()() - std::mt19937::min()) / double(std::mt19937::max() - std::mt19937::min()));
}

SourceScope::SourceScope(Source& source) : previous(installed) {
    installed = &source;
}

SourceScope::~SourceScope() {
    installed = previous;
}
} // namespace randomness
