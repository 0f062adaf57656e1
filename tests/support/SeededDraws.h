#pragma once
#include "model/ModelUtils.h"

#include <random>

namespace testenv {
/// The game model's draws from a seeded generator, so that a game repeats exactly. For the tests that link the
/// model.
class SeededDraws : public RandomSource {
public:
    explicit SeededDraws(unsigned seed) : engine(seed), scope(*this) {}
    std::int64_t Range(std::int64_t low, std::int64_t high) override {
        return high <= low ? low : std::uniform_int_distribution<std::int64_t>(low, high - 1)(engine);
    }
    float Unit() override {
        constexpr std::uint32_t steps = 1u << 24;
        return float(std::uniform_int_distribution<std::uint32_t>(0, steps)(engine)) / float(steps);
    }

private:
    std::mt19937 engine;
    Scope scope;
};
} // namespace testenv
