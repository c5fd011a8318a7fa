/*
 * Settles which folder relative DATA paths resolve from, moving the process only when DATA is
 * missing here and present beside the executable.
 */
#include "platform/sdl/working_folder.h"

namespace sdl_kit {

namespace fs = std::filesystem;

DataFolder EnterFolderWithData(const fs::path& executableFolder) {
  std::error_code error;
  if (fs::is_directory("DATA", error)) return DataFolder::InWorkingFolder;
  if (executableFolder.empty() || !fs::is_directory(executableFolder / "DATA", error)) {
    return DataFolder::Nowhere;
  }
  fs::current_path(executableFolder, error);
  return error ? DataFolder::Nowhere : DataFolder::InExecutableFolder;
}

fs::path ExecutableFolder() {
  std::error_code error;
  // A failed read gives an empty path, which EnterFolderWithData answers with Nowhere.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

}  // namespace sdl_kit
