/*
 * Hashes captions for lock names and passes the lock's handle between objects so that one owner
 * releases it; kNone marks an object with nothing to release.
 */
#include "platform/sdl/session/instance_lock.h"

#include <utility>

namespace sdl_kit {

std::uint64_t CaptionHash(std::string_view caption) {
  std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  for (const char c : caption) {
    // The cast keeps Shift-JIS bytes above 0x7F from sign-extending into the hash's upper bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  return hash;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : handle_(std::exchange(other.handle_, kNone)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != kNone) Release(handle_);
    handle_ = std::exchange(other.handle_, kNone);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (handle_ != kNone) Release(handle_);
}

}  // namespace sdl_kit
