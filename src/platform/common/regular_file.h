// Opening the game's data files safely: a FIFO, a device or a folder put in place of a
// picture, sound, movie or question file must fail at once instead of blocking the frame
// loop in open() or read() until some other program writes, and a path leading out of DATA
// fails as a missing file does (inside_data.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kit_internal {

// A file descriptor, closed with its owner.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  // Hands the descriptor over to a new owner (a stdio stream, say); this one forgets it.
  int Release();

 private:
  int fd_ = -1;
};

// Opens path for reading if, and only if, it is a regular file inside DATA (a symbolic link
// to one will do). The open never waits, so a FIFO fails like a folder or a device does. The
// descriptor reads in the ordinary blocking way. A file that arrives when first asked for (in
// the browser, file_arrival.h) is brought first.
FileDescriptor OpenRegularFile(const char* path);
// The same, telling a failure with nothing at path (missing) from every other one.
FileDescriptor OpenRegularFile(const char* path, bool* missing);

// The whole of a regular file, or nothing when it cannot be opened, cannot be read to its
// end, or holds more than maxBytes.
std::optional<std::string> ReadRegularFile(const char* path, std::size_t maxBytes);
// The same for a file opened already, read from where it stands. Its size is looked at
// first: a file larger than maxBytes is not read at all.
std::optional<std::string> ReadToEnd(const FileDescriptor& file, std::size_t maxBytes);

}  // namespace kit_internal
