// The browser: between frames the game's stack is put aside (ASYNCIFY) and the page runs until
// the browser's next frame at or after the one due, or until the player's input, whichever
// comes first. A still screen costs almost nothing: a frame that showed nothing new, read no
// clock and saw no input is followed by a long sleep that only input (or a change of the page,
// its size or its visibility) ends early. Frames that time a wait (they read the clock) keep
// the display's pace, so the game's waits last as long as designed.
#include <SDL.h>
#include <emscripten.h>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/window/event_wait.h"
#include "platform/sdl/window/events.h"
#include "platform/sdl/window/game_clock.h"

namespace sdl_kit {
namespace {

// How long a still screen sleeps when nothing wakes it. The game draws nothing of its own
// accord (waits read the clock), so this is only for what no event tells of.
constexpr auto kStillSleep = std::chrono::milliseconds(500);

// Once: notes every input and page change, and wakes a sleep waiting for one. The wake comes
// after the browser has handed the event to every listener, SDL's among them.
// clang-format off
EM_JS(void, WatchInput, (), {
  if (Module.vornInput) return;
  const input = Module.vornInput = {seen : false, wake : null};
  const note = () => {
    input.seen = true;
    if (input.wake) setTimeout(input.wake, 0);
  };
  for (const name of ["mousedown", "mouseup", "mousemove", "touchstart", "touchend", "touchmove",
                      "touchcancel", "keydown", "keyup", "visibilitychange", "resize",
                      "fullscreenchange", "focus", "blur"]) {
    window.addEventListener(name, note, true);
  }
});
// clang-format on

// Whether input came since the last call.
// clang-format off
EM_JS(int, TakeInputSeen, (), {
  const seen = Module.vornInput.seen;
  Module.vornInput.seen = false;
  return seen ? 1 : 0;
});
// clang-format on

// Sleeps ms milliseconds, or with toFrame until the browser's first frame from half a frame
// before then (a sleep the page's rendering never ends, in a hidden tab, ends a little later
// by the clock). 1 when input ended it early.
// clang-format off
EM_ASYNC_JS(int, SleepUntilInput, (double ms, int toFrame), {
  return await new Promise((resolve) => {
    const input = Module.vornInput;
    const due = performance.now() + ms;
    let frame = 0;
    let timer = 0;
    const finish = (byInput) => {
      if (input.wake != wake) return;
      input.wake = null;
      clearTimeout(timer);
      if (frame) cancelAnimationFrame(frame);
      resolve(byInput);
    };
    const wake = () => finish(1);
    const done = () => finish(0);
    input.wake = wake;
    if (toFrame) {
      const onFrame = () => {
        if (performance.now() >= due - 8) {
          done();
        } else {
          frame = requestAnimationFrame(onFrame);
        }
      };
      frame = requestAnimationFrame(onFrame);
      timer = setTimeout(done, ms + 100);
    } else {
      timer = setTimeout(done, ms);
    }
  });
});
// clang-format on

struct WaitState {
  bool expected = true;  // something was shown or changed since the last wait
  std::uint64_t clockReads = 0;
};

WaitState& EventWaitState() {
  return KitState<WaitState>();
}

double Milliseconds(SteadyClock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Nothing changed on the screen, the game timed nothing and nobody touched anything since the
// last wait.
bool ScreenStill() {
  WaitState& state = EventWaitState();
  const bool inputSeen = TakeInputSeen() != 0;
  const bool clockRead = GameClockReads() != state.clockReads;
  const bool still = !state.expected && !clockRead && !inputSeen && Mouse().Buttons() == 0;
  state.expected = false;
  state.clockReads = GameClockReads();
  return still;
}

}  // namespace

// The browser has no connection to poll: SDL's queue is filled by the page's event handlers
// as events come, and a pump only moves them on.
void PumpEventsIfAny() {
  PumpEvents();
}

void ExpectEvents() {
  EventWaitState().expected = true;
}

bool WaitForInputUntil(SteadyClock::time_point due) {
  WatchInput();
  PumpEvents();
  if (InputWaiting()) return true;
  if (ScreenStill()) {
    SleepUntilInput(Milliseconds(kStillSleep), 0);
    PumpEvents();
    return InputWaiting();
  }
  for (;;) {
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= due) return false;
    const bool woken = SleepUntilInput(Milliseconds(due - now), 1) != 0;
    PumpEvents();
    if (InputWaiting()) return true;
    // Other input (the cursor moved) is drawn by the frame that is due.
    if (!woken) return false;
  }
}

void ResetEventWait() {
  EventWaitState() = WaitState{};
}

}  // namespace sdl_kit
