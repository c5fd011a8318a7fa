#pragma once

#include <cstdint>

namespace kit_internal {

// The kit's random numbers: a standard engine, seeded by the kit at KitInit.
void SeedRandom(std::uint32_t seed);

// Uniform over 0..n inclusive; 0 for n <= 0.
int UniformUpTo(int n);

}  // namespace kit_internal
