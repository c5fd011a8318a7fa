// The game reads DATA/ relative to the working folder. Started from elsewhere (a desktop
// launcher, a shell in another folder), it moves into the executable's folder when DATA/ is
// there and not here.
#pragma once

#include <filesystem>

namespace sdl_kit {

// Changes into executableFolder when the working folder has no DATA folder and it has one.
// True when it changed.
bool EnterFolderWithData(const std::filesystem::path& executableFolder);

// The folder of the running executable (empty when it cannot be told).
std::filesystem::path ExecutableFolder();

}  // namespace sdl_kit
