#include "platform/sdl/window/events.h"

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/session/come_forward.h"
#include "platform/sdl/sound/sound_pause.h"
#include "platform/sdl/window/active_window.h"
#include "platform/sdl/window/event_wait.h"
#include "platform/sdl/window/frame.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

struct EventState {
  bool closeRequested = false;
  MouseLatch mouse;
  std::uint64_t windowSystemReads = 0;
};

EventState& EventQueueState() {
  return KitState<EventState>();
}

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      EventQueueState().closeRequested = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // Outside the window the cursor reads as outside the screen, so nothing under its
      // last position stays hovered. While a button is held SDL keeps reporting the real
      // position (the mouse is captured), so that case needs nothing.
      if (EventQueueState().mouse.ButtonsAfterQueue() == 0) EventQueueState().mouse.Move(-1, -1);
      break;
    default:
      break;
  }
}

// The renderer has already turned the coordinates of mouse events into drawing-space ones.
void Handle(const SDL_Event& event) {
  if (EventNeedsRedraw(event)) RedrawWindow();
  NoteEventForActiveWindow(event);
  switch (event.type) {
    case SDL_QUIT:
      EventQueueState().closeRequested = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION:
      EventQueueState().mouse.Move(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      EventQueueState().mouse.Move(event.button.x, event.button.y);
      EventQueueState().mouse.Press(ButtonBit(event.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      EventQueueState().mouse.Move(event.button.x, event.button.y);
      EventQueueState().mouse.Release(ButtonBit(event.button.button));
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0 &&
          event.key.repeat == 0) {
        ToggleFullscreen();
        ExpectEvents();
      }
      break;
    default:
      break;
  }
}

}  // namespace

void PumpEvents() {
  // One look at the window system, then the queue: polling event by event would ask the
  // display server again for every event and once more at the end.
  SDL_PumpEvents();
  ++EventQueueState().windowSystemReads;
  HandleQueuedEvents();
}

void HandleQueuedEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) Handle(event);
}

bool InBackground() {
  return WindowOutOfSight() || AnotherWindowActive();
}

SteadyClock::duration WaitWhileInBackground() {
  if (CloseRequested() || !InBackground()) return {};
  // Wakes this often without an event: a later launch's request comes on a socket of its own,
  // and a change of the active window may come without a word to the game's window.
  constexpr int kWakeMs = 100;
  const SteadyClock::time_point started = SteadyClock::now();
  const SoundPause sound;
  do {
    AnswerComeForwardRequests();  // a later launch brings the window back
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kWakeMs) == 1) {
      Handle(event);
    } else {
      AskActiveWindowAgain();
    }
    RedrawWindowIfLost();
  } while (!CloseRequested() && InBackground());
  ExpectEvents();
  return SteadyClock::now() - started;
}

bool CloseRequested() {
  return EventQueueState().closeRequested;
}

bool InputWaiting() {
  return Mouse().HasQueuedButtonChange() || CloseRequested();
}

void ResetEvents() {
  EventQueueState() = EventState{};
}

std::uint64_t WindowSystemReads() {
  return EventQueueState().windowSystemReads;
}

MouseLatch& Mouse() {
  return EventQueueState().mouse;
}

}  // namespace sdl_kit
