#pragma once
#include "model/ModelUtils.h"
#include "platform/Random.h"

#include <deque>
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

/// Draws a test names in advance, for the model's draws and for the platform's, which stay distinct sources. A
/// scripted draw answers the next draw of its source whose range it names (the model's `IntRand(a, b)` asks for
/// [a, b + 1)); a unit value answers the next unit draw. Every other draw comes from a seeded stream, so a step can be
/// pinned inside a whole turn. `Done` tells whether every scripted draw was asked for, range and order alike.
class SteeredDraws {
public:
    struct Draw {
        std::int64_t low, high;
        double value;
        bool unit = false;
    };
    static Draw Unit(float value) { return {0, 0, value, true}; }

    SteeredDraws(std::deque<Draw> model, std::deque<Draw> platform, unsigned seed = 1)
        : modelSide(std::move(model), seed), platformSide(std::move(platform), seed + 1), modelScope(modelSide),
          platformScope(platformSide) {}
    bool Done() const { return modelSide.script.empty() && platformSide.script.empty(); }

private:
    struct Side : RandomSource, randomness::Source {
        Side(std::deque<Draw> script, unsigned seed) : script(std::move(script)), engine(seed) {}
        std::int64_t Range(std::int64_t low, std::int64_t high) override {
            if (!script.empty() && !script.front().unit && script.front().low == low && script.front().high == high) {
                const auto v = std::int64_t(script.front().value);
                script.pop_front();
                return v;
            }
            return high <= low ? low : std::uniform_int_distribution<std::int64_t>(low, high - 1)(engine);
        }
        int Range(int low, int high) override { return int(Range(std::int64_t(low), std::int64_t(high))); }
        float Unit() override {
            if (!script.empty() && script.front().unit) {
                const auto v = float(script.front().value);
                script.pop_front();
                return v;
            }
            return std::uniform_real_distribution<float>(0, 1)(engine);
        }
        std::deque<Draw> script;
        std::mt19937 engine;
    };
    Side modelSide, platformSide;
    RandomSource::Scope modelScope;
    randomness::SourceScope platformScope;
};
} // namespace testenv
