/*
 * Does the game's file work through POSIX calls, with failure told as -1, false or an empty value.
 * Opening for reading resolves the path first and opens the resolved one; RegularFileSize then
 * judges the descriptor, not the name. IdentityOf also asks first whether the path leads inside
 * DATA.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/common/file_arrival.h"
#include "platform/common/inside_data_posix.h"
#include "platform/common/system_file.h"

namespace kit_internal {

int OpenInsideDataNoWait(const char* path, bool* missing) {
  if (missing != nullptr) *missing = false;
  std::string real;
  const DataPlace place = ResolveDataPath(path, real);
  if (place != DataPlace::Inside) {
    if (missing != nullptr) *missing = place == DataPlace::Missing;
    return -1;
  }
  // O_NONBLOCK keeps open() from waiting for a FIFO's writer; O_NOCTTY keeps a terminal
  // device from becoming ours; O_NOFOLLOW refuses a link put in its place since it was
  // judged.
  const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  // ENOENT here means the file went away after it was judged.
  if (missing != nullptr) *missing = fd < 0 && errno == ENOENT;
  if (fd < 0) return -1;
  // F_SETFL replaces the status flags as a set, so the current ones are fetched and only
  // O_NONBLOCK is taken out.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::uint64_t> RegularFileSize(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::int64_t ReadSome(int fd, void* out, std::size_t count) {
  for (;;) {
    const ssize_t got = ::read(fd, out, count);
    // A signal before the first byte gives EINTR, which is no failure of the file: the read is
    // simply repeated.
    if (got >= 0 || errno != EINTR) return got;
  }
}

std::int64_t ReadAt(int fd, void* out, std::size_t count, std::uint64_t offset) {
  for (;;) {
    const ssize_t got = ::pread(fd, out, count, static_cast<off_t>(offset));
    if (got >= 0 || errno != EINTR) return got;
  }
}

bool SeekToStart(int fd) {
  return ::lseek(fd, 0, SEEK_SET) == 0;
}

void CloseFile(int fd) {
  if (fd >= 0) ::close(fd);
}

int CreateNewFile(const char* path) {
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool SyncToDisk(int fd) {
  return ::fsync(fd) == 0;
}

bool MoveOver(const char* from, const char* to) {
  // False after a successful rename leaves the new file at to, so it does not prove that the old
  // one is still there.
  return std::rename(from, to) == 0 && KeepWrittenFile(to);
}

bool RemoveFile(const char* path) {
  return ::unlink(path) == 0;
}

bool WriteProtected(const char* path) {
  struct stat st {};
  if (::lstat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // Mode 0444 has no write bit and counts at once, before the access check that root would pass.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  // AT_EACCESS asks for the effective user, as open() does. Only EACCES counts: a file that has
  // vanished meanwhile is not protected.
  return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

FileIdentity IdentityOf(const char* path) {
  struct stat st {};
  if (WhereDataPathLeads(path) != DataPlace::Inside) return FileIdentity{};
  if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return FileIdentity{};
  // The change time moves with any write or rename in place, even one that sets the
  // modification time back.
  const auto nanoseconds = [](const timespec& t) {
    // Widened before multiplying: 2 s and 5 ns become 2000000005.
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
  };
  return FileIdentity{true,
                      static_cast<std::uint64_t>(st.st_dev),
                      static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::uint64_t>(st.st_size),
                      nanoseconds(st.st_mtim),
                      nanoseconds(st.st_ctim)};
}

}  // namespace kit_internal
