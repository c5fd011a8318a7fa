/*
 * Checks the working folder first, so a DATA folder there wins over the executable's. The
 * error_code overloads turn file system failures into results instead of exceptions.
 */
#include "platform/sdl/session/working_folder.h"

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

}  // namespace sdl_kit
