/*
 * Finds the program's own folder through /proc, and builds the missing-data notice from that and
 * the working folder.
 */
#include <filesystem>

#include "platform/sdl/session/kit_notices.h"
#include "platform/sdl/session/working_folder.h"

namespace sdl_kit {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  // With an error code read_symlink does not throw: a failed read returns an empty path.
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

std::string NoDataNotice(std::string_view gameName, const fs::path& executableFolder) {
  std::error_code unnamed;  // a working folder removed under us has no name
  return MissingDataNotice(gameName, fs::current_path(unnamed), executableFolder);
}

}  // namespace sdl_kit
