// The file calls that differ between Linux and Windows, for the game's own files. Paths are
// the game's: Shift-JIS (CP932) bytes, folders parted by "/", relative to the working
// folder. Descriptors are the C runtime's, so stdio streams can take them over (fdopen).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kit_internal {

// Opens path for reading if it leads to something inside DATA (inside_data.h), without ever
// waiting: a FIFO (or a device) fails or opens at once instead of blocking until some other
// program writes. Reads then block the ordinary way. -1 when it cannot be opened, or leads
// out of DATA; missing then tells whether nothing is there at all.
int OpenInsideDataNoWait(const char* path, bool* missing = nullptr);

// The size of the open file when it is a regular file (not a folder, FIFO or device).
std::optional<std::uint64_t> RegularFileSize(int fd);

// Reads from where the descriptor stands / from offset without moving it (interrupted reads
// go on); the count read, 0 at the end, -1 on an error.
std::int64_t ReadSome(int fd, void* out, std::size_t count);
std::int64_t ReadAt(int fd, void* out, std::size_t count, std::uint64_t offset);
bool SeekToStart(int fd);
void CloseFile(int fd);

// Creates path as a new, empty file for writing: fails when anything is in its place (a
// file, a folder, a link, even a dangling one), so nothing is ever written through a link.
int CreateNewFile(const char* path);
// Flushes what was written to the disk itself.
bool SyncToDisk(int fd);
// Moves from over to in one step: to is either the old file or the new one, never neither.
// False also when the moved file is not kept for good (file_arrival.h).
bool MoveOver(const char* from, const char* to);
// Removes a file or a link (never a folder); false when nothing was removed.
bool RemoveFile(const char* path);

// Whether the file at path is kept from being written: a regular file that this user may not
// write or that grants writing to nobody (so a protection counts even for root, who may write
// anything), on Windows one with the read-only attribute. Nothing at all, a link, a folder or
// a FIFO is not.
bool WriteProtected(const char* path);

// What tells one version of a regular file from another: where it lives, its size and
// times. A missing file, a folder, a FIFO or a path leading out of DATA has no identity and
// matches nothing.
struct FileIdentity {
  bool regular = false;
  std::uint64_t volume = 0, file = 0, size = 0;
  std::int64_t modified = 0, changed = 0;  // in the system's own units
  bool operator==(const FileIdentity& o) const {
    return regular && o.regular && volume == o.volume && file == o.file && size == o.size &&
           modified == o.modified && changed == o.changed;
  }
};
FileIdentity IdentityOf(const char* path);

}  // namespace kit_internal
