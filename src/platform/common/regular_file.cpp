/*
 * Opens a game file only when it proves to be a regular one, and reads it whole up to a bound.
 * OpenRegularFile has the file brought, opens it without waiting, then checks its kind on the open
 * descriptor, so the check and the later reads concern the same file. In FileDescriptor, -1 marks
 * an object that owns nothing.
 */
#include "platform/common/regular_file.h"

#include <utility>

#include "platform/common/file_arrival.h"
#include "platform/common/system_file.h"

namespace kit_internal {

FileDescriptor::~FileDescriptor() {
  CloseFile(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Moving onto itself would otherwise close the descriptor and then keep its dead number.
  if (this != &other) {
    CloseFile(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int FileDescriptor::Release() {
  return std::exchange(fd_, -1);
}

FileDescriptor OpenRegularFile(const char* path) {
  return OpenRegularFile(path, nullptr);
}

FileDescriptor OpenRegularFile(const char* path, bool* missing) {
  if (missing != nullptr) *missing = false;
  if (path == nullptr) return {};
  BringDataFile(path);
  FileDescriptor file(OpenInsideDataNoWait(path, missing));
  // A folder that opened is closed here by file's destructor, with missing left false.
  if (!file.IsOpen() || !RegularFileSize(file.Get())) return {};
  return file;
}

std::optional<std::string> ReadRegularFile(const char* path, std::size_t maxBytes) {
  const FileDescriptor file = OpenRegularFile(path);
  if (!file.IsOpen()) return std::nullopt;
  return ReadToEnd(file, maxBytes);
}

std::optional<std::string> ReadToEnd(const FileDescriptor& file, std::size_t maxBytes) {
  const std::optional<std::uint64_t> size = RegularFileSize(file.Get());
  if (!size || *size > maxBytes) return std::nullopt;
  // The size is only a hint (the file may be growing): read to the end, but never past the
  // bound.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(*size));
  char chunk[65536];
  for (;;) {
    const std::int64_t got = ReadSome(file.Get(), chunk, sizeof chunk);
    if (got == 0) return bytes;
    if (got < 0) return std::nullopt;
    // Checked before appending: with a bound of 10 and 8 bytes held, 3 more refuse the whole file.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace kit_internal
