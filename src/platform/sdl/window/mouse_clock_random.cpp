// Mouse, clock and random numbers.
#include "platform/common/random_source.h"
#include "platform/kit.h"
#include "platform/sdl/steady_time.h"
#include "platform/sdl/window/events.h"
#include "platform/sdl/window/game_clock.h"
#include "platform/sdl/window/video.h"

int GetMouseButtons() {
  if (sdl_kit::Window() == nullptr) return 0;
  return sdl_kit::Mouse().Buttons();
}

int GetMousePosition(int* x, int* y) {
  if (x != nullptr) *x = sdl_kit::Mouse().X();
  if (y != nullptr) *y = sdl_kit::Mouse().Y();
  return sdl_kit::Window() == nullptr ? -1 : 0;
}

namespace {

std::uint64_t clockReads = 0;

}  // namespace

std::uint64_t sdl_kit::GameClockReads() {
  return clockReads;
}

int GetTickMs(int /*flags*/) {
  ++clockReads;
  // A monotonic clock: waits must not jump when the system time is set.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<int>(ms.count() & 0x7FFFFFFF);
}

int RandomUpTo(int n) {
  return kit_internal::UniformUpTo(n);
}
