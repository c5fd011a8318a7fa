// The game reads DATA/ relative to the working folder. Started from elsewhere (a desktop
// launcher, a shell in another folder), it moves into the executable's folder when DATA/ is
// there and not here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sdl_kit {

enum class DataFolder {
  InWorkingFolder,
  InExecutableFolder,  // and the working folder is now the executable's folder
  Nowhere,
};

// Changes into executableFolder when the working folder has no DATA folder and it has one.
// Where DATA was found.
DataFolder EnterFolderWithData(const std::filesystem::path& executableFolder);

// The folder of the running executable (empty when it cannot be told).
std::filesystem::path ExecutableFolder();

// What the player is told when no DATA was found, naming where it was looked for (on the
// desktop the working folder and the executable's folder, in the browser the page's folder on
// its web server). gameName is the window caption in UTF-8.
std::string NoDataNotice(std::string_view gameName, const std::filesystem::path& executableFolder);

}  // namespace sdl_kit
