// Picture handles over a shared, counted texture cache: loading a file that another handle
// holds reuses its texture, and a texture is freed with the last handle that uses it.
#pragma once

#include <cstddef>

namespace sdl_kit {

void ReleaseAllPictures();
// Textures alive now (distinct files), for tests and the benchmark.
std::size_t LiveTextureCount();

}  // namespace sdl_kit
