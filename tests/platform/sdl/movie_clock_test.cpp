// The movie's clock follows its sound as the mixer takes it, a block at a time: between two
// blocks the wall clock fills in, so the pictures neither stand still nor jump.
#include "platform/sdl/movie/movie_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/movie/pcm_queue.h"

namespace {

using namespace std::chrono_literals;
using sdl_kit::SteadyClock;

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 4;  // 16-bit stereo
constexpr int kBytesPerSecond = kRate * kBytesPerFrame;

struct Playback {
  double longestStandstill = 0.0;  // seconds of wall time the clock did not move
  double furthestFromWall = 0.0;
  bool wentBack = false;
};

// A second of sound played by a mixer that takes blockFrames at a time, the clock read every
// millisecond as the frame loop might.
Playback PlayOneSecond(int blockFrames) {
  const double blockSeconds = double(blockFrames) / kRate;
  const SteadyClock::time_point start{};
  sdl_kit::PcmQueue sound;
  sound.Push(std::vector<std::uint8_t>(2 * kBytesPerSecond));
  sdl_kit::MovieClock clock(&sound, kBytesPerSecond, blockSeconds, start);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(blockFrames) * kBytesPerFrame);
  Playback run;
  double last = -1.0, lastMoved = 0.0, nextBlock = 0.0;
  for (int ms = 0; ms <= 1000; ++ms) {
    const double wall = ms / 1000.0;
    if (wall >= nextBlock) {
      sound.Pop(block);
      nextBlock += blockSeconds;
    }
    const double now = clock.Now(start + std::chrono::milliseconds(ms));
    if (now < last) run.wentBack = true;
    if (now != last) lastMoved = wall;
    last = now;
    run.longestStandstill = std::max(run.longestStandstill, wall - lastMoved);
    run.furthestFromWall = std::max(run.furthestFromWall, std::abs(now - wall));
  }
  return run;
}

TEST(MovieClock, MovesSmoothlyWithTheMixersBlocksWhateverTheirSize) {
  // A sound device's blocks, and the four times larger ones of the silent dummy device.
  for (int blockFrames : {1024, 4096}) {
    const Playback run = PlayOneSecond(blockFrames);
    const double blockSeconds = double(blockFrames) / kRate;
    EXPECT_FALSE(run.wentBack) << blockFrames;
    EXPECT_LE(run.longestStandstill, 0.002) << blockFrames;
    EXPECT_LE(run.furthestFromWall, 2 * blockSeconds + 0.002) << blockFrames;
  }
}

TEST(MovieClock, TakesTheWallClockWhenTheSoundStops) {
  const SteadyClock::time_point start{};
  sdl_kit::PcmQueue sound;
  sound.Push(std::vector<std::uint8_t>(kBytesPerSecond));
  sdl_kit::MovieClock clock(&sound, kBytesPerSecond, 1024.0 / kRate, start);
  std::vector<std::uint8_t> block(1024 * kBytesPerFrame);
  sound.Pop(block);
  const double atBlock = clock.Now(start);
  // No device takes more: a second later the clock has gone on with the wall clock.
  EXPECT_NEAR(clock.Now(start + 1s), atBlock + 1.0, 1e-6);
}

// The game paused in the background: the movie's sound is held and the clock is told how
// long it stood still. It goes on from where it was, whether it follows the sound, the wall
// clock of a sound track that has ended, or the wall clock of a silent movie.
TEST(MovieClock, AfterAPauseGoesOnFromWhereItWas) {
  struct Case {
    const char* name;
    bool withSound;
    std::size_t soundBytes;  // queued before it starts
  };
  for (const Case c : {Case{"sound playing", true, 2 * kBytesPerSecond},
                       Case{"sound ended", true, 0}, Case{"no sound", false, 0}}) {
    const SteadyClock::time_point start{};
    sdl_kit::PcmQueue sound;
    sound.Push(std::vector<std::uint8_t>(c.soundBytes));
    sdl_kit::MovieClock clock(c.withSound ? &sound : nullptr, kBytesPerSecond, 1024.0 / kRate,
                              start);
    std::vector<std::uint8_t> block(1024 * kBytesPerFrame);
    sound.Pop(block);
    const double before = clock.Now(start + 10ms);
    sound.SetHeld(true);
    sound.Pop(block);  // the mixer goes on asking meanwhile
    clock.Skip(5s);
    sound.SetHeld(false);
    EXPECT_NEAR(clock.Now(start + 5s + 10ms), before, 1e-6) << c.name;
    // And it runs on as before: the block that came out just now, or the wall clock.
    sound.Pop(block);
    const double later = clock.Now(start + 5s + 40ms);
    EXPECT_GT(later, before) << c.name;
    EXPECT_LE(later, before + 0.05) << c.name;
  }
}

}  // namespace
