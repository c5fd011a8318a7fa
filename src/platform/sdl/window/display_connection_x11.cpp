#include "platform/sdl/window/display_connection_x11.h"

// Brings in Xlib when SDL was built with X11; kept to this file for its macros.
#include <SDL_syswm.h>

namespace sdl_kit {

std::optional<DisplayConnection> WaitableDisplayConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr) {
    return DisplayConnection{ConnectionNumber(info.info.x11.display), info.info.x11.display};
  }
#else
  (void)window;
#endif
  return std::nullopt;
}

bool HasQueuedEvents(const DisplayConnection& connection) {
#if defined(SDL_VIDEO_DRIVER_X11)
  return QLength(static_cast<Display*>(connection.display)) > 0;
#else
  (void)connection;
  return false;
#endif
}

}  // namespace sdl_kit
