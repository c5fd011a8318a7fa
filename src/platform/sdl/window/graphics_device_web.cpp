// The browser: the canvas has the drawing space's 640x480 pixels, and the page scales it to
// the largest size that fits, pixel for pixel (a resizable window would get the pixels of the
// canvas's size on the page, and the kit would scale the pictures into them smoothly). It draws
// with WebGL where it can (the renderer falls back to the CPU and a 2D canvas where it cannot),
// and the pictures' textures then live outside the game's memory.
#include "platform/sdl/window/graphics_device.h"

namespace sdl_kit {

Uint32 SystemWindowFlags() {
  return 0;
}

bool HasGraphicsDevice(const std::filesystem::path& /*folder*/) {
  return true;
}

}  // namespace sdl_kit
