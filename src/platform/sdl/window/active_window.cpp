/*
 * Keeps the window system's last answer; a telling event only marks it stale, and the next
 * AnotherWindowActive puts the question again.
 */
#include "platform/sdl/window/active_window.h"

#include "platform/sdl/kit_state.h"
#include "platform/sdl/window/active_window_watch.h"
#include "platform/sdl/window/video.h"

namespace sdl_kit {
namespace {

struct ActiveWindowState {
  SDL_Window* window = nullptr;  // the window being watched for
  bool stale = true;
  bool behind = false;
};

ActiveWindowState& State() {
  return KitState<ActiveWindowState>();
}

}  // namespace

bool AnotherWindowActive() {
  ActiveWindowState& state = State();
  // The watch moves to the new window before the question is put, because the answer is about the
  // watched window.
  if (state.window != Window()) {
    state.window = Window();
    WatchActiveWindowFor(state.window);
    state.stale = true;
  }
  if (state.stale) {
    state.behind = state.window != nullptr && AskWhetherAnotherWindowIsActive();
    state.stale = false;
  }
  return state.behind;
}

void NoteEventForActiveWindow(const SDL_Event& event) {
  if (TellsOfActiveWindowChange(event)) State().stale = true;
}

void AskActiveWindowAgain() {
  State().stale = true;
}

void ResetActiveWindow() {
  WatchActiveWindowFor(nullptr);
  // With window null again, the next question restarts the watch even if the same window is still
  // open.
  State() = ActiveWindowState{};
}

}  // namespace sdl_kit
