#include <windows.h>

#include <map>

#include "support/file_trouble.h"

namespace file_trouble {
namespace {

std::map<std::filesystem::path, HANDLE>& Held() {
  static std::map<std::filesystem::path, HANDLE> held;
  return held;
}

}  // namespace

// The C runtime's descriptor limit does not touch CreateFileW, which the game's files go
// through, and Windows has no per-process file size limit.
bool StartOpenFailures() {
  return false;
}
void EndOpenFailures() {}

bool LimitFileSize(std::uintmax_t) {
  return false;
}
void EndFileSizeLimit() {}

bool KeepFromReading(const std::filesystem::path& path) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  Held()[path] = handle;
  return true;
}

void AllowReading(const std::filesystem::path& path) {
  const auto found = Held().find(path);
  if (found == Held().end()) return;
  CloseHandle(found->second);
  Held().erase(found);
}

bool CanMakeLinks() {
  const std::filesystem::path link = std::filesystem::temp_directory_path() / L"vorn-link-probe";
  std::error_code error;
  std::filesystem::remove(link, error);
  std::filesystem::create_symlink(L"nowhere", link, error);
  if (error) return false;
  std::filesystem::remove(link, error);
  return true;
}

}  // namespace file_trouble
