#include "platform/sdl/sound/sound_output.h"

namespace sdl_kit {

// SDL's ALSA driver finds out quickly by itself: it is asked directly.
bool SystemHasSoundOutput() {
  return true;
}

// 23 ms at 44.1 kHz: ALSA's thread feeds it whatever the game's thread does.
int MixerBlockFrames() {
  return 1024;
}

}  // namespace sdl_kit
