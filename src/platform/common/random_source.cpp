/*
 * Both functions share one process-wide engine, so reseeding restarts the sequence for every later
 * draw.
 */
#include "platform/common/random_source.h"

#include <random>

namespace kit_internal {
namespace {

std::mt19937& Engine() {
  // Built on first use with the standard's default seed, so draws made before SeedRandom repeat
  // from run to run.
  static std::mt19937 engine{5489u};
  return engine;
}

}  // namespace

void SeedRandom(std::uint32_t seed) { Engine().seed(seed); }

int UniformUpTo(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n)(Engine());
}

}  // namespace kit_internal
