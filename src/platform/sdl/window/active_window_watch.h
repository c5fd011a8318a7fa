// What each window system tells of its active window (active_window_x11.cpp,
// active_window_windows.cpp), for active_window.cpp, which keeps the answer until an event
// may have changed it.
#pragma once

#include <SDL.h>

namespace sdl_kit {

// Starts watching the active window for this window (null: none), leaving the last one.
void WatchActiveWindowFor(SDL_Window* window);
// Asks the window system now: is another window (or, with a window manager, none) active?
bool AskWhetherAnotherWindowIsActive();
// Whether this event may tell of a change of the active window.
bool TellsOfActiveWindowChange(const SDL_Event& event);

}  // namespace sdl_kit
