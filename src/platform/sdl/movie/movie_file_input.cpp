/*
 * Lets FFmpeg read a movie through an open file descriptor, with callbacks for reading and
 * seeking. The callbacks get this object's address as their context, so it must outlive whatever
 * reads through it.
 */
#include "platform/sdl/movie/movie_file_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/sdl/movie/ffmpeg_library.h"

namespace sdl_kit {
namespace {

constexpr int kBufferBytes = 32768;

}  // namespace

std::unique_ptr<MovieFileInput> MovieFileInput::Open(kit_internal::FileDescriptor file) {
  std::unique_ptr<MovieFileInput> input(new MovieFileInput(std::move(file)));
  auto* buffer = static_cast<unsigned char*>(Av().av_malloc(kBufferBytes));
  if (buffer == nullptr) return nullptr;
  // The 0 and the null write callback make the context read-only. Until this call succeeds the
  // buffer is still ours to free.
  input->io_ = Av().avio_alloc_context(buffer, kBufferBytes, 0, input.get(), &Read, nullptr, &Seek);
  if (input->io_ == nullptr) {
    Av().av_free(buffer);
    return nullptr;
  }
  return input;
}

MovieFileInput::~MovieFileInput() {
  if (io_ == nullptr) return;
  // Freed separately, because avio_context_free leaves the buffer alone.
  Av().av_freep(&io_->buffer);  // FFmpeg may have replaced the buffer it was given
  Av().avio_context_free(&io_);
}

bool MovieFileInput::StartsWith(std::span<const std::uint8_t> bytes) const {
  std::vector<std::uint8_t> start(bytes.size());
  // pread does not move the file position, so a later Read is unaffected.
  const ssize_t got = ::pread(file_.Get(), start.data(), start.size(), 0);
  return got == static_cast<ssize_t>(bytes.size()) &&
         std::equal(bytes.begin(), bytes.end(), start.begin());
}

int MovieFileInput::Read(void* self, std::uint8_t* buffer, int size) {
  const int fd = static_cast<MovieFileInput*>(self)->file_.Get();
  for (;;) {
    const ssize_t got = ::read(fd, buffer, static_cast<std::size_t>(size));
    if (got > 0) return static_cast<int>(got);
    // FFmpeg expects an explicit end code rather than 0. An interrupted read is simply repeated.
    if (got == 0) return AVERROR_EOF;
    if (errno != EINTR) return AVERROR(errno);
  }
}

std::int64_t MovieFileInput::Seek(void* self, std::int64_t offset, int whence) {
  const int fd = static_cast<MovieFileInput*>(self)->file_.Get();
  // A query for the file's size, which must not move the position.
  if (whence == AVSEEK_SIZE) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : AVERROR(errno);
  }
  // AVSEEK_FORCE is FFmpeg's own flag and is masked out, as lseek does not know it.
  const off_t at = ::lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : static_cast<std::int64_t>(at);
}

}  // namespace sdl_kit
