// On Windows the active window is the foreground window. The game's window hears when it
// gains or loses it (SDL's focus events), and the question is put again only then. No
// foreground window at all (a switch under way) leaves nothing in front of the game. (Under
// Wine the game stays the foreground window on a display without a window manager, whatever
// has the input focus; with one, another program's window active makes Wine's desktop window
// the foreground.)
#include <SDL_syswm.h>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/window/active_window_watch.h"

namespace sdl_kit {
namespace {

// The game's window as Windows knows it; null when it is none of the system's (SDL's dummy
// driver).
HWND& Own() {
  return KitState<HWND>();
}

}  // namespace

void WatchActiveWindowFor(SDL_Window* window) {
  Own() = nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_WINDOWS) {
    Own() = info.info.win.window;
  }
}

bool AskWhetherAnotherWindowIsActive() {
  if (Own() == nullptr) return false;
  const HWND foreground = GetForegroundWindow();
  return foreground != nullptr && foreground != Own();
}

bool TellsOfActiveWindowChange(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_TAKE_FOCUS:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return true;
    default:
      return false;
  }
}

}  // namespace sdl_kit
