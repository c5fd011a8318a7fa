// The sound system's own error lines on standard error: ALSA writes a dozen on a machine
// without a sound card before SDL gives up on it, burying the kit's own lines. The kit says
// itself, once, when the game runs without sound. (Windows' sound systems write nothing.)
#pragma once

namespace sdl_kit {

// On Linux, replaces libasound's error handler with one that drops the messages. SDL opens
// libasound at run time; it is the same library in the process, so its handler is this one.
void SilenceSoundSystemMessages();

}  // namespace sdl_kit
