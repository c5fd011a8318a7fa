#include "platform/sdl/movie/movie_clock.h"

#include <algorithm>

namespace sdl_kit {
namespace {

// The mixer's position moves a block at a time (about 23 ms on a sound device); the wall
// clock fills in up to this many blocks between two moves.
constexpr double kBlocksToFillIn = 2.0;
constexpr double kLeastFillIn = 0.05;
// A position that has not moved for this long (and three blocks) while sound is queued
// means no device plays it (or the mixer stalled): the wall clock takes over rather than the
// movie freezing.
constexpr double kStalled = 0.25;
constexpr double kStalledBlocks = 3.0;

}  // namespace

MovieClock::MovieClock(const PcmQueue* audio, int bytesPerSecond, double blockSeconds,
                       SteadyClock::time_point start)
    : audio_(audio),
      bytesPerSecond_(bytesPerSecond > 0 ? bytesPerSecond : 1),
      step_(std::max(kLeastFillIn, kBlocksToFillIn * blockSeconds)),
      stalled_(std::max(kStalled, kStalledBlocks * blockSeconds)),
      start_(start),
      lastAudioChange_(start_) {}

void MovieClock::Skip(SteadyClock::duration paused) {
  start_ += paused;
  lastAudioChange_ += paused;
}

double MovieClock::Now(SteadyClock::time_point now) {
  if (audio_ == nullptr) return ToSeconds(now - start_);
  const double played = static_cast<double>(audio_->PlayedBytes()) / bytesPerSecond_;
  if (played != lastAudio_) {
    lastAudio_ = played;
    lastAudioChange_ = now;
  }
  // Between two mixer blocks the wall clock fills in, by at most two blocks while sound is
  // queued, and without limit once none is (the sound track has ended).
  const double since = ToSeconds(now - lastAudioChange_);
  const bool flowing = audio_->QueuedBytes() > 0 && since < stalled_;
  return lastAudio_ + (flowing ? std::min(since, step_) : since);
}

}  // namespace sdl_kit
