#include "platform/sdl/sound/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/sound/sound_output.h"
#include "platform/sdl/sound/sound_system_messages.h"

namespace sdl_kit {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Nobody hears the dummy driver, so nothing is lost by mixing several times as much at a time,
// and its thread wakes that much less often while music plays.
constexpr int kSilentBufferFrames = 4096;
constexpr int kMixingChannels = 32;

struct Device {
  bool open = false;
  SoundOutput output = SoundOutput::Silence;
  MixerFormat format;
};

Device& AudioDeviceState() {
  return KitState<Device>();
}

bool TryOpen(int bufferFrames) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, bufferFrames) == 0) {
    AudioDeviceState().format.blockFrames = bufferFrames;
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SoundOutput OpenAudioDevice() {
  if (AudioDeviceState().open) return AudioDeviceState().output;
  SilenceSoundSystemMessages();
  Mix_Init(MIX_INIT_OGG);
  // A driver asked for by name (SDL_AUDIODRIVER) is opened as it is: only SDL's own search
  // is worth sparing.
  const bool driverAsked = SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr;
  bool open = (driverAsked || SystemHasSoundOutput()) && TryOpen(MixerBlockFrames());
  const bool fellBack = !open;
  if (!open) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open = TryOpen(kSilentBufferFrames);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the next KitInit tries the real device again
  }
  if (!open) {
    Mix_Quit();
    return SoundOutput::Silence;
  }
  Mix_AllocateChannels(kMixingChannels);
  Uint16 format = 0;
  Mix_QuerySpec(&AudioDeviceState().format.rate, &format, &AudioDeviceState().format.channels);
  AudioDeviceState().open = true;
  AudioDeviceState().output = fellBack ? SoundOutput::Silence : SoundOutput::Device;
  return AudioDeviceState().output;
}

void CloseAudioDevice() {
  if (!AudioDeviceState().open) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  AudioDeviceState() = Device{};
}

bool AudioDeviceOpen() {
  return AudioDeviceState().open;
}

MixerFormat OpenedMixerFormat() {
  return AudioDeviceState().format;
}

}  // namespace sdl_kit
