// std::chrono's clocks and durations for the kit. <chrono> itself cannot be included here:
// every target compiles narrow literals as CP932, and libstdc++'s <chrono> holds a "µs"
// literal that has no CP932 form. <thread> declares the clocks, durations and sleeps.
#pragma once

#include <thread>

namespace sdl_kit {

using SteadyClock = std::chrono::steady_clock;

inline double ToSeconds(SteadyClock::duration d) {
  return std::chrono::duration<double>(d).count();
}

}  // namespace sdl_kit
