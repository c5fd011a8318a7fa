// Every sound held where it is while the game waits in the background: the effects that
// play and the music go on from there when it comes back.
#pragma once

namespace sdl_kit {

class SoundPause {
 public:
  SoundPause();
  ~SoundPause();
  SoundPause(const SoundPause&) = delete;
  SoundPause& operator=(const SoundPause&) = delete;

 private:
  bool held_ = false;
};

}  // namespace sdl_kit
