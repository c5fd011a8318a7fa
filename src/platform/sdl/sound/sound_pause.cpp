/*
 * Pauses effects and music for the object's lifetime; held_ lets the destructor resume only if the
 * constructor paused.
 */
#include "platform/sdl/sound/sound_pause.h"

#include <SDL_mixer.h>

#include "platform/sdl/sound/audio_device.h"

namespace sdl_kit {

SoundPause::SoundPause() : held_(AudioDeviceOpen()) {
  if (!held_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

SoundPause::~SoundPause() {
  if (!held_) return;
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

}  // namespace sdl_kit
