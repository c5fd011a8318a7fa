#include <alsa/asoundlib.h>

#include "platform/sdl/sound/sound_system_messages.h"

namespace sdl_kit {
namespace {

void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

void SilenceSoundSystemMessages() {
  snd_lib_error_set_handler(&DropAlsaMessage);
}

}  // namespace sdl_kit
