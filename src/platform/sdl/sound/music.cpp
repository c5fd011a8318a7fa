// Streamed background music: one track at a time, looped.
#include "platform/sdl/sound/music.h"

#include <SDL_mixer.h>

#include "platform/kit.h"
#include "platform/sdl/data_file.h"
#include "platform/sdl/kit_state.h"
#include "platform/sdl/sdl_ptr.h"
#include "platform/sdl/sound/audio_device.h"

namespace sdl_kit {
namespace {

MusicPtr& Current() {
  return KitState<MusicPtr>();
}

constexpr int kPlayLoop = 3;

}  // namespace

void ReleaseMusic() {
  if (!Current()) return;
  Mix_HaltMusic();
  Current().reset();
}

}  // namespace sdl_kit

int PlayMusicFile(const char* path, int playType) {
  if (!sdl_kit::AudioDeviceOpen() || path == nullptr) return -1;
  // The new track replaces the old one even when it cannot be played: the scene that asks
  // for it does not want the last scene's music.
  sdl_kit::ReleaseMusic();
  sdl_kit::RWopsPtr file = sdl_kit::OpenDataFile(path);
  if (!file) return -1;
  // The music keeps reading the file while it streams and closes it when it is freed.
  sdl_kit::MusicPtr music(Mix_LoadMUS_RW(file.release(), 1));
  if (!music) return -1;
  const int loops = playType == sdl_kit::kPlayLoop ? -1 : 1;
  if (Mix_PlayMusic(music.get(), loops) != 0) return -1;
  sdl_kit::Current() = std::move(music);
  return 0;
}

int StopMusicFile() {
  if (!sdl_kit::AudioDeviceOpen()) return -1;
  sdl_kit::ReleaseMusic();
  return 0;
}
