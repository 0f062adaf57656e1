#pragma once
#include <cstdint>

/// The one uniform random stream of the model: a whole number in [a, b) and a single-precision value in [0, 1].
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::int64_t Range(std::int64_t lowInclusive, std::int64_t highExclusive) = 0;
    virtual float Unit() = 0;

    static RandomSource& Current();
    /// Replaces the stream for the lifetime of the guard (scripted draws, seeded replays).
    class Scope {
    public:
        explicit Scope(RandomSource& source);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RandomSource* previous;
    };
};

/// Random numbers and the model's fixed rounding rules. The game computes the same on every device, so precision and
/// the order of draws are part of each rule.
namespace ModelUtils {
/// Flags the game sets around its turns; nothing in the model reads them.
inline bool WithinGameTurn = false;
inline bool WithinEventTurn = false;
/// Profiling counters of the game; they count nothing here.
inline void PrintCounter(const char*) {}
inline void ClearCounter() {}
/// A uniform whole number from min to max, both included; max below min gives min.
int IntRand(int min, int max);
float FloatRand(float min, float max);
double DoubleRand(double min, double max);
double Log(double f, double p);
double Log(double f);
double Log10(double f);
double Round(double d);
std::int64_t RoundToLong(double d);
int RoundToInt(double d);
int FloorToInt(double d);
int CeilToInt(double d);
inline double Max(double a, double b) {
    return a > b ? a : b;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
inline double Min(double a, double b) {
    return a > b ? b : a;
}
inline int Min(int a, int b) {
    return a > b ? b : a;
}
inline double Clamp(double val, double min, double max) {
    return val < min ? min : (val > max ? max : val);
}
inline int Clamp(int val, int min, int max) {
    return val < min ? min : (val > max ? max : val);
}
inline double Lerp(double start, double end, double progress) {
    return progress > 1 ? end : (progress < 0 ? start : (end - start) * progress + start);
}
/// The model's quotient, in the precision of its arguments: a division by zero gives 0, so that no NaN or infinity
/// reaches a record that a library reads or a variable that an event compares.
inline float Quotient(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}
inline double Quotient(double a, double b) {
    return b == 0 ? 0.0 : a / b;
}
/// Real to integer as the model's casts do: truncated toward zero, saturating, NaN gives 0.
int TruncToInt(double d);
std::int64_t TruncToLong(double d);
} // namespace ModelUtils
