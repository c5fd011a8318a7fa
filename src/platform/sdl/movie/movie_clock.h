// The time a movie has played, taken from its sound where it has one, so that pictures
// follow what the player hears.
#pragma once

#include "platform/sdl/movie/pcm_queue.h"
#include "platform/sdl/steady_time.h"

namespace sdl_kit {

class MovieClock {
 public:
  // audio: the queue the mixer plays the sound track from, or null for the wall clock;
  // blockSeconds: how much sound the mixer takes at a time.
  MovieClock(const PcmQueue* audio, int bytesPerSecond, double blockSeconds,
             SteadyClock::time_point start = SteadyClock::now());

  // Seconds since the movie started, not counting the time it stood still.
  double Now(SteadyClock::time_point now = SteadyClock::now());
  // The movie stood still for `paused` (its sound held too): the clock goes on from where it
  // was.
  void Skip(SteadyClock::duration paused);

 private:
  const PcmQueue* audio_;
  double bytesPerSecond_;
  double step_;
  double stalled_;
  SteadyClock::time_point start_;
  double lastAudio_ = -1.0;
  SteadyClock::time_point lastAudioChange_;
};

}  // namespace sdl_kit
