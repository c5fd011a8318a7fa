/*
 * A byte queue for PCM sound behind one mutex: Push appends at the back, Pop copies out from head_
 * and counts what it gave, and the getters report what still waits and what has been taken.
 */
#include "platform/sdl/pcm_queue.h"

#include <algorithm>
#include <cstring>

namespace sdl_kit {

void PcmQueue::Push(std::span<const std::uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  // Drop what was played once it is the larger part, so the buffer stays small.
  if (head_ > 0 && head_ >= bytes_.size() - head_) {
    // With 1000 bytes stored and head_ at 600, the 400 unread ones move to the front.
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void PcmQueue::Pop(std::span<std::uint8_t> out) {
  if (out.empty()) return;
  std::lock_guard lock(mutex_);
  const std::size_t take = std::min(out.size(), bytes_.size() - head_);
  if (take > 0) std::memcpy(out.data(), bytes_.data() + head_, take);
  // When too little is queued, the rest of out becomes zeros, which played_ does not count.
  std::memset(out.data() + take, 0, out.size() - take);
  head_ += take;
  played_ += take;
}

std::size_t PcmQueue::QueuedBytes() const {
  std::lock_guard lock(mutex_);
  return bytes_.size() - head_;
}

std::uint64_t PcmQueue::PlayedBytes() const {
  std::lock_guard lock(mutex_);
  return played_;
}

}  // namespace sdl_kit
