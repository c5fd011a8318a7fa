// The window system's connection, where the kit can wait on it itself (X11). SDL's own wait
// reads the empty socket a dozen times a frame; a still screen should cost one poll.
#pragma once

#include <SDL.h>

#include <optional>

namespace sdl_kit {

struct DisplayConnection {
  int fd = -1;
  void* display = nullptr;  // Xlib's Display, kept opaque: Xlib's macros clash with ours
};

// The window's X11 connection, or none under any other video driver.
std::optional<DisplayConnection> WaitableDisplayConnection(SDL_Window* window);

// Events Xlib has already read off the socket and holds in its own queue: polling the socket
// would not see them.
bool HasQueuedEvents(const DisplayConnection& connection);

}  // namespace sdl_kit
