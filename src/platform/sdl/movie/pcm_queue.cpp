/*
 * Carries sound bytes through a ring that grows when a push does not fit, so Push neither drops
 * bytes nor waits for room. Push writes behind the queued bytes and Pop takes from the front, each
 * in two pieces where the ring wraps. One mutex covers the bytes, positions, count and held flag.
 */
#include "platform/sdl/movie/pcm_queue.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace sdl_kit {

// The caller already holds mutex_, which is not recursive, so this must not lock it. Asking for
// 5000 bytes allocates 8192, with the queued bytes unwrapped to the front.
void PcmQueue::Grow(std::size_t atLeast) {
  std::vector<std::uint8_t> bigger(std::bit_ceil(atLeast));
  if (size_ > 0) {  // an empty ring may have no memory at all
    const std::size_t first = std::min(size_, ring_.size() - head_);
    std::memcpy(bigger.data(), ring_.data() + head_, first);
    std::memcpy(bigger.data() + first, ring_.data(), size_ - first);
  }
  ring_ = std::move(bigger);
  head_ = 0;
}

void PcmQueue::Push(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  std::lock_guard lock(mutex_);
  if (size_ + bytes.size() > ring_.size()) Grow(size_ + bytes.size());
  // Never a modulo by zero: bytes is not empty, so Grow has given an empty ring memory. With ring
  // 8, head_ 6 and size_ 1, three bytes go to 7, 0 and 1.
  const std::size_t tail = (head_ + size_) % ring_.size();
  const std::size_t first = std::min(bytes.size(), ring_.size() - tail);
  std::memcpy(ring_.data() + tail, bytes.data(), first);
  std::memcpy(ring_.data(), bytes.data() + first, bytes.size() - first);
  size_ += bytes.size();
}

void PcmQueue::Pop(std::span<std::uint8_t> out) {
  if (out.empty()) return;
  std::lock_guard lock(mutex_);
  // While held, take is 0, so played_ stands still along with the queue.
  const std::size_t take = held_ ? 0 : std::min(out.size(), size_);
  // Also keeps the modulo below from a ring that has no memory yet.
  if (take > 0) {
    const std::size_t first = std::min(take, ring_.size() - head_);
    std::memcpy(out.data(), ring_.data() + head_, first);
    std::memcpy(out.data() + first, ring_.data(), take - first);
    head_ = (head_ + take) % ring_.size();
    size_ -= take;
  }
  std::memset(out.data() + take, 0, out.size() - take);
  played_ += take;
}

void PcmQueue::SetHeld(bool held) {
  std::lock_guard lock(mutex_);
  held_ = held;
}

std::size_t PcmQueue::QueuedBytes() const {
  std::lock_guard lock(mutex_);
  return size_;
}

std::uint64_t PcmQueue::PlayedBytes() const {
  std::lock_guard lock(mutex_);
  return played_;
}

std::size_t PcmQueue::CapacityBytes() const {
  std::lock_guard lock(mutex_);
  return ring_.size();
}

}  // namespace sdl_kit
