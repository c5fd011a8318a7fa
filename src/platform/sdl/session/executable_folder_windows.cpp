#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/sdl/session/kit_notices.h"
#include "platform/sdl/session/working_folder.h"

namespace sdl_kit {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  // Long enough for any path Windows allows; the wide form keeps Japanese folder names.
  std::wstring name(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
  if (length == 0 || length >= name.size()) return fs::path();
  name.resize(length);
  return fs::path(name).parent_path();
}

std::string NoDataNotice(std::string_view gameName, const fs::path& executableFolder) {
  std::error_code unnamed;  // a working folder removed under us has no name
  return MissingDataNotice(gameName, fs::current_path(unnamed), executableFolder);
}

}  // namespace sdl_kit
