#pragma once
#include <cstdint>

/// The program's one stream of uniform random numbers. Every draw of the app and the model comes from it, so that a
/// seeded run repeats exactly.
namespace randomness {
void Seed(std::uint64_t seed);
/// The seed last given to Seed; 0 before any.
std::uint64_t LastSeed();
/// A whole number from min up to but not including max; min when max <= min.
int Range(int min, int max);
/// A single-precision value from 0 to 1, both ends possible.
float Unit();

/// Answers the draws in place of the generator while a `SourceScope` holds it, so that a test can name them.
class Source {
public:
    virtual ~Source() = default;
    virtual int Range(int min, int max) = 0;
    virtual float Unit() = 0;
};
/// Puts a source in place of the generator for the scope's lifetime; the one before comes back afterwards.
class SourceScope {
public:
    explicit SourceScope(Source& source);
    ~SourceScope();
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;

private:
    Source* previous;
};
} // namespace randomness
