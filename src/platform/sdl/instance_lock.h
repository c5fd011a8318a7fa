// One running copy per user and caption. The lock is an abstract Unix socket: the kernel
// frees it when the process ends, however it ends, so a crash never leaves a stale lock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdl_kit {

class InstanceLock {
 public:
  // Takes the lock for this caption, or nothing when another process holds it.
  static std::optional<InstanceLock> Acquire(std::string_view caption);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The socket name for a caption: the user id and a hash of the caption's bytes.
std::string InstanceLockName(std::string_view caption);

}  // namespace sdl_kit
