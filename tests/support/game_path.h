// A path as the game names it (Shift-JIS bytes, the kit's own form) and the same path as a
// test makes and looks at files with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path PathOnDisk(std::string_view gamePath);
std::string GamePathOf(const std::filesystem::path& path);
