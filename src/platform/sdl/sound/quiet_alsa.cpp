#include "platform/sdl/sound/quiet_alsa.h"

#include <alsa/asoundlib.h>

namespace sdl_kit {
namespace {

void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

void SilenceAlsaMessages() {
  snd_lib_error_set_handler(&DropAlsaMessage);
}

}  // namespace sdl_kit
