// The paths the build writes into the tests (where the fixtures, the game and the helper
// programs are), as the file system spells them.
#pragma once

#include <string>
#include <string_view>

// Narrow literals are Shift-JIS in this project (-fexec-charset), which turns a checkout in a
// folder named in Japanese into bytes that name no file. So the build hands each path over
// as a u8 literal, and this gives back its bytes unchanged.
inline std::string BuildPath(std::u8string_view path) {
  return std::string(path.begin(), path.end());
}
