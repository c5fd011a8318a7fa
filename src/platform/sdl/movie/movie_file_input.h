// The movie's bytes for FFmpeg, from a file opened the kit's way (only a regular file,
// never waiting on a FIFO): FFmpeg's own opening of a path would block on a FIFO for ever.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/common/regular_file.h"
#include "platform/sdl/movie/ffmpeg_ptr.h"

namespace sdl_kit {

class MovieFileInput {
 public:
  // Reads file from where it stands; null when FFmpeg cannot allocate the reader.
  static std::unique_ptr<MovieFileInput> Open(kit_internal::FileDescriptor file);
  ~MovieFileInput();
  MovieFileInput(const MovieFileInput&) = delete;
  MovieFileInput& operator=(const MovieFileInput&) = delete;

  // Whether the file begins with these bytes; reading them does not move FFmpeg's place.
  bool StartsWith(std::span<const std::uint8_t> bytes) const;

  // For AVFormatContext::pb; it must outlive the format context.
  AVIOContext* Context() const { return io_; }

 private:
  explicit MovieFileInput(kit_internal::FileDescriptor file) : file_(std::move(file)) {}
  static int Read(void* self, std::uint8_t* buffer, int size);
  static std::int64_t Seek(void* self, std::int64_t offset, int whence);

  kit_internal::FileDescriptor file_;
  AVIOContext* io_ = nullptr;
};

}  // namespace sdl_kit
