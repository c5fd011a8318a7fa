#include "shell/wait_timer.h"

#include "platform/kit.h"

void WaitTimer::Begin(int durationMs) {
  done = false;
  running = true;
  startTime = GetTickMs(0);
  elapsed = 0;
  duration = durationMs;
}

void WaitTimer::Poll() {
  if (!running) return;
  // The clock counts 31 bits; taking the difference modulo 2^31 keeps a wait that spans
  // the wrap positive, so it still ends.
  const auto now = static_cast<std::uint32_t>(GetTickMs(0));
  elapsed = static_cast<std::int32_t>((now - static_cast<std::uint32_t>(startTime)) & 0x7FFFFFFFu);
  if (elapsed >= duration) {
    done = true;
    running = false;
  }
}
