// A path is judged in UTF-16, first by its name: nothing is opened for an absolute path, a
// drive, a server's name or one that climbs out, nor for one whose full path by the system's
// own rules (which make "\\.\CON" of a device's name such as "CON" or "nul.png") lies
// elsewhere. Where a link or a junction leads shows only once it is opened: the opened
// handle's final path must lie below DATA's, or it is closed before anything is read.
#include "platform/common/inside_data_windows.h"

#include <string>

#include "platform/common/wide_text_windows.h"

namespace kit_internal {
namespace {

// What one of the two path calls writes, given the room it asks for; empty when it fails.
template <typename Call>
std::wstring PathFrom(Call call) {
  const DWORD room = call(nullptr, 0);
  if (room == 0) return {};
  std::wstring path(room, L'\0');
  const DWORD written = call(path.data(), room);
  if (written == 0 || written >= room) return {};
  path.resize(written);
  return path;
}

// The full path, made of the working folder and the name alone: nothing is looked at on disk.
std::wstring FullPath(const std::wstring& path) {
  return PathFrom([&path](wchar_t* out, DWORD room) {
    return GetFullPathNameW(path.c_str(), room, out, nullptr);
  });
}

// Where an opened file or folder really lies, every link and junction followed.
std::wstring FinalPath(HANDLE handle) {
  return PathFrom([handle](wchar_t* out, DWORD room) {
    return GetFinalPathNameByHandleW(handle, out, room, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
}

std::wstring FinalPathOfData() {
  const HANDLE data = CreateFileW(L"DATA", 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (data == INVALID_HANDLE_VALUE) return {};
  std::wstring path = FinalPath(data);
  CloseHandle(data);
  return path;
}

// Whether path lies below folder, in Windows' way of ignoring case.
bool Below(const std::wstring& path, std::wstring folder) {
  if (folder.empty()) return false;
  if (folder.back() != L'\\') folder += L'\\';
  const int length = static_cast<int>(folder.size());
  return path.size() > folder.size() &&
         CompareStringOrdinal(path.c_str(), length, folder.c_str(), length, TRUE) == CSTR_EQUAL;
}

}  // namespace

HANDLE OpenHandleInsideData(const char* path, DWORD access, DWORD flags, DataPlace& place) {
  place = DataPlace::OutsideByName;
  if (path == nullptr || *path == '\0') return INVALID_HANDLE_VALUE;
  const std::wstring wide = WideFromCp932(path);
  if (wide.empty()) {  // its bytes are no Shift-JIS text: no name to judge
    place = DataPlace::Unreachable;
    return INVALID_HANDLE_VALUE;
  }
  if (!NameStaysInsideData(std::wstring_view(wide), true) ||
      !Below(FullPath(wide), FullPath(L"DATA"))) {
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE handle =
      CreateFileW(wide.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    place = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? DataPlace::Missing
                                                                           : DataPlace::Unreachable;
    return INVALID_HANDLE_VALUE;
  }
  if (!Below(FinalPath(handle), FinalPathOfData())) {
    CloseHandle(handle);
    place = DataPlace::OutsideThroughLink;
    return INVALID_HANDLE_VALUE;
  }
  place = DataPlace::Inside;
  return handle;
}

DataPlace WhereDataPathLeads(const char* path) {
  DataPlace place;
  // No access asked for: only where it lies is looked at, nothing it holds.
  const HANDLE handle = OpenHandleInsideData(path, 0, FILE_FLAG_BACKUP_SEMANTICS, place);
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  return place;
}

}  // namespace kit_internal
