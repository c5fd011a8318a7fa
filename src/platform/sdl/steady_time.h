// The kit's monotonic clock.
#pragma once

#include <chrono>

namespace sdl_kit {

using SteadyClock = std::chrono::steady_clock;

inline double ToSeconds(SteadyClock::duration d) {
  return std::chrono::duration<double>(d).count();
}

}  // namespace sdl_kit
