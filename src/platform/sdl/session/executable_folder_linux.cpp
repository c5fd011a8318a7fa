/*
 * Resolves the kernel's /proc/self/exe link to find the running program's folder, whatever the
 * working folder is.
 */
#include <filesystem>

#include "platform/sdl/session/working_folder.h"

namespace sdl_kit {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

}  // namespace sdl_kit
