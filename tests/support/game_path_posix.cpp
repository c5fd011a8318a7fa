// Linux names files in bytes: the game's bytes are the name.
#include "support/game_path.h"

std::filesystem::path PathOnDisk(std::string_view gamePath) {
  return std::filesystem::path(gamePath);
}

std::string GamePathOf(const std::filesystem::path& path) {
  return path.string();
}
