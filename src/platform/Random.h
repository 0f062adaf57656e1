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
} // namespace randomness
