/*
 * Supplies the desktop window's flags and probes a folder for a render node this user can open.
 */
#include <unistd.h>

#include <string>

#include "platform/sdl/window/graphics_device.h"

namespace sdl_kit {

Uint32 SystemWindowFlags() {
  return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

bool HasGraphicsDevice(const std::filesystem::path& folder) {
  // Taking the error here makes a missing folder an empty listing, hence false, not an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") && access(entry.path().c_str(), R_OK | W_OK) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace sdl_kit
