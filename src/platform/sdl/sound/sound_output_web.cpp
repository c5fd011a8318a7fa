// The browser: Web Audio is always there (SDL opens it, and the page resumes it at the first
// tap or click).
#include "platform/sdl/sound/sound_output.h"

namespace sdl_kit {

bool SystemHasSoundOutput() {
  return true;
}

// SDL's Web Audio output is fed on the page's one thread, between frames: a bigger block keeps
// the sound going while a screen's pictures are decoded.
int MixerBlockFrames() {
  return 2048;
}

}  // namespace sdl_kit
