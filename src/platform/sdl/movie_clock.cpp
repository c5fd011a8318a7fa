#include "platform/sdl/movie_clock.h"

#include <algorithm>

namespace sdl_kit {
namespace {

// The mixer takes sound in blocks of about 23 ms; its position moves in such steps.
constexpr double kMixerStep = 0.05;
// A position that has not moved for this long while sound is queued means no device plays
// it (or the mixer stalled): the wall clock takes over rather than the movie freezing.
constexpr double kStalled = 0.25;

}  // namespace

MovieClock::MovieClock(const PcmQueue* audio, int bytesPerSecond)
    : audio_(audio),
      bytesPerSecond_(bytesPerSecond > 0 ? bytesPerSecond : 1),
      start_(SteadyClock::now()),
      lastAudioChange_(start_) {}

double MovieClock::Now() {
  const SteadyClock::time_point now = SteadyClock::now();
  if (audio_ == nullptr) return ToSeconds(now - start_);
  const double played = static_cast<double>(audio_->PlayedBytes()) / bytesPerSecond_;
  if (played != lastAudio_) {
    lastAudio_ = played;
    lastAudioChange_ = now;
  }
  // Between two mixer blocks the wall clock fills in, by at most a block while sound is
  // queued, and without limit once none is (the sound track has ended).
  const double since = ToSeconds(now - lastAudioChange_);
  const bool flowing = audio_->QueuedBytes() > 0 && since < kStalled;
  return lastAudio_ + (flowing ? std::min(since, kMixerStep) : since);
}

}  // namespace sdl_kit
