#include "platform/sdl/sound/sound_output.h"

namespace sdl_kit {

// SDL's ALSA driver finds out quickly by itself: it is asked directly.
bool SystemHasSoundOutput() {
  return true;
}

}  // namespace sdl_kit
