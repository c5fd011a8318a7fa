#include <windows.h>
// after windows.h
#include <mmsystem.h>

#include "platform/sdl/sound/sound_output.h"

namespace sdl_kit {

// Every output endpoint Windows has (WASAPI's, DirectSound's) is also a waveOut device.
bool SystemHasSoundOutput() {
  return waveOutGetNumDevs() > 0;
}

// 23 ms at 44.1 kHz: SDL's audio thread feeds it whatever the game's thread does.
int MixerBlockFrames() {
  return 1024;
}

}  // namespace sdl_kit
