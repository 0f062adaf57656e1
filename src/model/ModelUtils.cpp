#include "model/ModelUtils.h"

#include "platform/Random.h"

#include <cmath>
#include <limits>

namespace {
// The program's one stream (platform/Random.h), so that seeding it repeats the model's draws too.
class DefaultSource : public RandomSource {
public:
    std::int64_t Range(std::int64_t low, std::int64_t high) override {
        if (high <= low)
            return low;
        constexpr std::int64_t bottom = std::numeric_limits<int>::min();
        const auto span = std::uint64_t(high - low);
        if (span < (std::uint64_t(1) << 32)) {
            // The stream draws the offset below span whatever the bounds, so a window at the bottom of the int
            // range gives the same draw as [low, high) would, also where high lies past the int range.
            const int offset = randomness::Range(int(bottom), int(bottom + std::int64_t(span)));
            return low + (std::int64_t(offset) - bottom);
        }
        // The whole int range (IntRand from its minimum to its maximum), in two halves; no caller draws wider.
        const auto upper = std::uint32_t(randomness::Range(0, 1 << 16));
        const auto lower = std::uint32_t(randomness::Range(0, 1 << 16));
        return low + std::int64_t((std::uint64_t(upper) << 16) | lower);
    }
    float Unit() override { return randomness::Unit(); }
};

DefaultSource defaultSource;
RandomSource* current = &defaultSource;

float Narrow(double d) {
    return static_cast<float>(d);
}

double RoundHalfEven(double d) {
    return std::nearbyint(d); // the default rounding mode rounds halves to even
}
} // namespace

RandomSource& RandomSource::Current() {
    return *current;
}

RandomSource::Scope::Scope(RandomSource& source) : previous(current) {
    current = &source;
}

RandomSource::Scope::~Scope() {
    current = previous;
}

namespace ModelUtils {
int IntRand(int min, int max) {
    if (max <= min)
        return min;
    // The bound is formed in 64 bits, so the top of the int range can be drawn.
    return static_cast<int>(RandomSource::Current().Range(min, std::int64_t(max) + 1));
}

float FloatRand(float min, float max) {
    const float u = RandomSource::Current().Unit();
    return (max - min) * u + min;
}

double DoubleRand(double min, double max) {
    const float u = RandomSource::Current().Unit();
    return (max - min) * double(u) + min;
}

double Log(double f, double p) {
    const float lf = std::log(Narrow(f));
    const float lp = std::log(Narrow(p));
    return Narrow(lf / lp);
}

double Log(double f) {
    return std::log(Narrow(f));
}

double Log10(double f) {
    return std::log10(Narrow(f));
}

double Round(double d) {
    return RoundHalfEven(Narrow(d));
}

std::int64_t RoundToLong(double d) {
    const double t = std::trunc(d);
    double r = t;
    if (d > 0 && d >= t + 0.5)
        r = t + 1;
    else if (d < 0 && d <= t - 0.5)
        r = t - 1;
    return TruncToLong(r);
}

int RoundToInt(double d) {
    return TruncToInt(RoundHalfEven(Narrow(d)));
}

int FloorToInt(double d) {
    return TruncToInt(std::floor(Narrow(d)));
}

int CeilToInt(double d) {
    return TruncToInt(std::ceil(Narrow(d)));
}

int TruncToInt(double d) {
    if (std::isnan(d))
        return 0;
    if (d >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (d <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

std::int64_t TruncToLong(double d) {
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (d <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}
} // namespace ModelUtils
