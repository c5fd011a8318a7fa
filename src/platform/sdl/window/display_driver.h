// Starting SDL's video on a driver that shows the player a window. When no display answers
// (the X server busy, gone or not there yet), SDL quietly falls back to its off-screen
// driver: the game would run with no window to see, holding the one-copy lock, and every
// later launch would only ask that invisible copy to come forward.
#pragma once

#include <string_view>

namespace sdl_kit {

// Whether a player sees what this SDL video driver draws. requested is SDL_VIDEODRIVER as
// set (null when not): the invisible drivers are fine when asked for by name (tests).
bool DriverShowsAWindow(std::string_view driver, const char* requested);

// SDL's video and events started on such a driver, trying again for a couple of seconds;
// false when none came up (SDL's video is then shut down again).
bool StartVideoOnADisplay();

}  // namespace sdl_kit
