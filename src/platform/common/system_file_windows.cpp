// The game's Shift-JIS paths go through the wide-character API: the narrow one reads them in
// the system's ANSI code page, which on a Western Windows cannot open a folder named in
// Japanese at all.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/common/file_arrival.h"
#include "platform/common/inside_data_windows.h"
#include "platform/common/system_file.h"
#include "platform/common/wide_text_windows.h"

namespace kit_internal {
namespace {

constexpr unsigned kShiftJis = 932;

}  // namespace

std::wstring WideFromCp932(const char* text) {
  if (text == nullptr || *text == '\0') return {};
  const int length = MultiByteToWideChar(kShiftJis, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(kShiftJis, MB_ERR_INVALID_CHARS, text, -1, wide.data(), length);
  wide.pop_back();  // the terminator, which std::wstring keeps itself
  return wide;
}

namespace {

HANDLE HandleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// A C runtime descriptor owning handle, or -1 (and the handle closed).
int Adopt(HANDLE handle, int flags) {
  if (handle == INVALID_HANDLE_VALUE) return -1;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (fd < 0) CloseHandle(handle);
  return fd;
}

std::int64_t FromFiletime(LARGE_INTEGER time) {
  return time.QuadPart;
}

}  // namespace

int OpenInsideDataNoWait(const char* path, bool* missing) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened at all. Opening a named pipe
  // or a device never waits; RegularFileSize turns them down.
  DataPlace place;
  const HANDLE handle = OpenHandleInsideData(path, GENERIC_READ, FILE_ATTRIBUTE_NORMAL, place);
  if (missing != nullptr) *missing = place == DataPlace::Missing;
  return Adopt(handle, _O_RDONLY);
}

std::optional<std::uint64_t> RegularFileSize(int fd) {
  const HANDLE handle = HandleOf(fd);
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

std::int64_t ReadSome(int fd, void* out, std::size_t count) {
  const HANDLE handle = HandleOf(fd);
  DWORD got = 0;
  const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
  if (!ReadFile(handle, out, want, &got, nullptr)) return -1;
  return got;
}

std::int64_t ReadAt(int fd, void* out, std::size_t count, std::uint64_t offset) {
  // A read at an offset moves a synchronous handle's position: it is put back afterwards, as
  // the callers also read on from where they stood.
  const HANDLE handle = HandleOf(fd);
  LARGE_INTEGER here{};
  if (!SetFilePointerEx(handle, LARGE_INTEGER{}, &here, FILE_CURRENT)) return -1;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
  const bool read = ReadFile(handle, out, want, &got, &at) || GetLastError() == ERROR_HANDLE_EOF;
  SetFilePointerEx(handle, here, nullptr, FILE_BEGIN);
  return read ? static_cast<std::int64_t>(got) : -1;
}

bool SeekToStart(int fd) {
  return SetFilePointerEx(HandleOf(fd), LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

void CloseFile(int fd) {
  if (fd >= 0) _close(fd);
}

int CreateNewFile(const char* path) {
  const std::wstring wide = WideFromCp932(path);
  if (wide.empty()) return -1;
  // CREATE_NEW fails on anything in the name's place, a link included, dangling or not.
  return Adopt(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr),
               _O_WRONLY);
}

bool SyncToDisk(int fd) {
  return FlushFileBuffers(HandleOf(fd)) != 0;
}

bool MoveOver(const char* from, const char* to) {
  const std::wstring source = WideFromCp932(from), target = WideFromCp932(to);
  if (source.empty() || target.empty()) return false;
  // One rename (ReplaceFileW is two), done when it returns.
  return MoveFileExW(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0 &&
         KeepWrittenFile(to);
}

bool RemoveFile(const char* path) {
  const std::wstring wide = WideFromCp932(path);
  return !wide.empty() && DeleteFileW(wide.c_str()) != 0;
}

bool WriteProtected(const char* path) {
  const std::wstring wide = WideFromCp932(path);
  if (wide.empty()) return false;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotAFile) == 0 &&
         (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

FileIdentity IdentityOf(const char* path) {
  // No access asked for: only the file's facts are read, and nothing it holds.
  DataPlace place;
  const HANDLE handle = OpenHandleInsideData(path, 0, FILE_ATTRIBUTE_NORMAL, place);
  if (handle == INVALID_HANDLE_VALUE) return FileIdentity{};
  FileIdentity identity;
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO times{};
  if (GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
      GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times)) {
    // The change time moves with any write or rename in place, even one that sets the
    // modification time back.
    identity =
        FileIdentity{true,
                     info.dwVolumeSerialNumber,
                     (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                     (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
                     FromFiletime(times.LastWriteTime),
                     FromFiletime(times.ChangeTime)};
  }
  CloseHandle(handle);
  return identity;
}

}  // namespace kit_internal
