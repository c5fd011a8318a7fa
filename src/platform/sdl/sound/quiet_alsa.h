// ALSA writes its own error lines to standard error (on a machine without a sound card, a
// dozen before SDL gives up on it), burying the kit's own lines. The kit says itself, once,
// when the game runs without sound.
#pragma once

namespace sdl_kit {

// Replaces libasound's error handler with one that drops the messages. SDL opens libasound
// at run time; it is the same library in the process, so its handler is this one.
void SilenceAlsaMessages();

}  // namespace sdl_kit
