#include "platform/common/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kit_internal {

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int FileDescriptor::Release() {
  return std::exchange(fd_, -1);
}

FileDescriptor OpenRegularFile(const char* path) {
  if (path == nullptr) return {};
  // O_NONBLOCK keeps open() from waiting for a FIFO's writer; O_NOCTTY keeps a terminal
  // device from becoming ours.
  FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) return {};
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  const int flags = ::fcntl(file.Get(), F_GETFL);
  if (flags == -1 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) == -1) return {};
  return file;
}

std::optional<std::string> ReadRegularFile(const char* path, std::size_t maxBytes) {
  FileDescriptor file = OpenRegularFile(path);
  if (!file.IsOpen()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || static_cast<std::size_t>(info.st_size) > maxBytes) {
    return std::nullopt;
  }
  // The size is only a hint (the file may be growing): read to the end, but never past the
  // bound.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got == 0) return bytes;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace kit_internal
