// Decoded movie sound waiting for the mixer. The movie player pushes on the main thread;
// the mixer pops on its audio thread, so every access is locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace sdl_kit {

class PcmQueue {
 public:
  void Push(std::span<const std::uint8_t> bytes);
  // Fills out with queued bytes and silence after them; only silence while held.
  void Pop(std::span<std::uint8_t> out);
  // Held, the queue keeps its sound for later (the game paused in the background).
  void SetHeld(bool held);

  std::size_t QueuedBytes() const;
  // Bytes of sound handed to the mixer so far (silence not counted): the movie's clock.
  std::uint64_t PlayedBytes() const;
  // Bytes the queue holds memory for: the most it ever held at once, rounded up to a power
  // of two.
  std::size_t CapacityBytes() const;

 private:
  void Grow(std::size_t atLeast);

  mutable std::mutex mutex_;
  // A ring: the queued bytes start at head_ and may wrap round the end.
  std::vector<std::uint8_t> ring_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
  std::uint64_t played_ = 0;
  bool held_ = false;
};

}  // namespace sdl_kit
