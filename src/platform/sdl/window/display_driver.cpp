/*
 * Starts SDL's video in a bounded retry loop, keeping a driver only if it shows a window or an
 * invisible one was requested by name.
 */
#include "platform/sdl/window/display_driver.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/sdl/thread_sleep.h"

namespace sdl_kit {
namespace {

// A display that is starting up or swamped by connections usually answers within a second.
constexpr int kAttempts = 10;
// Ten attempts have nine pauses between them, so failure costs at most about 2.25 s of sleep.
constexpr auto kPauseBetweenAttempts = std::chrono::milliseconds(250);

bool Named(std::string_view driver, const char* requested) {
  if (requested == nullptr) return false;
  std::istringstream names(requested);  // SDL takes a comma-separated list
  for (std::string name; std::getline(names, name, ',');) {
    if (name == driver) return true;
  }
  return false;
}

}  // namespace

bool DriverShowsAWindow(std::string_view driver, const char* requested) {
  // With "x11,dummy" requested, "dummy" passes; with "x11" or null it does not.
  if (driver == "offscreen" || driver == "dummy") return Named(driver, requested);
  return !driver.empty();
}

bool StartVideoOnADisplay() {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) SleepFor(kPauseBetweenAttempts);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) continue;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (DriverShowsAWindow(driver != nullptr ? driver : "", std::getenv("SDL_VIDEODRIVER"))) {
      return true;
    }
    // SDL counts subsystem starts: without this, the next SDL_Init would keep the rejected driver.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  return false;
}

}  // namespace sdl_kit
