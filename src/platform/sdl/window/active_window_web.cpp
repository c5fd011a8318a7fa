// The browser: the game is in front while its page can be seen. A hidden page (another tab
// chosen, the browser minimised, the screen locked) is the game in the background; SDL tells
// of each change with a window event.
#include <emscripten.h>

#include "platform/sdl/window/active_window_watch.h"

namespace sdl_kit {
namespace {

// clang-format off
EM_JS(int, PageHidden, (), { return document.hidden ? 1 : 0; });
// clang-format on

}  // namespace

void WatchActiveWindowFor(SDL_Window* /*window*/) {}

bool AskWhetherAnotherWindowIsActive() {
  return PageHidden() != 0;
}

bool TellsOfActiveWindowChange(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return true;
    default:
      return false;
  }
}

}  // namespace sdl_kit
