// One running copy per user and caption. The lock is an abstract Unix socket: the kernel
// frees it when the process ends, however it ends, so a crash never leaves a stale lock.
// The copy that holds it also listens on it, so that a later copy can ask it to come
// forward instead of leaving the player with nothing.
#pragma once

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

  // The listening socket (non-blocking), owned by the lock.
  int ListeningSocket() const { return fd_; }

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The socket name for a caption: the user id and a hash of the caption's bytes.
std::string InstanceLockName(std::string_view caption);

// Sends kComeForwardRequest to the copy that holds the lock for this caption, without
// waiting on it. True when the request was handed to that copy's socket.
bool AskLockHolderToComeForward(std::string_view caption);

}  // namespace sdl_kit
