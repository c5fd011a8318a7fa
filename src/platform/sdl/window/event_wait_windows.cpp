// On Windows SDL's own wait sleeps on the window's message queue (MsgWaitForMultipleObjects)
// and wakes for any message or an event another thread queues, so the kit leaves the
// waiting to it. A pump there is a few PeekMessage calls on an empty queue: done every frame.
#include <SDL.h>

#include "platform/sdl/window/event_wait.h"
#include "platform/sdl/window/events.h"

namespace sdl_kit {
namespace {

// Whole milliseconds, rounded up: at most a millisecond late, and the schedule does not
// drift. The event stays in the queue for the pump.
bool SdlWaitedForEvents(SteadyClock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1;
}

}  // namespace

void PumpEventsIfAny() {
  PumpEvents();
}

void ExpectEvents() {}

bool WaitForInputUntil(SteadyClock::time_point due) {
  for (;;) {
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= due) return false;
    if (!SdlWaitedForEvents(due - now)) continue;
    PumpEvents();
    if (InputWaiting()) return true;
  }
}

void ResetEventWait() {}

}  // namespace sdl_kit
