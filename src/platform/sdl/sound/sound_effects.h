// Sound effects: WAV files decoded into memory, each playable on a few voices at once.
#pragma once

#include <cstddef>

namespace sdl_kit {

// Frees the effects whose handles were given back and whose voices have all finished.
void SweepFinishedSounds();
// Frees the samples of every effect that is not playing now; each is read from its file
// again when it next plays. For the movie, which needs the memory more.
void ReleaseSoundMemory();
// Stops every voice and frees every effect.
void ReleaseAllSounds();

// Effects in memory: those with a handle and samples, plus those given back but still playing.
std::size_t LiveSoundCount();

}  // namespace sdl_kit
