// Whether this machine has a graphics device that the window's renderer could use.
#pragma once

#include <filesystem>

namespace sdl_kit {

// True when a DRM render node (/dev/dri/renderD*) in `folder` can be opened for reading and
// writing: without one, OpenGL can only run on the CPU (as under Xvfb, over a remote X
// connection or in a plain virtual machine).
bool HasGraphicsDevice(const std::filesystem::path& folder = "/dev/dri");

}  // namespace sdl_kit
