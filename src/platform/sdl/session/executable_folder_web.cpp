// The browser: the game's folder is "/game" in the in-memory file system, standing for the
// page's folder on the web server. Its DATA comes from there (file_arrival_web.h), set up the
// first time the kit asks for the folder, before anything is read.
#include <filesystem>
#include <string>

#include "platform/common/file_arrival_web.h"
#include "platform/sdl/session/working_folder.h"

namespace sdl_kit {

std::filesystem::path ExecutableFolder() {
  constexpr char kGameFolder[] = "/game";
  kit_internal::PrepareGameFolder(kGameFolder);
  return kGameFolder;
}

std::string NoDataNotice(std::string_view gameName, const std::filesystem::path& /*folder*/) {
  return std::string(gameName) + ": no DATA folder beside the page (" +
         kit_internal::PageAddress() + "DATA/ is not there), so there is nothing to show.";
}

}  // namespace sdl_kit
