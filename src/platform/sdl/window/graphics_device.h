// How this system's window is drawn: whether the machine has a graphics device that the
// window's renderer could use, and what kind of window the game gets.
#pragma once

#include <SDL.h>

#include <filesystem>

namespace sdl_kit {

// The window's flags besides SDL_WINDOW_HIDDEN. On the desktop the window can be resized (the
// drawing space is letterboxed into it) and has the display's own pixels; in the browser the
// canvas keeps the drawing space's 640x480 pixels, which the page scales crisply to its size.
Uint32 SystemWindowFlags();

// True when a DRM render node (/dev/dri/renderD*) in `folder` can be opened for reading and
// writing: without one, OpenGL can only run on the CPU (as under Xvfb, over a remote X
// connection or in a plain virtual machine).
bool HasGraphicsDevice(const std::filesystem::path& folder = "/dev/dri");

}  // namespace sdl_kit
