// The time a movie has played, taken from its sound where it has one, so that pictures
// follow what the player hears.
#pragma once

#include "platform/sdl/pcm_queue.h"
#include "platform/sdl/steady_time.h"

namespace sdl_kit {

class MovieClock {
 public:
  // audio: the queue the mixer plays the sound track from, or null for the wall clock.
  MovieClock(const PcmQueue* audio, int bytesPerSecond);

  // Seconds since the movie started.
  double Now();

 private:
  const PcmQueue* audio_;
  double bytesPerSecond_;
  SteadyClock::time_point start_;
  double lastAudio_ = -1.0;
  SteadyClock::time_point lastAudioChange_;
};

}  // namespace sdl_kit
