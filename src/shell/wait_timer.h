#pragma once

#include <cstdint>

// A wait measured in milliseconds of the kit's clock, polled once per frame by its owner.
struct WaitTimer {
  std::int32_t startTime = 0;
  std::int32_t elapsed = 0;
  std::int32_t duration = 0;
  bool done = false;
  bool running = false;

  void Begin(int durationMs);
  void Poll();
};
