// On Windows the kit sleeps on the thread's message queue itself and pumps SDL's events only
// when a message came: under Wine every PeekMessage is a round trip to the wineserver, and
// SDL's own wait pumps before and after it sleeps, which a still screen would pay every
// frame. (Events other threads put into SDL's queue are handled at the next frame; only the
// window's input wakes the wait early, and that comes as messages.)
#include <windows.h>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/window/event_wait.h"
#include "platform/sdl/window/events.h"

namespace sdl_kit {
namespace {

// A pump at least this often even when the queue stayed quiet: SDL keeps a few timers of its
// own in the pump.
constexpr int kFramesBetweenForcedPumps = 8;

struct WaitState {
  bool expected = true;
  int framesSincePump = 0;
};

WaitState& EventWaitState() {
  return KitState<WaitState>();
}

void Pump() {
  PumpEvents();
  EventWaitState().expected = false;
  EventWaitState().framesSincePump = 0;
}

// Whether the queue holds a message, or one came in since it was last looked at.
bool MessagesArrived() {
  return GetQueueStatus(QS_ALLINPUT) != 0;
}

// Sleeps until a new message arrives or `left` has passed, in whole milliseconds rounded up
// (at most a millisecond late, and the schedule does not drift); true if one came.
bool MessageArrivedWithin(SteadyClock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(ms), QS_ALLINPUT, 0) ==
         WAIT_OBJECT_0;
}

}  // namespace

void PumpEventsIfAny() {
  if (EventWaitState().expected || MessagesArrived() ||
      ++EventWaitState().framesSincePump >= kFramesBetweenForcedPumps) {
    Pump();
  } else {
    HandleQueuedEvents();  // what another thread put into SDL's queue
  }
}

void ExpectEvents() {
  EventWaitState().expected = true;
}

bool WaitForInputUntil(SteadyClock::time_point due) {
  for (;;) {
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= due) return false;
    if (!MessageArrivedWithin(due - now)) continue;
    Pump();
    if (InputWaiting()) return true;
  }
}

void ResetEventWait() {
  EventWaitState() = WaitState{};
}

}  // namespace sdl_kit
