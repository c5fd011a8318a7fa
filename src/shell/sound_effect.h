#pragma once

#include "platform/kit.h"

// Every sound effect in the game starts from the beginning and plays on while the frame
// loop goes on.
inline void PlaySoundEffect(int sound) {
  PlaySoundHandle(sound, 1, 1);
}
