// One running copy per user and caption, held in something the system frees when the
// process ends, however it ends, so a crash never leaves a stale lock: on Linux an abstract
// Unix socket, which the holder also listens on so that a later copy can ask it to come
// forward; on Windows a named mutex, and the later copy brings the window forward itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdl_kit {

// What a later copy sends, one per connection.
inline constexpr std::string_view kComeForwardRequest = "come forward\n";

class InstanceLock {
 public:
  // Takes the lock for this caption, or nothing when another process holds it. The socket
  // listens without blocking: a later copy's connection waits until the holder accepts it.
  static std::optional<InstanceLock> Acquire(std::string_view caption);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // What the system holds the lock with, owned by the lock: on Linux the listening socket
  // (non-blocking), on Windows the mutex.
  std::intptr_t Handle() const { return handle_; }

 private:
  static constexpr std::intptr_t kNone = -1;
  explicit InstanceLock(std::intptr_t handle) : handle_(handle) {}
  static void Release(std::intptr_t handle);
  std::intptr_t handle_ = kNone;
};

// The lock's name for a caption: the user's (where the system does not keep names apart per
// user already) and a hash of the caption's bytes.
std::string InstanceLockName(std::string_view caption);
std::uint64_t CaptionHash(std::string_view caption);

// Asks the copy that holds the lock for this caption to bring its window forward, without
// waiting on it. True when the request was handed over (on Linux, to that copy's socket) or
// carried out (on Windows).
bool AskLockHolderToComeForward(std::string_view caption);

}  // namespace sdl_kit
