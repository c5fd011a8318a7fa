// The browser: the game's stack is put aside (ASYNCIFY) and the page goes on until the time is
// up.
#include <emscripten.h>

#include "platform/sdl/thread_sleep.h"

namespace sdl_kit {

void SleepFor(SteadyClock::duration duration) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
  emscripten_sleep(static_cast<unsigned>(ms > 0 ? ms : 0));
}

}  // namespace sdl_kit
