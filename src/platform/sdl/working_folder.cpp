#include "platform/sdl/working_folder.h"

namespace sdl_kit {

namespace fs = std::filesystem;

bool EnterFolderWithData(const fs::path& executableFolder) {
  std::error_code error;
  if (executableFolder.empty() || fs::is_directory("DATA", error)) return false;
  if (!fs::is_directory(executableFolder / "DATA", error)) return false;
  fs::current_path(executableFolder, error);
  return !error;
}

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

}  // namespace sdl_kit
