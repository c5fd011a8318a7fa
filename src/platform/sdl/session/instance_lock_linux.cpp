#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/sdl/session/instance_lock.h"

namespace sdl_kit {
namespace {

// Room for a few copies started at once; more than that are told the game runs all the same.
constexpr int kBacklog = 4;

struct SocketAddress {
  sockaddr_un address{};
  socklen_t length = 0;

  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

SocketAddress AddressFor(std::string_view caption) {
  SocketAddress result;
  result.address.sun_family = AF_UNIX;
  const std::string name = InstanceLockName(caption);
  // sun_path[0] stays '\0': an abstract name, with no file behind it.
  std::memcpy(result.address.sun_path + 1, name.data(), name.size());
  result.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return result;
}

// Closes the socket when it goes out of scope unless released.
struct SocketGuard {
  int fd;
  ~SocketGuard() {
    if (fd >= 0) close(fd);
  }
  int Release() { return std::exchange(fd, -1); }
};

}  // namespace

std::string InstanceLockName(std::string_view caption) {
  char name[64];
  std::snprintf(name, sizeof name, "vorn-kit/%u/%016llx", static_cast<unsigned>(getuid()),
                static_cast<unsigned long long>(CaptionHash(caption)));
  return name;
}

std::optional<InstanceLock> InstanceLock::Acquire(std::string_view caption) {
  SocketGuard socketFd{socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
  if (socketFd.fd < 0) return std::nullopt;
  const SocketAddress address = AddressFor(caption);
  if (bind(socketFd.fd, address.get(), address.length) != 0) return std::nullopt;
  // A lock that cannot listen still keeps a second copy out; it only cannot be called.
  listen(socketFd.fd, kBacklog);
  return InstanceLock(socketFd.Release());
}

void InstanceLock::Release(std::intptr_t handle) {
  close(static_cast<int>(handle));
}

bool AskLockHolderToComeForward(std::string_view caption) {
  // Non-blocking: a holder that is stuck, or whose queue is full, must not hang this copy.
  SocketGuard socketFd{socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
  if (socketFd.fd < 0) return false;
  const SocketAddress address = AddressFor(caption);
  if (connect(socketFd.fd, address.get(), address.length) != 0) return false;
  const ssize_t sent = send(socketFd.fd, kComeForwardRequest.data(), kComeForwardRequest.size(),
                            MSG_NOSIGNAL | MSG_DONTWAIT);
  return sent == static_cast<ssize_t>(kComeForwardRequest.size());
}

}  // namespace sdl_kit
