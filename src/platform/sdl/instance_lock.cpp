/*
 * Lets one process hold a caption by binding a Unix socket to a name made from it. Binding a name
 * already in use fails, and that failure is the whole test; nothing listens or connects. The lock
 * lasts as long as the InstanceLock that owns the descriptor.
 */
#include "platform/sdl/instance_lock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace sdl_kit {
namespace {

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : bytes) {
    // Without the cast, a byte such as 0x83 could be sign-extended and flip the hash's upper bits
    // too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  return hash;
}

}  // namespace

std::string InstanceLockName(std::string_view caption) {
  char name[64];
  std::snprintf(name, sizeof name, "vorn-kit/%u/%016llx", static_cast<unsigned>(getuid()),
                static_cast<unsigned long long>(Fnv1a(caption)));
  return name;
}

std::optional<InstanceLock> InstanceLock::Acquire(std::string_view caption) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = InstanceLockName(caption);
  // sun_path[0] stays '\0': an abstract name, with no file behind it.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  // Every byte within the length belongs to an abstract name, so only the leading NUL and the name
  // are counted, not the unused rest of sun_path.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    close(fd);
    return std::nullopt;
  }
  return InstanceLock(fd);
}

// The source is left at -1, so its destructor does not close the descriptor that moved.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace sdl_kit
