// The movie's sound queue: bytes come out in the order they went in, across the end of the
// ring and across its growth, with silence when it runs dry; its memory stays the size of
// the most it held.
#include "platform/sdl/movie/pcm_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Bytes numbered from `from`, so any reordering or loss shows.
std::vector<std::uint8_t> Numbered(std::size_t count, std::size_t from) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>((from + i) % 251);
  return bytes;
}

TEST(PcmQueue, KeepsOrderAcrossTheEndOfTheRingAndItsGrowth) {
  struct Step {
    std::size_t push, pop;
  };
  // Pushes and pops of a movie's rhythm (decoded frames in, mixer buffers out), then a push
  // that outgrows the ring while its bytes wrap round its end.
  const std::vector<Step> steps = {{3000, 1000}, {1000, 2500}, {3500, 1000}, {500, 3000},
                                   {9000, 4096}, {4608, 4096}, {4608, 4096}, {0, 9000}};
  sdl_kit::PcmQueue queue;
  std::size_t pushed = 0, popped = 0;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const std::vector<std::uint8_t> in = Numbered(steps[s].push, pushed);
    queue.Push(in);
    pushed += in.size();
    std::vector<std::uint8_t> out(steps[s].pop, 0xEE);
    queue.Pop(out);
    const std::size_t real = std::min(out.size(), pushed - popped);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const std::uint8_t expected = i < real ? Numbered(1, popped + i)[0] : 0;
      ASSERT_EQ(out[i], expected) << "step " << s << ", byte " << i;
    }
    popped += real;
    EXPECT_EQ(queue.QueuedBytes(), pushed - popped) << "step " << s;
    EXPECT_EQ(queue.PlayedBytes(), popped) << "step " << s;
  }
}

// Held (the game paused in the background), the mixer gets silence and the sound waits: it
// comes out afterwards from where it stood, and the time it took is not counted as played.
TEST(PcmQueue, HeldItGivesSilenceAndKeepsItsSoundForLater) {
  sdl_kit::PcmQueue queue;
  queue.Push(Numbered(3000, 0));
  std::vector<std::uint8_t> out(1000, 0xEE);
  queue.Pop(out);
  queue.SetHeld(true);
  for (int i = 0; i < 3; ++i) {
    std::fill(out.begin(), out.end(), 0xEE);
    queue.Pop(out);
    EXPECT_EQ(out, std::vector<std::uint8_t>(1000, 0)) << "pop " << i << " while held";
  }
  EXPECT_EQ(queue.QueuedBytes(), 2000u);
  EXPECT_EQ(queue.PlayedBytes(), 1000u);
  queue.SetHeld(false);
  queue.Pop(out);
  EXPECT_EQ(out, Numbered(1000, 1000));
  EXPECT_EQ(queue.PlayedBytes(), 2000u);
}

TEST(PcmQueue, HoldsMemoryForTheMostItHeldNotForAllThatPassed) {
  sdl_kit::PcmQueue queue;
  std::vector<std::uint8_t> out(4096);
  // A minute of sound passes through while about 20 KB wait at a time.
  for (int i = 0; i < 2500; ++i) {
    queue.Push(Numbered(4608, 0));
    while (queue.QueuedBytes() > 20000) queue.Pop(out);
  }
  EXPECT_LE(queue.CapacityBytes(), 32768u);
  EXPECT_GE(queue.CapacityBytes(), queue.QueuedBytes());
}

}  // namespace
