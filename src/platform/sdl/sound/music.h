#pragma once

namespace sdl_kit {

// Stops the track and frees it (KitEnd, and the movie before it takes the music stream).
void ReleaseMusic();

}  // namespace sdl_kit
