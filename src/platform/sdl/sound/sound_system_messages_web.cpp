// The browser: Web Audio writes nothing to silence.
#include "platform/sdl/sound/sound_system_messages.h"

namespace sdl_kit {

void SilenceSoundSystemMessages() {}

}  // namespace sdl_kit
