#include "platform/sdl/window/graphics_device.h"

namespace sdl_kit {

Uint32 SystemWindowFlags() {
  return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

// Windows' accelerated renderer (Direct3D) costs 0.6 to 1 s more at start-up under Wine
// than drawing on the CPU, for a 640x480 screen the CPU draws in a millisecond or two: the
// kit draws on the CPU there and answers that it has no device to draw with.
bool HasGraphicsDevice(const std::filesystem::path&) {
  return false;
}

}  // namespace sdl_kit
